/*
 * Packs the arguments of the panel's events and passes them to Fire, whose answer the methods
 * named after an event hand back, apart from the two Post methods. DispatchEventByName serves
 * callers that hold an event name and a filled SVirevevoEventInfo, and can ask for consent first.
 * Areas are reduced to their cue texts before they are sent. Where the document, the panel or a
 * single area is missing, empty texts or 0 take its place, so an event keeps the same number and
 * order of arguments.
 */
#include "virevevo/automation/AutomationEvents.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <optional>

namespace {

// A null area still yields two empty texts; leaving them out would shift the arguments that follow
// the pair.
QVariantList cuePair(const CAreaVirevevo *area)
{
    return area ? QVariantList{area->InputCue, area->OutputCue} : QVariantList{QString(), QString()};
}

} // namespace

// Two areas with cues A, B and C, D give "A:B,C:D". The limit is tested before an area is added,
// so n = 1 gives "A:B", and n of 0 or less gives an empty text. The pointers in the list must not
// be null, as each is read directly.
QString CAutomationEvents::AreaListText(const std::list<const CAreaVirevevo *> &areas, int n)
{
    QStringList pairs;
    for (const CAreaVirevevo *area : areas) {
        if (pairs.size() >= n)
            break;
        pairs << area->InputCue + QLatin1Char(':') + area->OutputCue;
    }
    return pairs.join(QLatin1Char(','));
}

// The empty braces stand for no flags, so the event carries the position alone.
bool CAutomationEvents::FireOnLButtonDown(int x, int y)
{
    return Fire(PanelEvent::LButtonDown, MouseArguments(x, y, {}));
}

bool CAutomationEvents::FireOnLButtonUp(int x, int y) { return Fire(PanelEvent::LButtonUp, MouseArguments(x, y, {})); }

bool CAutomationEvents::FireOnLButtonDblClick(int x, int y, int flags)
{
    return Fire(PanelEvent::LButtonDblClick, MouseArguments(x, y, flags));
}

bool CAutomationEvents::FireOnLButtonDownA(int x, int y, int flags)
{
    return Fire(PanelEvent::LButtonDownA, MouseArguments(x, y, flags));
}

bool CAutomationEvents::FireOnLButtonUpA(int x, int y, int flags)
{
    return Fire(PanelEvent::LButtonUpA, MouseArguments(x, y, flags));
}

bool CAutomationEvents::FireOnRButtonDown(int x, int y, int flags)
{
    return Fire(PanelEvent::RButtonDown, MouseArguments(x, y, flags));
}

bool CAutomationEvents::FireOnF1Key() { return Fire(PanelEvent::F1Key, {}); }
bool CAutomationEvents::FireOnDocumentModified() { return Fire(PanelEvent::DocumentModified, {}); }

bool CAutomationEvents::FireOnBezelChanged()
{
    return Fire(PanelEvent::BezelChanged, {m_pDoc ? m_pDoc->m_PanelInfo.BezelFinishName : QString()});
}

bool CAutomationEvents::FireOnButtonSelected(int x, int y)
{
    return Fire(PanelEvent::ButtonSelected, MouseArguments(x, y, {}));
}

bool CAutomationEvents::FireOnBezelChangedID()
{
    return Fire(PanelEvent::BezelChangedID, {m_pDoc ? m_pDoc->m_PanelInfo.BezelFinishId : 0});
}

// The lists are joined end to end into five arguments: input and output cue of the first area, the
// same for the second, then the number 1.
bool CAutomationEvents::FireOnCombine(const CAreaVirevevo *first, const CAreaVirevevo *second)
{
    return Fire(PanelEvent::Combine, cuePair(first) + cuePair(second) + QVariantList{1});
}

bool CAutomationEvents::FireOnUnCombine(const CAreaVirevevo *area)
{
    return Fire(PanelEvent::UnCombine, cuePair(area) + QVariantList{1});
}

bool CAutomationEvents::FireOnConfigurationChanged()
{
    // Stays default-constructed when there is no document or panel, and the event is fired all the
    // same.
    CPanelVirevevo::Configuration configuration;
    if (m_pDoc && m_pDoc->m_pPanel)
        configuration = m_pDoc->m_pPanel->GetCurrentConfiguration();
    // The event's third text has never carried anything.
    return Fire(PanelEvent::ConfigurationChanged, {configuration.cues, configuration.settings, QString()});
}

