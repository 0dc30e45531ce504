#include "OrbelFixture.h"

namespace {

constexpr unsigned Ctrl = 0x8;

class OrbelSelectionTest : public OrbelFixture
{
protected:
    void click(int id, unsigned flags = 0)
    {
        const POINT p = centreOf(id);
        orbel().OnButtonUp(flags, p.x, p.y, nullptr);
    }
};

// A click selects one cap; a Ctrl-click adds a neighbour it can combine with, replaces
// the selection with a cap it cannot, and takes a flagged cap out again.
TEST_F(OrbelSelectionTest, ClicksKeepAtMostTwoCombinableCaps)
{
    struct Step
    {
        int id;
        unsigned flags;
        std::vector<int> flagged;
        int count;
        int selected;
    };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
        bool combinable;
    };
    const Case cases[] = {
        {"plain click", {{19, 0, {19}, 1, 19}}, false},
        {"neighbours", {{19, 0, {19}, 1, 19}, {37, Ctrl, {19, 37}, 2, 37}}, true},
        {"not neighbours", {{19, 0, {19}, 1, 19}, {73, Ctrl, {73}, 1, 73}}, false},
        {"flagged again", {{19, 0, {19}, 1, 19}, {19, Ctrl, {}, 0, 19}}, false},
        {"third cap", {{19, 0, {19}, 1, 19}, {37, Ctrl, {19, 37}, 2, 37}, {55, Ctrl, {55}, 1, 55}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CPanelOrbel &k = loadOrbel();
        for (const Step &s : c.steps) {
            click(s.id, s.flags);
            EXPECT_EQ(flagged(), s.flagged) << s.id;
            EXPECT_EQ(k.SelectCount(), s.count) << s.id;
            EXPECT_EQ(doc->m_nSelectedArea, s.selected) << s.id;
        }
        EXPECT_EQ(k.CanCombineSelection(), c.combinable);
    }
}

// Outside the panel, or on no cap, nothing stays selected; the programming modes hit
// the programming face.
TEST_F(OrbelSelectionTest, AClickOffTheCapsClearsAndTheModeChoosesTheFace)
{
    CPanelOrbel &k = loadOrbel();
    click(19);
    k.OnButtonUp(0, 5000, 5000, nullptr);
    EXPECT_TRUE(flagged().empty());
    EXPECT_EQ(doc->m_nSelectedArea, 0);
    EXPECT_EQ(k.SelectCount(), 0);

    click(19);
    k.OnButtonUp(0, 5, 5, nullptr);
    EXPECT_TRUE(flagged().empty());
    EXPECT_EQ(doc->m_nSelectedArea, 0);

    doc->m_nMode = EngravingMode::LaserVectors;
    k.SetMode(doc->m_nMode);
    click(19);
    EXPECT_EQ(flagged(), std::vector<int>{109});
    EXPECT_EQ(doc->m_nSelectedArea, 109);
}

// A single combines with the button right below it, a double with the one below its
// covered position, as long as the result is at most three tall; only taller buttons
// uncombine.
TEST_F(OrbelSelectionTest, WhichButtonsCombineAndUncombine)
{
    CPanelOrbel &k = loadOrbel();
    struct Case
    {
        std::array<int, 6> heights;
        int upper;
        int lower;
        bool combine;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1}, 19, 37, true},
        {{1, 1, 1, 1, 1, 1}, 109, 127, true},
        {{1, 1, 1, 1, 1, 1}, 19, 55, false},
        {{1, 1, 1, 1, 1, 1}, 37, 19, false},
        {{1, 1, 1, 2, 0, 1}, 61, 85, true},
        {{1, 1, 1, 2, 0, 1}, 61, 73, false},
        {{2, 0, 2, 0, 1, 1}, 7, 43, false},
        {{3, 0, 0, 1, 1, 1}, 13, 55, false},
        {{1, 1, 1, 1, 1, 1}, 0, 19, false},
        {{1, 1, 1, 1, 1, 1}, 19, 181, false},
    };
    for (const Case &c : cases) {
        setHeights(c.heights);
        EXPECT_EQ(k.CanCombineButtons(c.upper, c.lower), c.combine) << c.upper << " " << c.lower;
    }

    setHeights({3, 0, 0, 2, 0, 1});
    EXPECT_TRUE(k.CanUncombineButton(13));
    EXPECT_TRUE(k.CanUncombineButton(151));
    EXPECT_FALSE(k.CanUncombineButton(85));
    EXPECT_FALSE(k.CanUncombineButton(181));
    click(13);
    EXPECT_TRUE(k.CanUncombineSelection());
    click(85);
    EXPECT_FALSE(k.CanUncombineSelection());
}

// A double click edits the cap the layout shows under the point, never a spacer's, and
// nothing in a read-only layout.
TEST_F(OrbelSelectionTest, ADoubleClickEditsTheShownCap)
{
    CPanelOrbel &k = loadOrbel();
    const auto doubleClick = [&](int id) {
        const POINT p = centreOf(id);
        k.OnDoubleClick(0, p.x, p.y);
    };
    doubleClick(19);
    EXPECT_EQ(view.dialogAreas, std::vector<int>({19}));

    view.dialogAreas.clear();
    k.Position(3).IsSpacer = 1;
    doubleClick(37);
    EXPECT_TRUE(view.dialogAreas.empty());

    doc->m_PanelInfo.IsReadOnly = 1;
    doubleClick(55);
    EXPECT_TRUE(view.dialogAreas.empty());
}

} // namespace
