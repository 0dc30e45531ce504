#include "virevevo/automation/AutomationEvents.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <optional>

namespace {

// The events' numbers, as the sinks know them.
enum Dispid : int {
    LButtonDown = 1,
    LButtonUp,
    LButtonDblClick,
    LButtonDownA,
    LButtonUpA,
    RButtonDown,
    F1Key,
    DocumentModified,
    RButtonUp,
    BezelChanged,
    ButtonSelected,
    BezelChangedID,
    Combine,
    UnCombine,
    RButtonUpEx,
    ConfigurationChanged,
    RemoveProgrammableCues,
    TextChanged,
    KeyDown,
    KeyUp,
    PanelLayoutChanged,
    LocalModeChanged,
    PanelLayoutViewVisibilityChanged,
    Split,
    UnSplit,
    ConfigurationLayoutChanged,
    QueryEvent,
    AreaListChanged,
};

QVariantList cuePair(const CAreaVirevevo *area)
{
    return area ? QVariantList{area->InputCue, area->OutputCue} : QVariantList{QString(), QString()};
}

} // namespace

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

bool CAutomationEvents::FireOnLButtonDown(int x, int y) { return Fire(LButtonDown, MouseArguments(x, y, {})); }
bool CAutomationEvents::FireOnLButtonUp(int x, int y) { return Fire(LButtonUp, MouseArguments(x, y, {})); }

bool CAutomationEvents::FireOnLButtonDblClick(int x, int y, int flags)
{
    return Fire(LButtonDblClick, MouseArguments(x, y, flags));
}

bool CAutomationEvents::FireOnLButtonDownA(int x, int y, int flags)
{
    return Fire(LButtonDownA, MouseArguments(x, y, flags));
}

bool CAutomationEvents::FireOnLButtonUpA(int x, int y, int flags)
{
    return Fire(LButtonUpA, MouseArguments(x, y, flags));
}

bool CAutomationEvents::FireOnRButtonDown(int x, int y, int flags)
{
    return Fire(RButtonDown, MouseArguments(x, y, flags));
}

bool CAutomationEvents::FireOnF1Key() { return Fire(F1Key, {}); }
bool CAutomationEvents::FireOnDocumentModified() { return Fire(DocumentModified, {}); }

bool CAutomationEvents::FireOnBezelChanged()
{
    return Fire(BezelChanged, {m_pDoc ? m_pDoc->m_PanelInfo.BezelFinishName : QString()});
}

bool CAutomationEvents::FireOnButtonSelected(int x, int y) { return Fire(ButtonSelected, MouseArguments(x, y, {})); }

bool CAutomationEvents::FireOnBezelChangedID()
{
    return Fire(BezelChangedID, {m_pDoc ? m_pDoc->m_PanelInfo.BezelFinishId : 0});
}

bool CAutomationEvents::FireOnCombine(const CAreaVirevevo *first, const CAreaVirevevo *second)
{
    return Fire(Combine, cuePair(first) + cuePair(second) + QVariantList{1});
}

bool CAutomationEvents::FireOnUnCombine(const CAreaVirevevo *area)
{
    return Fire(UnCombine, cuePair(area) + QVariantList{1});
}

bool CAutomationEvents::FireOnConfigurationChanged()
{
    QString first, second, third;
    if (m_pDoc && m_pDoc->m_pPanel)
        m_pDoc->m_pPanel->GetCurrentConfiguration(first, second, third);
    return Fire(ConfigurationChanged, {first, second, third});
}

bool CAutomationEvents::FireOnRemoveProgrammableCues(const std::list<const CAreaVirevevo *> &areas, int n,
                                                     const QString &caption)
{
    return Fire(RemoveProgrammableCues, {AreaListText(areas, n), caption});
}

bool CAutomationEvents::FireOnTextChanged(const QString &line1, const QString &line2, int areaNumber)
{
    return Fire(TextChanged, {line1, line2, areaNumber});
}

bool CAutomationEvents::FireOnKeyDown(int key, int modifiers) { return Fire(KeyDown, {key, modifiers}); }
bool CAutomationEvents::FireOnKeyUp(int key, int modifiers) { return Fire(KeyUp, {key, modifiers}); }

bool CAutomationEvents::FireOnPanelLayoutChanged()
{
    return Fire(PanelLayoutChanged, {m_pDoc ? m_pDoc->m_LayoutInfo.LayoutConfiguration : 0});
}