// n limits how many areas are named in the text; the host is not told that others were left out.
bool CAutomationEvents::FireOnRemoveProgrammableCues(const std::list<const CAreaVirevevo *> &areas, int n,
                                                     const QString &caption)
{
    return Fire(PanelEvent::RemoveProgrammableCues, {AreaListText(areas, n), caption});
}

bool CAutomationEvents::FireOnTextChanged(const QString &line1, const QString &line2, int areaNumber)
{
    return Fire(PanelEvent::TextChanged, {line1, line2, areaNumber});
}

bool CAutomationEvents::FireOnKeyDown(int key, int modifiers) { return Fire(PanelEvent::KeyDown, {key, modifiers}); }
bool CAutomationEvents::FireOnKeyUp(int key, int modifiers) { return Fire(PanelEvent::KeyUp, {key, modifiers}); }

bool CAutomationEvents::FireOnPanelLayoutChanged()
{
    return Fire(PanelEvent::PanelLayoutChanged, {m_pDoc ? m_pDoc->m_LayoutInfo.LayoutConfiguration : 0});
}

bool CAutomationEvents::FireOnLocalModeChanged(int mode) { return Fire(PanelEvent::LocalModeChanged, {mode}); }

bool CAutomationEvents::FireOnPanelLayoutViewVisibilityChanged(int visible)
{
    return Fire(PanelEvent::PanelLayoutViewVisibilityChanged, {visible});
}

bool CAutomationEvents::FireOnSplit(const CAreaVirevevo *area)
{
    return Fire(PanelEvent::Split, cuePair(area) + QVariantList{1});
}

bool CAutomationEvents::FireOnUnSplit(const std::list<const CAreaVirevevo *> &areas, int n)
{
    return Fire(PanelEvent::UnSplit, {AreaListText(areas, n)});
}

bool CAutomationEvents::FireOnConfigurationLayoutChanged(const QString &action)
{
    return Fire(PanelEvent::ConfigurationLayoutChanged, {action});
}

// The argument is the name of the event about to be sent, and DispatchEventByName takes a false
// answer as a veto.
bool CAutomationEvents::FireQueryEvent(const QString &eventName) { return Fire(PanelEvent::QueryEvent, {eventName}); }

bool CAutomationEvents::FireAreaListEvent(const std::list<const CAreaVirevevo *> &areas, int n,
                                          const QString &caption)
{
    return Fire(PanelEvent::AreaListChanged, {AreaListText(areas, n), caption});
}

bool CAutomationEvents::PostRButtonUpEvent(int x, int y, int flags)
{
    return PostRButtonUp(PanelEvent::RButtonUp, x, y, flags);
}

bool CAutomationEvents::PostRButtonUpExEvent(int x, int y, int flags)
{
    return PostRButtonUp(PanelEvent::RButtonUpEx, x, y, flags);
}

// Shared by both Post methods. The outcome of Fire is dropped on purpose of the signature alone:
// true comes back whether or not a host was reached or agreed.
bool CAutomationEvents::PostRButtonUp(PanelEvent event, int x, int y, int flags)
{
    Fire(event, MouseArguments(x, y, flags));
    return true;
}

// False means that the host refused, either when asked beforehand or through the answer of the
// event itself. Cases in which nothing is sent return true, so that they do not hold the caller
// back.
bool CAutomationEvents::DispatchEventByName(bool askFirst, const SVirevevoEventInfo &info)
{
    // The question goes out before the name is looked up, so a name missing from the table is
    // asked about too. After a refusal the event is not sent.
    if (askFirst && !FireQueryEvent(info.eventName))
        return false;
    // A name that is not in the table is no error: there is nothing to send, and the caller may go
    // on.
    const PanelEvents::Definition *event = PanelEvents::Find(info.eventName);
    if (!event)
        return true;
    // The "A" variants go out as the plain events, with x and y only; the two events only
    // the program sends fire nothing.
    switch (event->event) {
    case PanelEvent::LButtonDownA:
        return fireEvent(PanelEvent::LButtonDown, info);
    case PanelEvent::LButtonUpA:
        return fireEvent(PanelEvent::LButtonUp, info);
    case PanelEvent::QueryEvent:
    case PanelEvent::AreaListChanged:
        return true;
    // The remaining events go out under their own identity, with their arguments taken from info.
    default:
        return fireEvent(event->event, info);
    }
}
