#include "virevevo/automation/AutomationEvents.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QDBusServiceWatcher>

#include <functional>
#include <map>

const std::vector<CAutomationEvents::EventDef> &CAutomationEvents::Table()
{
    static const std::vector<EventDef> table = {
        {"OnLButtonDown", "ssiii", Kind::Notification},
        {"OnLButtonUp", "ssiii", Kind::Notification},
        {"OnLButtonDblClick", "ssiiii", Kind::Notification},
        {"OnLButtonDownA", "ssiiii", Kind::Notification},
        {"OnLButtonUpA", "ssiiii", Kind::Notification},
        {"OnRButtonDown", "ssiiii", Kind::Notification},
        {"OnF1Key", "", Kind::Notification},
        {"OnDocumentModified", "", Kind::Notification},
        {"OnRButtonUp", "ssiiii", Kind::None},
        {"OnBezelChanged", "s", Kind::Notification},
        {"OnButtonSelected", "ssiii", Kind::Notification},
        {"OnBezelChangedID", "i", Kind::Notification},
        {"OnCombine", "ssssi", Kind::Consent},
        {"OnUnCombine", "ssi", Kind::Consent},
        {"OnRButtonUpEx", "ssiiii", Kind::None},
        {"OnConfigurationChanged", "sss", Kind::Consent},
        {"OnRemoveProgrammableCues", "ss", Kind::Consent},
        {"OnTextChanged", "ssi", Kind::Text},
        {"OnKeyDown", "ii", Kind::Notification},
        {"OnKeyUp", "ii", Kind::Notification},
        {"OnPanelLayoutChanged", "i", Kind::Notification},
        {"OnLocalModeChanged", "i", Kind::Notification},
        {"OnPanelLayoutViewVisibilityChanged", "i", Kind::Notification},
        {"OnSplit", "ssi", Kind::Consent},
        {"OnUnSplit", "s", Kind::Consent},
        {"OnConfigurationLayoutChanged", "s", Kind::Consent},
        {"OnQueryEvent", "s", Kind::Consent},
        {"OnAreaListChanged", "ss", Kind::Consent},
    };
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

bool CAutomationEvents::fireEvent(const QString &name, const QVariantList &args)
{
    using Firer = std::function<bool(CAutomationEvents &, const QVariantList &)>;
    // Missing arguments read as 0 or empty.
    static const auto at = [](const QVariantList &a, int i) { return i < a.size() ? a.at(i) : QVariant(); };
    static const auto i = [](const QVariantList &a, int n) { return at(a, n).toInt(); };
    static const auto s = [](const QVariantList &a, int n) { return at(a, n).toString(); };
    static const std::map<QString, Firer> firers = {
        {"OnLButtonDown", [](auto &e, auto &a) { return e.FireOnLButtonDown(i(a, 0), i(a, 1)); }},
        {"OnLButtonUp", [](auto &e, auto &a) { return e.FireOnLButtonUp(i(a, 0), i(a, 1)); }},
        {"OnLButtonDblClick", [](auto &e, auto &a) { return e.FireOnLButtonDblClick(i(a, 0), i(a, 1), i(a, 2)); }},
        {"OnLButtonDownA", [](auto &e, auto &a) { return e.FireOnLButtonDownA(i(a, 0), i(a, 1), i(a, 2)); }},
        {"OnLButtonUpA", [](auto &e, auto &a) { return e.FireOnLButtonUpA(i(a, 0), i(a, 1), i(a, 2)); }},
        {"OnRButtonDown", [](auto &e, auto &a) { return e.FireOnRButtonDown(i(a, 0), i(a, 1), i(a, 2)); }},
        {"OnF1Key", [](auto &e, auto &) { return e.FireOnF1Key(); }},
        {"OnDocumentModified", [](auto &e, auto &) { return e.FireOnDocumentModified(); }},
        {"OnRButtonUp", [](auto &e, auto &a) { return e.PostRButtonUpEvent(i(a, 0), i(a, 1), i(a, 2)); }},
        {"OnBezelChanged", [](auto &e, auto &) { return e.FireOnBezelChanged(); }},
        {"OnButtonSelected", [](auto &e, auto &a) { return e.FireOnButtonSelected(i(a, 0), i(a, 1)); }},
        {"OnBezelChangedID", [](auto &e, auto &) { return e.FireOnBezelChangedID(); }},
        {"OnCombine", [](auto &e, auto &a) { return e.FireOnCombine(e.AreaAt(at(a, 0)), e.AreaAt(at(a, 1))); }},
        {"OnUnCombine", [](auto &e, auto &a) { return e.FireOnUnCombine(e.AreaAt(at(a, 0))); }},
        {"OnRButtonUpEx", [](auto &e, auto &a) { return e.PostRButtonUpExEvent(i(a, 0), i(a, 1), i(a, 2)); }},
        {"OnConfigurationChanged", [](auto &e, auto &) { return e.FireOnConfigurationChanged(); }},
        {"OnRemoveProgrammableCues",
         [](auto &e, auto &a) { return e.FireOnRemoveProgrammableCues(e.AreaList(at(a, 0)), i(a, 1), s(a, 2)); }},
        {"OnTextChanged", [](auto &e, auto &a) { return e.FireOnTextChanged(s(a, 0), s(a, 1), i(a, 2)); }},
        {"OnKeyDown", [](auto &e, auto &a) { return e.FireOnKeyDown(i(a, 0), i(a, 1)); }},
        {"OnKeyUp", [](auto &e, auto &a) { return e.FireOnKeyUp(i(a, 0), i(a, 1)); }},
        {"OnPanelLayoutChanged", [](auto &e, auto &) { return e.FireOnPanelLayoutChanged(); }},
        {"OnLocalModeChanged", [](auto &e, auto &a) { return e.FireOnLocalModeChanged(i(a, 0)); }},
        {"OnPanelLayoutViewVisibilityChanged",
         [](auto &e, auto &a) { return e.FireOnPanelLayoutViewVisibilityChanged(i(a, 0)); }},
        {"OnSplit", [](auto &e, auto &a) { return e.FireOnSplit(e.AreaAt(at(a, 0))); }},
        {"OnUnSplit", [](auto &e, auto &a) { return e.FireOnUnSplit(e.AreaList(at(a, 0)), i(a, 1)); }},
        {"OnConfigurationLayoutChanged", [](auto &e, auto &a) { return e.FireOnConfigurationLayoutChanged(s(a, 0)); }},
        {"OnQueryEvent", [](auto &e, auto &a) { return e.FireQueryEvent(s(a, 0)); }},
        {"OnAreaListChanged",
         [](auto &e, auto &a) { return e.FireAreaListEvent(e.AreaList(at(a, 0)), i(a, 1), s(a, 2)); }},
    };
    const auto firer = firers.find(name);
    return firer == firers.end() ? true : firer->second(*this, args);
}
