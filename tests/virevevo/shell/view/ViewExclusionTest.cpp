/*
 * Checks which buttons the exclude command toggles, whom it tells and when it is enabled. A table
 * of cases gives the panel, mode and selection to start from; `run` sets them up on the fixture's
 * document, runs the command once and returns the areas left hidden. The other tests call the
 * command directly to look at a second run, the raised events and repainted rectangles, and
 * refusals by the host. The document and host live through a whole test, so state from one case
 * must be reset before the next.
 */
#include "ViewInputFixture.h"

#include "virevevo/models/keypads/PanelMirlet.h"
#include "virevevo/records/DocumentModes.h"
#include "virevevo/shell/view/ViewExclusion.h"

#include <utility>
#include <vector>

namespace {

struct SExclusionCase
{
    // Shown by SCOPED_TRACE when the case fails.
    const char *why;
    const char *model;
    int typeId;
    int buttons;
    int selected;
    std::vector<int> multiSelected;
    int mode;
    // The left and right column sizes; a left size of 0 means a panel without columns.
    std::pair<int, int> columns;
    // Area numbers in ascending order, the order in which `excluded` collects them, since the
    // vectors are compared as they stand.
    std::vector<int> toggled;
};

std::vector<SExclusionCase> exclusionCases()
{
    const int plain = EngravingMode::Plain;
    const int vectors = EngravingMode::LaserVectors;
    // With columns {3, 6} buttons 1 to 3 are the left column and 4 to 9 the right, so selection 5
    // toggles 4 to 9 and selection 3 toggles 1 to 3. Selection 95 is above 90 and stands for
    // button 95 - 90 = 5. Other tests pick cases by index, so new ones belong at the end.
    return {
        {"an even key takes the even set", "ZOLVAR-1", 30, 10, 4, {}, plain, {}, {2, 4, 6, 8, 10}},
        {"an odd key takes the odd set", "ZOLVAR-1", 30, 10, 7, {}, plain, {}, {1, 3, 5, 7, 9}},
        {"the type alone names the rule", "OTHER", 30, 10, 1, {}, plain, {}, {1, 3, 5, 7, 9}},
        {"the right column of 6 after a left of 3", "BEXOL-10", 14, 9, 5, {}, plain, {3, 6}, {4, 5, 6, 7, 8, 9}},
        {"the left column", "WEMBOR-2", 14, 9, 3, {}, plain, {3, 6}, {1, 2, 3}},
        {"a selection above 90 names a button", "BEXOL-7", 5, 95, 95, {}, plain, {}, {5}},
        {"one button in the plain mode", "WEMBOR-1", 5, 8, 3, {}, plain, {}, {3}},
        {"the programming modes leave it alone", "BEXOL-8", 5, 8, 3, {}, vectors, {}, {}},
        {"but not on type 6", "BEXOL-8", 6, 8, 3, {}, vectors, {}, {3}},
        {"the selection and the multi-selection", "TEST-1", 0, 8, 2, {5, 7}, plain, {}, {2, 5, 7}},
        {"a multi-selection needs a selected button", "TEST-1", 0, 8, 0, {5, 7}, plain, {}, {}},
        {"nothing selected changes nothing", "TEST-1", 0, 8, 0, {}, plain, {}, {}},
    };
}

class ExclusionTest : public ViewInputTest
{
protected:
    // Builds the case's panel and runs the command once.
    std::vector<int> run(const SExclusionCase &c)
    {
        if (c.columns.first != 0) {
            makeRowPanel<ColumnPanel>(doc, c.buttons, QString::fromLatin1(c.model), c.typeId);
            // The cast holds because makeRowPanel has just built a ColumnPanel.
            auto &columns = static_cast<ColumnPanel &>(panel());
            columns.left = c.columns.first;
            columns.right = c.columns.second;
        } else {
            makeRowPanel(doc, c.buttons, QString::fromLatin1(c.model), c.typeId);
        }
        doc.m_nMode = c.mode;
        doc.m_nSelectedArea = c.selected;
        for (const int i : c.multiSelected)
            area(i).IsSelected = 1;
        // Cleared after the setup and before the command, so that the flag and the recorded events
        // show what this run alone did.
        doc.SetModifiedFlag(false);
        host.clear();
        raised.clear();
        CExcludeButtons exclude(doc, panel(), [this](const RECT &r) { repainted.push_back(r); }, excludedEvent);
        exclude.Run();
        return excluded();
    }

    Event<int, int> excludedEvent;
    std::vector<std::pair<int, int>> raised;
    std::vector<RECT> repainted;
};

} // namespace

TEST_F(ExclusionTest, EachModelTogglesItsOwnSetOfButtons)
{
    for (const SExclusionCase &c : exclusionCases()) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(run(c), c.toggled);
        EXPECT_EQ(doc.IsModified(), !c.toggled.empty());
        // One event covers the whole run, even when five buttons toggle.
        EXPECT_EQ(host.infosOf("OnConfigurationChanged").size(), c.toggled.empty() ? 0 : 1);
        // Without such an event `value(0)` yields a default info, whose empty action matches the
        // empty string expected.
        EXPECT_EQ(host.infosOf("OnConfigurationLayoutChanged").value(0).action,
                  c.toggled.empty() ? QString() : QStringLiteral("ExcludeButton"));
    }
}

