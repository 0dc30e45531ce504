#include "virevevo/panel/text/TextPlacement.h"

#include "virevevo/records/DocumentModes.h"

#include <gtest/gtest.h>

namespace {

using namespace TextPlacement;

// A row 400 wide and 60 tall, from x 50, y 100.
const QRectF kRow(50, 100, 400, 60);

struct SideBySideCase
{
    const char *name;
    int horz;
    int vert;
    SideBySide expected;
};

TEST(TextPlacement, SideBySidePairs)
{
    // Line one with its space is 100 wide and 20 tall, line two 50 wide and 30 tall.
    const SideBySideCase cases[] = {
        {.name = "left, top", .horz = 0, .vert = 0, .expected = {.x1 = 50, .x2 = 150, .y1 = 100, .y2 = 100}},
        {.name = "centred pair", .horz = 1, .vert = 4, .expected = {.x1 = 175, .x2 = 275, .y1 = 120, .y2 = 115}},
        // Line two ends at the right edge, line one just before it.
        {.name = "right, bottom", .horz = 2, .vert = 8, .expected = {.x1 = 300, .x2 = 400, .y1 = 140, .y2 = 130}},
        {.name = "unknown codes", .horz = 3, .vert = 2, .expected = {.x1 = 0, .x2 = 100, .y1 = 0, .y2 = 0}},
    };
    for (const SideBySideCase &c : cases) {
        const SideBySide place = PlaceSideBySide(c.horz, c.vert, kRow, 100, 50, 20, 30);
        EXPECT_FLOAT_EQ(place.x1, c.expected.x1) << c.name;
        EXPECT_FLOAT_EQ(place.x2, c.expected.x2) << c.name;
        EXPECT_FLOAT_EQ(place.y1, c.expected.y1) << c.name;
        EXPECT_FLOAT_EQ(place.y2, c.expected.y2) << c.name;
    }
}

struct StackedCase
{
    const char *name;
    int vert;
    bool lineOneEmpty;
    Stacked expected;
};

TEST(TextPlacement, StackedLines)
{
    // Boxes 10 and 12 tall, 8 apart: a block of 30 in a room of 60.
    const StackedCase cases[] = {
        {.name = "top", .vert = 0, .lineOneEmpty = false, .expected = {.y1 = 100, .y2 = 118}},
        {.name = "centre", .vert = 4, .lineOneEmpty = false, .expected = {.y1 = 115, .y2 = 133}},
        // Line two's box ends at the bottom edge.
        {.name = "bottom", .vert = 8, .lineOneEmpty = false, .expected = {.y1 = 130, .y2 = 148}},
        {.name = "unknown", .vert = 2, .lineOneEmpty = false, .expected = {.y1 = 0, .y2 = 18}},
        // An empty line one stands in as tall as line two.
        {.name = "top, no line one", .vert = 0, .lineOneEmpty = true, .expected = {.y1 = 100, .y2 = 120}},
        {.name = "centre, no line one", .vert = 4, .lineOneEmpty = true, .expected = {.y1 = 115, .y2 = 134}},
        {.name = "bottom, no line one", .vert = 8, .lineOneEmpty = true, .expected = {.y1 = 130, .y2 = 148}},
        {.name = "unknown, no line one", .vert = 2, .lineOneEmpty = true, .expected = {.y1 = 0, .y2 = 18}},
    };
    for (const StackedCase &c : cases) {
        const Stacked place = PlaceStacked(c.vert, kRow, 10, 12, 8, c.lineOneEmpty);
        EXPECT_FLOAT_EQ(place.y1, c.expected.y1) << c.name;
        EXPECT_FLOAT_EQ(place.y2, c.expected.y2) << c.name;
    }
}

TEST(TextPlacement, PlatformDrawnPairsStandSideBySideByTheAlignment)
{
    // 1000 to 2000, texts 300 and 200 wide.
    EXPECT_EQ(PlaceSpans(0, 1000, 2000, 300, 200), (Spans{1000, 1300, 1300, 1500}));
    EXPECT_EQ(PlaceSpans(2, 1000, 2000, 300, 200), (Spans{1500, 1800, 1800, 2000}));
    EXPECT_EQ(PlaceSpans(1, 1000, 2000, 300, 200), (Spans{1250, 1550, 1550, 1750}));
    // Wider than the area: the pair overflows both edges alike.
    EXPECT_EQ(PlaceSpans(1, 1000, 2000, 800, 400), (Spans{900, 1700, 1700, 2100}));
}

TEST(TextPlacement, WidePanelRuleStartsAt7400OnPaperThatIsNotPaperCut)
{
    EXPECT_TRUE(UsesWidePanelRule(false, PrintMode::Plain, 7400));
    EXPECT_FALSE(UsesWidePanelRule(false, PrintMode::Plain, 7399));
    EXPECT_FALSE(UsesWidePanelRule(true, PrintMode::Plain, 9000));
    EXPECT_FALSE(UsesWidePanelRule(false, PrintMode::LaserRasters, 9000));
    EXPECT_TRUE(UsesWidePanelRule(false, PrintMode::LaserVectors, 9000));
}

TEST(TextPlacement, PellanColumnsAlignByTabOrder)
{
    EXPECT_EQ(PellanJustification(17, 1), 2);
    EXPECT_EQ(PellanJustification(30, 1), 1);
    EXPECT_EQ(PellanJustification(45, 1), 0);
}

TEST(TextPlacement, RealSizePrintsShrinkBy055TowardZero)
{
    EXPECT_EQ(ScaleBy055(80), 44);
    EXPECT_EQ(ScaleRectBy055({1000, -1001, 2001, -2000}), (RECT{550, -550, 1100, -1100}));
    EXPECT_EQ(ScaleRectBy055({10, -20, 101, -3}), (RECT{5, -11, 55, -1}));
}

} // namespace
