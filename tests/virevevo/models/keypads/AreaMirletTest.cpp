/*
 * Checks the row, neighbour and blank tests of single areas filled in by hand, with no panel or
 * database loaded.
 */
#include "virevevo/models/keypads/AreaMirlet.h"

#include <gtest/gtest.h>

// Rows are three wide, so 1, 4 and 28 start one while 30 ends one; 31 and 32 answer false to both
// tests, so neither test is the other's negation.
TEST(AreaMirlet, RowTestsStopBeforeButton31)
{
    struct Case
    {
        int n;
        bool first;
        bool notFirst;
    };
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, false, true}, Case{4, true, false},
                         Case{28, true, false}, Case{30, false, true}, Case{31, false, false},
                         Case{32, false, false}}) {
        CAreaMirlet a;
        a.PanelButtonNumber = c.n;
        EXPECT_EQ(a.IsFirstInRow(), c.first) << c.n;
        EXPECT_EQ(a.IsNotFirstInRow(), c.notFirst) << c.n;
    }

    CAreaMirlet a;
    a.PanelButtonNumber = 3;
    EXPECT_TRUE(a.IsAdjacentToThirdColumn(2));
    EXPECT_TRUE(a.IsAdjacentToThirdColumn(4));
    EXPECT_FALSE(a.IsAdjacentToThirdColumn(5));
    // 4 and 5 are neighbours too, but 4 is not in the third column.
    a.PanelButtonNumber = 4;
    EXPECT_FALSE(a.IsAdjacentToThirdColumn(5));
}

// A cap of the rows counts as blank while it is in the layout, whatever it carries.
TEST(AreaMirlet, IsBlankWhileInTheLayout)
{
    CAreaMirlet a;
    a.IsButton = 1;
    a.TabOrder = 1;
    a.IsVisible = 0;
    EXPECT_FALSE(a.IsBlank());
    a.IsVisible = 1;
    // The text shows that a legend doesn't stop a cap from counting as blank.
    a.TextLine1 = QStringLiteral("Lights");
    EXPECT_TRUE(a.IsBlank());
}