TEST(ExclusionRuleTest, TheTypeIsTheClassIdNotThePanelId)
{
    SPanelInfo info;
    info.PanelName = QStringLiteral("OTHER");
    info.PanelTypeId = 30;
    EXPECT_EQ(CExcludeButtons::RuleFor(info), CExcludeButtons::Rule::SelectedAreas);
    info.ClassID = 30;
    EXPECT_EQ(CExcludeButtons::RuleFor(info), CExcludeButtons::Rule::AlternateButtons);
}

TEST_F(ExclusionTest, ASecondRunIncludesTheButtonsAgain)
{
    const SExclusionCase zolvar = exclusionCases()[0];
    run(zolvar);
    // Without this set hidden first, the second run would exclude instead of include.
    ASSERT_EQ(excluded(), zolvar.toggled);
    CExcludeButtons(doc, panel(), {}, excludedEvent).Run();
    EXPECT_TRUE(excluded().empty());
    EXPECT_EQ(host.infosOf("OnConfigurationLayoutChanged").last().action, QStringLiteral("IncludeButton"));
}

TEST_F(ExclusionTest, EveryToggledAreaIsAnnouncedAndRepainted)
{
    excludedEvent.hook([this](int id, int state) { raised.emplace_back(id, state); });
    makeRowPanel(doc, 8);
    // Area 3 starts hidden, so the same run that excludes 2 and 6 includes it again.
    area(3).IsHidden = 1;
    doc.m_nSelectedArea = 2;
    area(3).IsSelected = 1;
    area(6).IsSelected = 1;
    CExcludeButtons(doc, panel(), [this](const RECT &r) { repainted.push_back(r); }, excludedEvent).Run();

    // The pairs are button id, 100 + area number, and new state: 1 for excluded, 0 for included.
    // The selected area comes first, then the multi-selected ones.
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{102, 1}, {103, 0}, {106, 1}}));
    EXPECT_EQ(excluded(), (std::vector<int>{2, 6}));
    // Cap 2 is {1000, -100, 1900, -1000} in panel units, ten to a display unit with y turned
    // downwards, which gives {100, 10, 190, 100} before the margin.
    ASSERT_EQ(repainted.size(), 3u);
    // Cap 2 in display units, grown by 50 on every side.
    EXPECT_EQ(repainted[0], (RECT{50, -40, 240, 150}));
}

TEST_F(ExclusionTest, AHostRefusalLeavesTheButtonsAsTheyWere)
{
    host.refuse = QStringList{"ExcludeButton"};
    // An alternate set, a single button named by a selection above 90, and a multi-selection.
    for (const int pick : {0, 5, 9}) {
        const SExclusionCase c = exclusionCases()[std::size_t(pick)];
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(run(c).empty());
        EXPECT_FALSE(doc.IsModified());
        // OnConfigurationLayoutChanged asks for consent; OnConfigurationChanged reports a change
        // made, so a refused run must not send it.
        EXPECT_TRUE(host.infosOf("OnConfigurationChanged").empty());
    }

    // Each area of a multi-selection is asked about on its own: only the refused stay.
    host.refuse = QStringList{"IncludeButton"};
    makeRowPanel(doc, 8);
    area(3).IsHidden = 1;
    doc.m_nSelectedArea = 2;
    area(3).IsSelected = 1;
    CExcludeButtons(doc, panel(), {}, excludedEvent).Run();
    // Area 2 was asked about as "ExcludeButton" and allowed; area 3, already hidden, as
    // "IncludeButton" and refused, so it stays hidden. The one change that went through marks the
    // document modified.
    EXPECT_EQ(excluded(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ExclusionTest, TheCommandIsEnabledOnlyWhereTheLayoutAllowsIt)
{
    makeRowPanel(doc, 8);
    doc.m_nSelectedArea = 2;
    EXPECT_TRUE(CExcludeButtons::IsEnabled(doc, &panel()));
    EXPECT_FALSE(CExcludeButtons::IsChecked(doc, &panel()));
    area(2).IsHidden = 1;
    EXPECT_TRUE(CExcludeButtons::IsChecked(doc, &panel()));

    doc.m_PanelInfo.IsReadOnly = 1;
    EXPECT_FALSE(CExcludeButtons::IsEnabled(doc, &panel())) << "read-only";
    doc.m_PanelInfo.IsReadOnly = 0;
    area(2).IsButton = 0;
    EXPECT_FALSE(CExcludeButtons::IsEnabled(doc, &panel())) << "a text area has no state";
    doc.m_nSelectedArea = 0;
    EXPECT_FALSE(CExcludeButtons::IsEnabled(doc, &panel())) << "nothing selected";
    EXPECT_FALSE(CExcludeButtons::IsEnabled(doc, nullptr)) << "no panel";

    // The new panel starts afresh, so area 2 is a button again after the checks above.
    makeRowPanel<CPanelMirlet>(doc, 6, QStringLiteral("HULVAN-9"));
    for (const auto &[number, enabled] : {std::pair{1, true}, {2, false}, {3, false}, {4, true}}) {
        area(number).PanelButtonNumber = number;
        doc.m_nSelectedArea = number;
        EXPECT_EQ(CExcludeButtons::IsEnabled(doc, &panel()), enabled) << "row button " << number;
    }
}