bool CAutomationEvents::FireOnLocalModeChanged(int mode) { return Fire(LocalModeChanged, {mode}); }

bool CAutomationEvents::FireOnPanelLayoutViewVisibilityChanged(int visible)
{
    return Fire(PanelLayoutViewVisibilityChanged, {visible});
}

bool CAutomationEvents::FireOnSplit(const CAreaVirevevo *area) { return Fire(Split, cuePair(area) + QVariantList{1}); }

bool CAutomationEvents::FireOnUnSplit(const std::list<const CAreaVirevevo *> &areas, int n)
{
    return Fire(UnSplit, {AreaListText(areas, n)});
}

bool CAutomationEvents::FireOnConfigurationLayoutChanged(const QString &action)
{
    return Fire(ConfigurationLayoutChanged, {action});
}

bool CAutomationEvents::FireQueryEvent(const QString &eventName) { return Fire(QueryEvent, {eventName}); }

bool CAutomationEvents::FireAreaListEvent(const std::list<const CAreaVirevevo *> &areas, int n,
                                          const QString &caption)
{
    return Fire(AreaListChanged, {AreaListText(areas, n), caption});
}

bool CAutomationEvents::PostRButtonUpEvent(int x, int y, int flags) { return PostRButtonUp(RButtonUp, x, y, flags); }

bool CAutomationEvents::PostRButtonUpExEvent(int x, int y, int flags)
{
    return PostRButtonUp(RButtonUpEx, x, y, flags);
}

bool CAutomationEvents::PostRButtonUp(int dispid, int x, int y, int flags)
{
    Fire(dispid, MouseArguments(x, y, flags));
    return true;
}

bool CAutomationEvents::DispatchEventByName(bool askFirst, const SVirevevoEventInfo &info)
{
    if (askFirst && !FireQueryEvent(info.eventName))
        return false;
    const QString &name = info.eventName;
    const auto is = [&](const char *candidate) { return name == QLatin1String(candidate); };
    if (is("OnLButtonDown") || is("OnLButtonDownA"))
        return FireOnLButtonDown(info.x, info.y);
    if (is("OnLButtonUp") || is("OnLButtonUpA"))
        return FireOnLButtonUp(info.x, info.y);
    if (is("OnLButtonDblClick"))
        return FireOnLButtonDblClick(info.x, info.y, info.flags);
    if (is("OnRButtonDown"))
        return FireOnRButtonDown(info.x, info.y, info.flags);
    if (is("OnF1Key"))
        return FireOnF1Key();
    if (is("OnDocumentModified"))
        return FireOnDocumentModified();
    if (is("OnRButtonUp"))
        return PostRButtonUpEvent(info.x, info.y, info.flags);
    if (is("OnBezelChanged"))
        return FireOnBezelChanged();
    if (is("OnButtonSelected"))
        return FireOnButtonSelected(info.x, info.y);
    if (is("OnBezelChangedID"))
        return FireOnBezelChangedID();
    if (is("OnCombine"))
        return FireOnCombine(info.firstArea, info.secondArea);
    if (is("OnUnCombine"))
        return FireOnUnCombine(info.firstArea);
    if (is("OnRButtonUpEx"))
        return PostRButtonUpExEvent(info.x, info.y, info.flags);
    if (is("OnConfigurationChanged"))
        return FireOnConfigurationChanged();
    if (is("OnRemoveProgrammableCues"))
        return FireOnRemoveProgrammableCues(info.areas, info.count, info.caption);
    if (is("OnTextChanged"))
        return FireOnTextChanged(info.firstText, info.secondText, info.count);
    if (is("OnKeyDown"))
        return FireOnKeyDown(info.key, info.modifiers);
    if (is("OnKeyUp"))
        return FireOnKeyUp(info.key, info.modifiers);
    if (is("OnPanelLayoutChanged"))
        return FireOnPanelLayoutChanged();
    if (is("OnLocalModeChanged"))
        return FireOnLocalModeChanged(info.localMode);
    if (is("OnPanelLayoutViewVisibilityChanged"))
        return FireOnPanelLayoutViewVisibilityChanged(info.layoutViewVisible);
    if (is("OnSplit"))
        return FireOnSplit(info.firstArea);
    if (is("OnUnSplit"))
        return FireOnUnSplit(info.areas, info.count);
    if (is("OnConfigurationLayoutChanged"))
        return FireOnConfigurationLayoutChanged(info.action);
    return true;
}
