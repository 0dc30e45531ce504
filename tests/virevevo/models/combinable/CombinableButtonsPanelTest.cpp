#include "CombinableFixture.h"
#include "ModelClassName.h"

#include "virevevo/models/combinable/CombinableButtonsPanel.h"
#include "virevevo/panel/PanelFactory.h"

#include <climits>

namespace {

using CombinableButtonsPanelTest = CombinableFixture;

// The factory makes the class for class id 100; the records and parts of the finish are
// read, and the initially shown combined keys hide what they cover.
TEST_F(CombinableButtonsPanelTest, ANewLayoutStartsFromTheInitialArrangement)
{
    CCombinableButtonsPanel &panel = loadStrip();
    EXPECT_EQ(PanelFactory::RegisteredClassName(panel), classNameOf<CCombinableButtonsPanel>());
    EXPECT_EQ(doc->m_lstCombinableButtons.size(), 12u);
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 10}));
    EXPECT_EQ(panel.GetButtonRecord(600).SplitIntoButtonAreaId, "602,601");
    EXPECT_EQ(panel.GetButtonRecord(4711).SpacesTaken, 0);
    // a b c, d+e, f, W in layout order.
    EXPECT_EQ(panel.GetConfigurationCode(), 111214);
    EXPECT_EQ(panel.GetSelectedCount(), 0);

    // The part pictures of the shown keys, light blue-grey on the black bezel: a's, but
    // nothing between a and b, which only the double covers.
    const QImage picture = render(QStringLiteral("combinable-strip-new"));
    const QColor part(180, 190, 205);
    EXPECT_GT(countNear(picture, QRect(40, 45, 70, 50), part, 12), 3000);
    EXPECT_EQ(countNear(picture, QRect(127, 45, 6, 50), part, 12), 0);
}

