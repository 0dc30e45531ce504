#include "GroupTitleFixture.h"

#include "virevevo/panel/capabilities/GroupTitles.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

#include <functional>

namespace {

using GroupTitleSelection = GroupTitleFixture;
using GroupTitleEditing = GroupTitleFixture;

// The picked buttons 1..12 of NISKEL-1.
std::vector<int> pickedButtons(const CPaperGroupTitlePanelBase &panel)
{
    std::vector<int> picked;
    for (int i = 1; i <= panel.LastButtonIndex(); ++i) {
        if (panel.Area(i)->IsSelected)
            picked.push_back(i);
    }
    return picked;
}

// With a key held a button joins the selection only beside a picked one by number, on
// the same top and bottom, in the same group, and not group 0.
TEST_F(GroupTitleSelection, AHeldKeyAddsOnlyNeighboursOfOneRowAndGroup)
{
    const struct
    {
        const char *name;
        std::function<void()> tweak;
        std::vector<int> list;
    } cases[] = {
        {"a neighbour", [] {}, {7, 8}},
        {"its top differs", [this] { area(8).Rect.top += 20; }, {7}},
        {"its bottom differs", [this] { area(8).Rect.bottom -= 20; }, {7}},
        {"its group differs", [this] { area(8).CombineGroupId = 5; }, {7}},
        {"both in group 0", [this] { area(7).CombineGroupId = area(8).CombineGroupId = 0; }, {7}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CPaperGroupTitlePanelBase &panel = loadTitled(QStringLiteral("NISKEL-1"));
        c.tweak();
        click(niskelButton(7));
        ctrlClick(niskelButton(8));
        EXPECT_EQ(panel.SelectionList(), c.list);
        EXPECT_EQ(pickedButtons(panel), c.list);
        EXPECT_EQ(doc->m_nSelectedArea, c.list.back());
    }
}

// Clicks one after another on a panel with a title over buttons 1 and 2: what is listed,
// what is shown picked, whether the title is, and the selected index after each.
TEST_F(GroupTitleSelection, ClicksPickTitlesButtonsOrNothing)
{
    CPaperGroupTitlePanelBase &panel = loadTitled(QStringLiteral("NISKEL-1"));
    panel.SetSelectionList({1, 2});
    panel.CreateGroupTitleFromSelection();
    ASSERT_EQ(doc->m_lstGroupTitles.size(), 1u);
    const CAreaVirevevo &titleArea = *title(0).m_pArea;
    const POINT onTitle{110, 50};
    enum Kind { Plain, Key, Right };
    const struct
    {
        const char *name;
        Kind kind;
        POINT at;
        std::vector<int> list;
        std::vector<int> picked;
        bool titlePicked;
        int selected;
        bool contiguous;
    } steps[] = {
        {"a title member alone: shown, never listed", Plain, niskelButton(1), {}, {1}, false, 1, true},
        {"a free button", Plain, niskelButton(9), {9}, {9}, false, 9, true},
        {"its neighbour with the key", Key, niskelButton(10), {9, 10}, {9, 10}, false, 10, true},
        {"the next one", Key, niskelButton(11), {9, 10, 11}, {9, 10, 11}, false, 11, true},
        {"the middle taken out", Key, niskelButton(10), {9, 11}, {9, 11}, false, 0, false},
        {"a right click on a button keeps it all", Right, niskelButton(12), {9, 11}, {9, 11}, false, 0, false},
        {"a right click on the title picks it", Right, onTitle, {}, {}, true, 0, true},
        {"a button again", Plain, niskelButton(9), {9}, {9}, false, 9, true},
        {"outside the panel: nothing changes", Plain, {450, 20}, {9}, {9}, false, 9, true},
        {"inside on nothing: all cleared", Plain, {8, 8}, {}, {}, false, 0, true},
        {"the key with nothing listed picks nothing", Key, niskelButton(9), {}, {}, false, 0, true},
        {"the title", Plain, onTitle, {}, {}, true, 0, true},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        panel.SetKeyDown(s.kind == Key);
        panel.SetRightClick(s.kind == Right);
        panel.OnButtonUp(0, s.at.x, s.at.y, nullptr);
        panel.SetKeyDown(false);
        panel.SetRightClick(false);
        EXPECT_EQ(panel.SelectionList(), s.list);
        EXPECT_EQ(pickedButtons(panel), s.picked);
        EXPECT_EQ(titleArea.IsSelected != 0, s.titlePicked);
        EXPECT_EQ(doc->m_nSelectedArea, s.selected);
        EXPECT_EQ(panel.IsSelectionContiguous(), s.contiguous);
    }
}

// A right click with the key held on a button outside the selection lets go of the key.
TEST_F(GroupTitleSelection, ARightClickEndsTheHeldKey)
{
    CPaperGroupTitlePanelBase &panel = loadTitled(QStringLiteral("NISKEL-1"));
    click(niskelButton(9));
    panel.SetKeyDown(true);
    panel.SetRightClick(true);
    panel.OnButtonUp(0, niskelButton(10).x, niskelButton(10).y, nullptr);
    EXPECT_FALSE(panel.IsKeyDown());
    EXPECT_EQ(panel.SelectionList(), std::vector<int>{9});
}

// A new title has no text and its members give it their upper halves; the dialog names
// it; dissolving gives the members back whole, with two lines allowed.
TEST_F(GroupTitleEditing, ATitleIsMadeNamedAndDissolved)
{
    CPaperGroupTitlePanelBase &panel = loadTitled(QStringLiteral("NISKEL-1"));
    area(10).TextLine2 = QStringLiteral("SECOND");
    area(10).IsVertical = 1;
    click(niskelButton(9));
    ctrlClick(niskelButton(10));
    ctrlClick(niskelButton(11));
    doc->SetModifiedFlag(false);
    panel.CreateGroupTitleFromSelection();
    ASSERT_EQ(titles(), (std::vector<TitleSummary>{{"", {9, 10, 11}}}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(panel.SelectionList().empty());
    EXPECT_EQ(doc->m_CurrentGroupTitle.m_areaIds, std::list<int>{});
    CAreaVirevevo *titleArea = title(0).m_pArea;
    EXPECT_TRUE(titleArea->IsSelected);
    EXPECT_EQ(titleArea->TextLine1, QString());
    for (int i : {9, 10, 11}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(area(i).IsShortened);
        EXPECT_EQ(area(i).MaxTextLines, 1);
        EXPECT_EQ(area(i).TextLine2, QString());
        EXPECT_FALSE(area(i).IsVertical);
        EXPECT_EQ(panel.SetInputDlgLineCount(area(i)), 1);
    }
    // The new title is the one picked: no second title can be made over it.
    EXPECT_FALSE(area(12).IsShortened);

    // A double click on the picked title opens its dialog; Cancel changes nothing.
    const POINT onTitle{niskelButton(10).x, 215};
    doc->SetModifiedFlag(false);
    panel.OnDoubleClick(0, onTitle.x, onTitle.y);
    EXPECT_EQ(titleView.titleDialogs, QList<int>{-1});
    EXPECT_FALSE(doc->IsModified());
    titleView.answer = SAreaTextAnswer{true, QStringLiteral("Hall")};
    panel.OnDoubleClick(0, onTitle.x, onTitle.y);
    EXPECT_EQ(titles(), (std::vector<TitleSummary>{{"Hall", {9, 10, 11}}}));
    EXPECT_EQ(titleArea->TextLine1, "Hall");
    EXPECT_TRUE(doc->IsModified());
    // Enter Text reaches the same dialog through the panel's group titles.
    titleView.answer = SAreaTextAnswer{true, QStringLiteral("Lobby")};
    As<IGroupTitles>(&panel)->EditGroupTitleText(titleArea);
    EXPECT_EQ(titles(), (std::vector<TitleSummary>{{"Lobby", {9, 10, 11}}}));
    // A host that refuses keeps the area's text as the dialog left it.
    titleView.answer = SAreaTextAnswer{false, QStringLiteral("Refused")};
    As<IGroupTitles>(&panel)->EditGroupTitleText(titleArea);
    EXPECT_EQ(titleView.titleDialogs.size(), 4);

    area(9).MaxTextLines = 1;
    panel.DeleteGroupTitle(titleArea);
    EXPECT_TRUE(doc->m_lstGroupTitles.empty());
    for (int i : {9, 10, 11}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(area(i).IsShortened);
        EXPECT_EQ(area(i).Rect.top, -2100);
        EXPECT_EQ(area(i).MaxTextLines, 2);
        EXPECT_EQ(area(i).TextLine2, QString());
    }
}

// A double click on a button opens the button-text dialog of the button it picked.
TEST_F(GroupTitleEditing, ADoubleClickOnAButtonOpensItsTextDialog)
{
    CPaperGroupTitlePanelBase &panel = loadTitled(QStringLiteral("NISKEL-1"));
    panel.OnDoubleClick(0, niskelButton(7).x, niskelButton(7).y);
    EXPECT_TRUE(titleView.dialogAreas.empty()) << "not picked";
    click(niskelButton(7));
    panel.OnDoubleClick(0, niskelButton(7).x, niskelButton(7).y);
    EXPECT_EQ(titleView.dialogAreas, std::vector<int>{7});
}

} // namespace
