/*
 * Flips the excluded state of panel areas for one command. Run picks the areas by the model's
 * rule; each rule asks the host before it toggles and reports the change to the document
 * afterwards. Toggle does the flip, asks for the repaint and records the index in m_toggled, which
 * the general rule reads back to decide whether to report and which areas to announce.
 */
#include "virevevo/shell/view/ViewExclusion.h"

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/TwoColumnPanel.h"
#include "virevevo/records/DocumentModes.h"

namespace {

// The area rectangle grows by this much (layout units) on every side before it is
// repainted, so that the mark drawn over the cap's edge goes too.
constexpr int RepaintMargin = 500;
constexpr int SingleButtonSelectionOffset = 90;

} // namespace

// The first match wins, so a model that passes several tests gets the earliest rule.
CExcludeButtons::Rule CExcludeButtons::RuleFor(const SPanelInfo &info)
{
    if (ModelTests::IsHandheld(info))
        return Rule::AlternateButtons;
    if (ModelTests::IsTwoColumnKeypad(info))
        return Rule::Column;
    if (ModelTests::IsConfigurableKeypad(info))
        return Rule::SingleButton;
    return Rule::SelectedAreas;
}

bool CExcludeButtons::IsEnabled(const CPanelDocument &doc, const CPanelVirevevo *panel)
{
    if (!panel)
        return false;
    // A panel without the combining capability skips this test and depends on the conditions
    // below.
    const IButtonCombining *combining = As<IButtonCombining>(panel);
    if (combining && combining->IsExcludedOnlyWithItsButton(doc.m_nSelectedArea))
        return false;
    return panel->HasAreaStates() && doc.m_PanelInfo.IsReadOnly == 0;
}

bool CExcludeButtons::IsChecked(const CPanelDocument &doc, const CPanelVirevevo *panel)
{
    return panel && panel->GetAreaState(doc.m_nSelectedArea) != 0;
}

CExcludeButtons::CExcludeButtons(CPanelDocument &doc, CPanelVirevevo &panel,
                                 std::function<void(const RECT &)> invalidate, const Event<int, int> &excluded)
    : m_doc(doc)
    , m_panel(panel)
    , m_invalidate(std::move(invalidate))
    , m_excluded(excluded)
{
}

void CExcludeButtons::Run()
{
    // Cleared before the early return, so that Toggled() does not show the areas of an earlier
    // run.
    m_toggled.clear();
    // Without area states no toggle can change anything: the host is not asked either.
    if (!m_panel.HasAreaStates())
        return;
    switch (RuleFor(m_doc.m_PanelInfo)) {
    case Rule::AlternateButtons:
        ExcludeAlternateButtons();
        break;
    case Rule::Column:
        ExcludeColumn();
        break;
    case Rule::SingleButton:
        ExcludeSingleButton();
        break;
    case Rule::SelectedAreas:
        ExcludeSelectedAreas();
        break;
    }
}

bool CExcludeButtons::HostConsents(int index) const
{
    if (!m_doc.IsEmbedded())
        return true;
    // The action names what the toggle is about to do, so the question must come before the state
    // flips: a non-zero state asks for "IncludeButton".
    const QString action =
        m_panel.GetAreaState(index) != 0 ? QStringLiteral("IncludeButton") : QStringLiteral("ExcludeButton");
    return PanelEvents::FireConfigurationLayoutChanged(m_doc, action);
}

bool CExcludeButtons::Toggle(int index)
{
    const int state = m_panel.GetAreaState(index);
    // Any non-zero state goes back to 0. An empty result means that nothing changed, so there is
    // no repaint and no record.
    const std::optional<RECT> changed = m_panel.SetAreaState(index, state == 0 ? 1 : 0);
    if (!changed)
        return false;
    // The margin is in layout units, so it is added before the scaling to display units. A top of
    // 2000 and a bottom of 1000 become 2500 and 500.
    RECT r = *changed;
    // Layout units grow upwards: the top moves up, the bottom down.
    r = {r.left - RepaintMargin, r.top + RepaintMargin, r.right + RepaintMargin, r.bottom - RepaintMargin};
    m_panel.ScaleRectForDisplay(&r);
    if (m_invalidate)
        m_invalidate(r);
    m_toggled.push_back(index);
    return true;
}

void CExcludeButtons::ReportChange()
{
    // The event reads the panel's configuration as it now stands.
    PanelEvents::FireConfigurationChanged(m_doc);
    m_doc.SetModifiedFlag(true);
}

// A refusal stops the whole range. Each area flips from its own state, so a range with mixed
// states stays mixed, and the change is reported whatever the single toggles return.
void CExcludeButtons::ToggleRangeAsOne(int first, int last, int step)
{
    if (!HostConsents(first))
        return;
    for (int i = first; i <= last; i += step)
        Toggle(i);
    ReportChange();
}

void CExcludeButtons::ExcludeAlternateButtons()
{
    // Selection 4 gives first = 2 and toggles 2, 4, 6, 8 and 10; selection 3 toggles 1, 3, 5, 7
    // and 9.
    const int first = m_doc.m_nSelectedArea % 2 != 0 ? 1 : 2;
    ToggleRangeAsOne(first, first + 8, 2);
}

void CExcludeButtons::ExcludeColumn()
{
    const auto *columns = As<ITwoColumnPanel>(&m_panel);
    if (!columns)
        return;
    // The column types serve as button counts, with the right column numbered after the left. With
    // left = 3 and right = 6, selection 2 toggles 1 to 3 and selection 5 toggles 4 to 9.
    const int left = columns->GetLeftColumnType();
    const int right = columns->GetRightColumnType();
    if (m_doc.m_nSelectedArea <= left)
        ToggleRangeAsOne(1, left, 1);
    else
        ToggleRangeAsOne(left + 1, left + right, 1);
}

void CExcludeButtons::ExcludeSingleButton()
{
    const bool programmingMode =
        m_doc.m_nMode == EngravingMode::LaserVectors || m_doc.m_nMode == EngravingMode::LaserBoth;
    // In the two laser modes other models stop here, before the host is asked.
    if (programmingMode && !ModelTests::ExcludesInProgrammingMode(m_doc.m_PanelInfo))
        return;
    int index = m_doc.m_nSelectedArea;
    // Selection 93 becomes button 3, while 90 itself stays as it is.
    if (index > SingleButtonSelectionOffset)
        index -= SingleButtonSelectionOffset;
    // The order matters: a refusal by the host keeps Toggle from running, and without a change
    // nothing is reported.
    if (!HostConsents(index) || !Toggle(index))
        return;
    ReportChange();
}

void CExcludeButtons::ExcludeSelectedAreas()
{
    // Area indexes start at 1. The host is asked for each selected area separately, so it can
    // refuse one and allow the next.
    for (int i = 1; i <= m_panel.LastAreaIndex(); ++i) {
        const CAreaVirevevo *area = m_panel.Area(i);
        if ((area->IsSelected || i == m_doc.m_nSelectedArea) && HostConsents(i))
            Toggle(i);
    }
    // With nothing selected, everything refused or no state changed, the document is not marked as
    // modified.
    if (m_toggled.empty())
        return;
    ReportChange();
    // Every toggled area is announced, so that a panel that draws exclusions itself
    // follows each one, not only the last.
    for (const int index : m_toggled) {
        const CAreaVirevevo *area = m_panel.Area(index);
        m_excluded.raise(area->ButtonId, area->IsHidden);
    }
}