// Clicks from an empty selection: the selection after them, its count and spaces, and the
// document's selected area. The largest allowed space count is 3.
TEST_F(CombinableButtonsPanelTest, ClicksSelectWithinTheLargestSpaceCount)
{
    struct Click
    {
        int area;
        bool ctrl;
    };
    struct Case
    {
        const char *name;
        std::vector<Click> clicks;
        std::vector<int> selected;
        int count;
        int spaces;
        int selectedArea;
    };
    const Case cases[] = {
        {"a plain click selects one key", {{1, false}}, {1}, 1, 1, 1},
        {"Ctrl adds a key", {{1, false}, {2, true}}, {1, 2}, 2, 2, 2},
        {"Ctrl on a selected key takes it away", {{1, false}, {2, true}, {2, true}}, {1}, 1, 1, 2},
        {"a plain click on a selected key leaves it alone", {{1, false}, {2, true}, {2, false}}, {2}, 1, 1, 2},
        {"a combinable third key is kept", {{1, false}, {2, true}, {3, true}}, {1, 2, 3}, 3, 3, 3},
        {"three spaces end the Ctrl rule", {{1, false}, {2, true}, {3, true}, {8, true}}, {8}, 1, 1, 8},
        {"a key that is not combinable is kept within 3 spaces", {{1, false}, {8, true}}, {1, 8}, 2, 2, 8},
        {"past 3 spaces the key starts a new selection", {{1, false}, {8, true}, {10, true}}, {10}, 1, 2, 10},
        {"a hidden key under the point is not hit", {{9, false}, {7, true}}, {}, 0, 0, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CCombinableButtonsPanel &panel = loadStrip();
        for (const Click &k : c.clicks)
            click(k.area, k.ctrl ? Ctrl : 0);
        EXPECT_EQ(selected(), c.selected);
        EXPECT_EQ(panel.GetSelectedCount(), c.count);
        EXPECT_EQ(panel.GetSelectedSpaces(), c.spaces);
        EXPECT_EQ(doc->m_nSelectedArea, c.selectedArea);
    }
}

TEST_F(CombinableButtonsPanelTest, AClickBesideEveryKeyEmptiesTheSelectionAndTheLowerIndexWins)
{
    CCombinableButtonsPanel &panel = loadStrip();
    select({1, 2});
    panel.OnButtonUp(0, 5, 5, nullptr);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(panel.GetSelectedCount(), 0);
    EXPECT_EQ(panel.GetSelectedSpaces(), 0);
    EXPECT_EQ(doc->m_nSelectedArea, 0);

    // a+b shown over a: the point in a hits a, the lower index.
    area(4).IsVisible = 1;
    click(1);
    EXPECT_EQ(doc->m_nSelectedArea, 1);
    // Outside the panel nothing is hit, even where an area reaches.
    area(3).Rect.right = 5000;
    panel.OnButtonUp(0, 400, 70, nullptr);
    EXPECT_EQ(doc->m_nSelectedArea, 0);
}

// The part digits of the shown keys in layout order, as an int.
TEST_F(CombinableButtonsPanelTest, TheConfigurationCodeReadsThePartDigitsInLayoutOrder)
{
    CCombinableButtonsPanel &panel = loadStrip();
    showOnly({8, 9, 1});
    EXPECT_EQ(panel.GetConfigurationCode(), 121);

    // f without a part record adds nothing.
    doc->m_lstPartAreaImages.remove_if([](const SBezelPartAreaImage &p) { return p.SingleAreaId == 598; });
    EXPECT_EQ(panel.GetConfigurationCode(), 12);

    // Eleven digits are more than an int holds: the code stops at the largest.
    showOnly({1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12});
    EXPECT_EQ(panel.GetConfigurationCode(), INT_MAX);
    showOnly({});
    EXPECT_EQ(panel.GetConfigurationCode(), 0);
}

// A key's own part beats a grouped part that lists it; of the grouped parts the last wins.
TEST_F(CombinableButtonsPanelTest, AKeysOwnPartBeatsAGroupedOne)
{
    CCombinableButtonsPanel &panel = loadStrip();
    SBezelPartAreaImage grouped;
    grouped.IsAreaGrouped = true;
    grouped.GroupedAreaid = QStringLiteral("591,595");
    grouped.LayoutRepresentation = QStringLiteral("9");
    doc->m_lstPartAreaImages.push_back(grouped);
    EXPECT_EQ(panel.FindPartRecord(591).LayoutRepresentation, "1");
    EXPECT_EQ(panel.FindPartRecord(595).LayoutRepresentation, "9");
    doc->m_lstPartAreaImages.pop_back();
    EXPECT_EQ(panel.FindPartRecord(595).LayoutRepresentation, "3");
    EXPECT_TRUE(panel.FindPartRecord(4711).LayoutRepresentation.isEmpty());
}

// Of the buttons a change takes away, those whose cues the covering or covered button
// carries keep their programming.
TEST_F(CombinableButtonsPanelTest, ProgrammingStaysWithAButtonOfTheSameCues)
{
    CCombinableButtonsPanel &panel = loadStrip();
    for (int i = 1; i <= 12; ++i) {
        area(i).InputCue = QStringLiteral("in%1").arg(i);
        area(i).OutputCue = QStringLiteral("out%1").arg(i);
    }
    area(4).InputCue = area(1).InputCue;
    area(4).OutputCue = area(1).OutputCue;
    std::vector<CAreaVirevevo *> keys{&area(1), &area(2)};
    panel.GetAreasLosingProgramming(keys, true);
    EXPECT_EQ(keys, std::vector<CAreaVirevevo *>({&area(2)}));

    // Only the cues together keep it.
    area(4).OutputCue = QStringLiteral("other");
    keys = {&area(1), &area(2)};
    panel.GetAreasLosingProgramming(keys, true);
    EXPECT_EQ(keys.size(), 2u);

    // Taking d+e apart: d carries its cues.
    area(6).InputCue = area(9).InputCue;
    area(6).OutputCue = area(9).OutputCue;
    std::vector<CAreaVirevevo *> combined{&area(9)};
    panel.GetAreasLosingProgramming(combined, false);
    EXPECT_TRUE(combined.empty());
}

// COMBO-100's finishes come in blank and engraved pairs of a colour: an opened layout
// takes the one its saved texts call for, in the colour it had.
TEST_F(CombinableButtonsPanelTest, AnOpenedLayoutTakesTheBlankOrEngravedFinishItsTextsCallFor)
{
    const struct
    {
        int finish;
        const char *text;
        int opensWith;
    } cases[] = {
        {5004, "Lobby", 5003}, // black blank with text: black engraved
        {5004, "", 5004},
        {5003, "", 5004}, // black engraved without text: black blank
        {5003, "Lobby", 5003},
        {5001, "Lobby", 5002},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.finish);
        SCOPED_TRACE(c.text);
        load(QStringLiteral("COMBO-100"), c.finish);
        area(1).TextLine1 = QString::fromLatin1(c.text);
        saveAndReopen(QStringLiteral("Combo.egr"));
        EXPECT_EQ(doc->m_PanelInfo.BezelFinishId, c.opensWith);
    }
}

} // namespace

namespace {

// The top pair of COMBO-100's keys picked to combine: each picked key shows its frame
// whole, in black over the white finish and its light keys, as the core's selection pen.
TEST_F(CombinableButtonsPanelTest, PickedKeysAreFramedWhole)
{
    loadModel("COMBO-100");
    select({1, 2});
    const QImage picked = render(QStringLiteral("combo100-picked"));
    // The frame lies inside the key, three pixels wide, along the whole of every edge.
    const auto solidEdges = [&](int i) {
        RECT r = area(i).Rect;
        panel().ScaleRectForDisplay(&r);
        const QRect key(r.left, r.top, r.right - r.left, r.bottom - r.top);
        int edges = 0;
        for (const QRect &edge : {QRect(key.left(), key.top() + 3, 3, key.height() - 6),
                                  QRect(key.right() - 2, key.top() + 3, 3, key.height() - 6),
                                  QRect(key.left() + 3, key.top(), key.width() - 6, 3),
                                  QRect(key.left() + 3, key.bottom() - 2, key.width() - 6, 3)})
            edges += countNear(picked, edge, Qt::black, 60) >= edge.width() * edge.height() * 9 / 10;
        return edges;
    };
    EXPECT_EQ(solidEdges(1), 4);
    EXPECT_EQ(solidEdges(2), 4);
    EXPECT_EQ(solidEdges(3), 0);
}

} // namespace
