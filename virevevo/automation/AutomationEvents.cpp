#include "virevevo/automation/AutomationEvents.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QDBusServiceWatcher>

const std::vector<CAutomationEvents::EventDef> &CAutomationEvents::Table()
{
    static const std::vector<EventDef> table(PanelEvents::Table().begin(), PanelEvents::Table().end());
    return table;
}

CAutomationEvents::CAutomationEvents(bool embedded, const QDBusConnection &connection, QObject *parent)
    : QObject(parent)
    , m_bEmbedded(embedded)
    , m_connection(connection)
    , m_pWatcher(new QDBusServiceWatcher(QString(), connection, QDBusServiceWatcher::WatchForUnregistration, this))
{
    connect(m_pWatcher, &QDBusServiceWatcher::serviceUnregistered, this, &CAutomationEvents::DropSinksOf);
}

CAutomationEvents::~CAutomationEvents() = default;

void CAutomationEvents::Attach(CVirevevoDoc *doc, IAutomationShell *shell)
{
    m_pDoc = doc;
    m_pShell = shell;
}

const CAreaVirevevo *CAutomationEvents::AreaAt(const QVariant &index) const
{
    CPanelVirevevo *panel = m_pDoc ? m_pDoc->m_pPanel.get() : nullptr;
    return panel ? panel->Area(index.toInt()) : nullptr;
}

std::list<const CAreaVirevevo *> CAutomationEvents::AreaList(const QVariant &indexes) const
{
    std::list<const CAreaVirevevo *> areas;
    for (const QVariant &index : indexes.toList()) {
        if (const CAreaVirevevo *area = AreaAt(index))
            areas.push_back(area);
    }
    return areas;
}

bool CAutomationEvents::fireEvent(PanelEvent event, const QVariantList &args)
{
    // Missing arguments read as 0 or empty.
    const auto at = [&](int n) { return n < args.size() ? args.at(n) : QVariant(); };
    const auto i = [&](int n) { return at(n).toInt(); };
    const auto s = [&](int n) { return at(n).toString(); };
    switch (event) {
    case PanelEvent::LButtonDown:
        return FireOnLButtonDown(i(0), i(1));
    case PanelEvent::LButtonUp:
        return FireOnLButtonUp(i(0), i(1));
    case PanelEvent::LButtonDblClick:
        return FireOnLButtonDblClick(i(0), i(1), i(2));
    case PanelEvent::LButtonDownA:
        return FireOnLButtonDownA(i(0), i(1), i(2));
    case PanelEvent::LButtonUpA:
        return FireOnLButtonUpA(i(0), i(1), i(2));
    case PanelEvent::RButtonDown:
        return FireOnRButtonDown(i(0), i(1), i(2));
    case PanelEvent::F1Key:
        return FireOnF1Key();
    case PanelEvent::DocumentModified:
        return FireOnDocumentModified();
    case PanelEvent::RButtonUp:
        return PostRButtonUpEvent(i(0), i(1), i(2));
    case PanelEvent::BezelChanged:
        return FireOnBezelChanged();
    case PanelEvent::ButtonSelected:
        return FireOnButtonSelected(i(0), i(1));
    case PanelEvent::BezelChangedID:
        return FireOnBezelChangedID();
    case PanelEvent::Combine:
        return FireOnCombine(AreaAt(at(0)), AreaAt(at(1)));
    case PanelEvent::UnCombine:
        return FireOnUnCombine(AreaAt(at(0)));
    case PanelEvent::RButtonUpEx:
        return PostRButtonUpExEvent(i(0), i(1), i(2));
    case PanelEvent::ConfigurationChanged:
        return FireOnConfigurationChanged();
    case PanelEvent::RemoveProgrammableCues:
        return FireOnRemoveProgrammableCues(AreaList(at(0)), i(1), s(2));
    case PanelEvent::TextChanged:
        return FireOnTextChanged(s(0), s(1), i(2));
    case PanelEvent::KeyDown:
        return FireOnKeyDown(i(0), i(1));
    case PanelEvent::KeyUp:
        return FireOnKeyUp(i(0), i(1));
    case PanelEvent::PanelLayoutChanged:
        return FireOnPanelLayoutChanged();
    case PanelEvent::LocalModeChanged:
        return FireOnLocalModeChanged(i(0));
    case PanelEvent::PanelLayoutViewVisibilityChanged:
        return FireOnPanelLayoutViewVisibilityChanged(i(0));
    case PanelEvent::Split:
        return FireOnSplit(AreaAt(at(0)));
    case PanelEvent::UnSplit:
        return FireOnUnSplit(AreaList(at(0)), i(1));
    case PanelEvent::ConfigurationLayoutChanged:
        return FireOnConfigurationLayoutChanged(s(0));
    case PanelEvent::QueryEvent:
        return FireQueryEvent(s(0));
    case PanelEvent::AreaListChanged:
        return FireAreaListEvent(AreaList(at(0)), i(1), s(2));
    }
    return true;
}
