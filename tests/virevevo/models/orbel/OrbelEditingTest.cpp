#include "OrbelFixture.h"

namespace {

class OrbelEditingTest : public OrbelFixture
{
protected:
    void select(std::initializer_list<int> ids)
    {
        for (const int id : ids)
            area(id).IsSelected = 1;
    }

    int sum()
    {
        int total = 0;
        for (const int h : heights())
            total += h;
        return total;
    }
};

// The lower button's height moves to the upper one, whose double or triple cap is then
// the one selection; what may not combine changes nothing.
TEST_F(OrbelEditingTest, CombiningMovesTheLowerHeightUp)
{
    struct Case
    {
        const char *name;
        std::array<int, 6> before;
        int upper;
        int lower;
        std::array<int, 6> after;
        int selected;
    };
    const Case cases[] = {
        {"two singles", {1, 1, 1, 1, 1, 1}, 19, 37, {1, 2, 0, 1, 1, 1}, 25},
        {"double and single", {2, 0, 1, 1, 1, 1}, 7, 37, {3, 0, 0, 1, 1, 1}, 13},
        {"last two", {1, 1, 1, 1, 1, 1}, 73, 85, {1, 1, 1, 1, 2, 0}, 79},
        {"not neighbours", {1, 1, 1, 1, 1, 1}, 19, 55, {1, 1, 1, 1, 1, 1}, 0},
        {"too tall", {2, 0, 2, 0, 1, 1}, 7, 43, {2, 0, 2, 0, 1, 1}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CPanelOrbel &k = loadOrbel();
        setHeights(c.before);
        area(c.upper).TextLine1 = QStringLiteral("UP");
        area(c.lower).TextLine1 = QStringLiteral("DOWN");
        doc->SetModifiedFlag(false);
        select({c.upper, c.lower});
        k.CombineButtons(c.upper, c.lower);
        EXPECT_EQ(heights(), c.after);
        EXPECT_EQ(sum(), 6);
        EXPECT_EQ(doc->m_nSelectedArea, c.selected);
        if (c.selected == 0) {
            EXPECT_FALSE(doc->IsModified());
            EXPECT_EQ(area(c.upper).TextLine1, "UP");
            continue;
        }
        EXPECT_EQ(flagged(), std::vector<int>{c.selected});
        EXPECT_EQ(k.SelectCount(), 1);
        EXPECT_TRUE(area(c.upper).TextLine1.isEmpty());
        EXPECT_TRUE(area(c.lower).TextLine1.isEmpty());
        EXPECT_TRUE(area(c.selected).IsVisible);
        EXPECT_TRUE(doc->IsModified());
    }
}

// The multi-selected pair combines by the menu's command and by the engraving-only one.
TEST_F(OrbelEditingTest, TheSelectedPairCombines)
{
    for (const bool engravable : {false, true}) {
        CPanelOrbel &k = loadOrbel();
        select({55, 73});
        if (engravable)
            EXPECT_TRUE(k.CombineEngravableAreas());
        else
            k.CombineSelectedButtons();
        EXPECT_EQ(heights(), (std::array<int, 6>{1, 1, 1, 2, 0, 1})) << engravable;
        EXPECT_EQ(flagged(), std::vector<int>{61}) << engravable;
    }
}

// A tall button becomes singles that keep its settings; nothing is selected afterwards.
TEST_F(OrbelEditingTest, UncombiningLeavesSinglesWithTheTopsSettings)
{
    CPanelOrbel &k = loadOrbel();
    setHeights({3, 0, 0, 1, 1, 1});
    SOrbelPosition &top = k.Position(1);
    top.NormalShingle = 0;
    top.EngraveConfigType = 1;
    top.ProgramConfigType = 2;
    k.RebuildLayout();
    area(14).TextLine1 = QStringLiteral("TALL");
    doc->m_nSelectedArea = 14;
    select({14});
    k.UncombineSelectedButtons();
    EXPECT_EQ(heights(), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(k.Position(p).NormalShingle, 0) << p;
        EXPECT_EQ(k.Position(p).EngraveConfigType, 1) << p;
        EXPECT_EQ(k.Position(p).ProgramConfigType, 2) << p;
    }
    EXPECT_TRUE(area(14).TextLine1.isEmpty());
    EXPECT_EQ(doc->m_nSelectedArea, 0);
    EXPECT_EQ(flagged(), std::vector<int>{2});
    EXPECT_EQ(k.SelectCount(), 1);

    // A single stays as it is.
    k.UncombineButton(19);
    EXPECT_EQ(heights(), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    k.UncombineButton(181);
    EXPECT_EQ(heights(), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
}

// A spacer loses its types and text; setting what is already set, a shingle on a spacer
// or an id without a position changes nothing.
TEST_F(OrbelEditingTest, SpacersAndShingles)
{
    CPanelOrbel &k = loadOrbel();
    k.Position(3).EngraveConfigType = 2;
    k.Position(3).ProgramConfigType = 1;
    k.RebuildLayout();
    area(40).TextLine1 = QStringLiteral("GONE");
    doc->SetModifiedFlag(false);
    k.SetSpacer(40, true);
    EXPECT_TRUE(k.IsSpacer(37));
    EXPECT_EQ(k.Position(3).EngraveConfigType, 0);
    EXPECT_EQ(k.Position(3).ProgramConfigType, 0);
    EXPECT_TRUE(area(40).TextLine1.isEmpty());
    EXPECT_TRUE(doc->IsModified());

    doc->SetModifiedFlag(false);
    k.SetSpacer(37, true);
    k.SetNormalShingle(37, false);
    k.SetSpacer(181, false);
    k.SetNormalShingle(0, false);
    EXPECT_TRUE(k.IsNormalShingle(37));
    EXPECT_FALSE(doc->IsModified());

    k.SetNormalShingle(19, false);
    EXPECT_FALSE(k.IsNormalShingle(19));
    EXPECT_TRUE(doc->IsModified());
    k.SetSpacer(37, false);
    EXPECT_FALSE(k.IsSpacer(37));
}

// A new type shows the position's other group; the selection follows when its area left
// the layout. Types outside 0..2 and ids without a position change nothing.
TEST_F(OrbelEditingTest, EngravingAndProgrammingTypesChangeTheShownAreas)
{
    CPanelOrbel &k = loadOrbel();
    doc->m_nSelectedArea = 19;
    k.SetEngraveConfigType(19, 2);
    EXPECT_EQ(visibleIds(), (std::vector<int>{1, 22, 23, 24, 37, 55, 73, 85}));
    EXPECT_EQ(doc->m_nSelectedArea, 22);

    doc->m_nMode = EngravingMode::LaserVectors;
    k.SetMode(doc->m_nMode);
    doc->m_nSelectedArea = 109;
    k.SetProgramConfigType(109, 1);
    EXPECT_EQ(k.GetProgramConfigType(19), 1);
    EXPECT_TRUE(area(110).IsVisible);
    EXPECT_TRUE(area(111).IsVisible);
    EXPECT_FALSE(area(109).IsVisible);
    EXPECT_EQ(doc->m_nSelectedArea, 110);

    doc->SetModifiedFlag(false);
    k.SetProgramConfigType(19, 3);
    k.SetProgramConfigType(19, -1);
    k.SetEngraveConfigType(19, 3);
    k.SetProgramConfigType(181, 2);
    k.SetEngraveConfigType(0, 1);
    EXPECT_EQ(k.GetProgramConfigType(19), 1);
    EXPECT_EQ(k.Position(2).EngraveConfigType, 2);
    EXPECT_FALSE(doc->IsModified());
}

} // namespace
