/*
 * Connects the document's events to their firers. The constructor sets up a bus watcher for
 * clients that leave, Attach supplies the document and shell, and fireEvent then turns a
 * PanelEvent into one firer call with the fields of the record it needs. The bool that comes back
 * is the firer's answer.
 */
#include "virevevo/automation/AutomationEvents.h"

#include "virevevo/document/VirevevoDoc.h"

#include <QDBusServiceWatcher>

const std::vector<CAutomationEvents::EventDef> &CAutomationEvents::Table()
{
    // Copied once, on the first call, in the order of PanelEvents::Table(). That order must hold,
    // since an event's number is its place in the table.
    static const std::vector<EventDef> table(PanelEvents::Table().begin(), PanelEvents::Table().end());
    return table;
}

CAutomationEvents::CAutomationEvents(bool embedded, const QDBusConnection &connection, QObject *parent)
    : QObject(parent)
    , m_bEmbedded(embedded)
    , m_connection(connection)
    , m_pWatcher(new QDBusServiceWatcher(QString(), connection, QDBusServiceWatcher::WatchForUnregistration, this))
{
    // A client that leaves the bus without calling Unadvise is passed to DropSinksOf this way. The
    // watcher has this object as parent and is deleted with it.
    connect(m_pWatcher, &QDBusServiceWatcher::serviceUnregistered, this, &CAutomationEvents::DropSinksOf);
}

CAutomationEvents::~CAutomationEvents() = default;

void CAutomationEvents::Attach(CVirevevoDoc *doc, IAutomationShell *shell)
{
    // Plain pointers without ownership. HitTestArea and MouseArguments accept null for them, so
    // mouse arguments built before this call have no cues and an unconverted point.
    m_pDoc = doc;
    m_pShell = shell;
}

bool CAutomationEvents::fireEvent(PanelEvent event, const SVirevevoEventInfo &info)
{
    switch (event) {
    case PanelEvent::LButtonDown:
        return FireOnLButtonDown(info.x, info.y);
    case PanelEvent::LButtonUp:
        return FireOnLButtonUp(info.x, info.y);
    case PanelEvent::LButtonDblClick:
        return FireOnLButtonDblClick(info.x, info.y, info.flags);
    case PanelEvent::LButtonDownA:
        return FireOnLButtonDownA(info.x, info.y, info.flags);
    case PanelEvent::LButtonUpA:
        return FireOnLButtonUpA(info.x, info.y, info.flags);
    case PanelEvent::RButtonDown:
        return FireOnRButtonDown(info.x, info.y, info.flags);
    case PanelEvent::F1Key:
        return FireOnF1Key();
    case PanelEvent::DocumentModified:
        return FireOnDocumentModified();
    case PanelEvent::RButtonUp:
        return PostRButtonUpEvent(info.x, info.y, info.flags);
    case PanelEvent::BezelChanged:
        return FireOnBezelChanged();
    case PanelEvent::ButtonSelected:
        return FireOnButtonSelected(info.x, info.y);
    case PanelEvent::BezelChangedID:
        return FireOnBezelChangedID();
    case PanelEvent::Combine:
        return FireOnCombine(info.firstArea, info.secondArea);
    case PanelEvent::UnCombine:
        return FireOnUnCombine(info.firstArea);
    case PanelEvent::RButtonUpEx:
        return PostRButtonUpExEvent(info.x, info.y, info.flags);
    case PanelEvent::ConfigurationChanged:
        return FireOnConfigurationChanged();
    case PanelEvent::RemoveProgrammableCues:
        return FireOnRemoveProgrammableCues(info.areas, info.count, info.caption);
    case PanelEvent::TextChanged:
        // Here count carries the area number, whereas for UnSplit and the area list events it goes
        // with the list of areas.
        return FireOnTextChanged(info.firstText, info.secondText, info.count);
    case PanelEvent::KeyDown:
        return FireOnKeyDown(info.key, info.modifiers);
    case PanelEvent::KeyUp:
        return FireOnKeyUp(info.key, info.modifiers);
    case PanelEvent::PanelLayoutChanged:
        return FireOnPanelLayoutChanged();
    case PanelEvent::LocalModeChanged:
        return FireOnLocalModeChanged(info.localMode);
    case PanelEvent::PanelLayoutViewVisibilityChanged:
        return FireOnPanelLayoutViewVisibilityChanged(info.layoutViewVisible);
    case PanelEvent::Split:
        return FireOnSplit(info.firstArea);
    case PanelEvent::UnSplit:
        return FireOnUnSplit(info.areas, info.count);
    case PanelEvent::ConfigurationLayoutChanged:
        return FireOnConfigurationLayoutChanged(info.action);
    case PanelEvent::QueryEvent:
        return FireQueryEvent(info.eventName);
    case PanelEvent::AreaListChanged:
        return FireAreaListEvent(info.areas, info.count, info.caption);
    }
    // A value that matches no case fires nothing and answers true, which is not a refusal.
    return true;
}
