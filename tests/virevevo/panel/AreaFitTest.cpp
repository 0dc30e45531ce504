/*
 * Gives the single area of a panel its texts, line count, direction and rectangle, then compares
 * the flags that FitTextToArea returns with a table. In the table a stacked area answers with bits
 * from 0x01 to 0x08 and a side by side one with bits from 0x10 to 0x80, so the two sets never mix.
 */
#include "PanelFixture.h"

namespace {

// The texts are measured at the default height of 2.54 mm, 100 layout units per line.
// "I" is far narrower than 600 units and the long text far wider.
const QString kNarrowText = QStringLiteral("I");
const QString kWideText = QStringLiteral("WWWWWWWWWWWW");

struct FitCase
{
    const char *name;
    int isVertical;
    int numTextLines;
    QString line1;
    QString line2;
    RECT rect;
    bool transportPair;
    int expected;
};

class AreaFitTest : public PanelFixture, public ::testing::WithParamInterface<FitCase>
{
};

TEST_P(AreaFitTest, ReportsWhatDoesNotFit)
{
    const FitCase &c = GetParam();
    makePanel(1);
    CAreaVirevevo &a = area(1);
    a.IsVertical = c.isVertical;
    a.NumTextLines = c.numTextLines;
    a.TextLine1 = c.line1;
    a.TextLine2 = c.line2;
    a.Rect = c.rect;
    // One line in the outline face and the other in the plain one is the mix that the check
    // reports.
    if (c.transportPair) {
        a.LogFont1.lfFaceName = QStringLiteral("Talvorin Transport Outline");
        a.LogFont2.lfFaceName = QStringLiteral("Talvorin Transport");
    }
    EXPECT_EQ(a.FitTextToArea(), c.expected) << c.name;
}

// Bottoms are negative because layout units grow upwards. The first area is 1000 high; the second,
// at 150, holds one line of 100 but not two.
const RECT roomy{0, 0, 600, -1000};
const RECT flat{0, 0, 600, -150};

// A wide second line in the flat area gives 0x02 for its width and 0x08 because 200 exceeds 150,
// so 0x0A. With a line count of 0 a stacked area measures nothing, while a side by side one still
// measures its texts.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaFitTest,
    ::testing::Values(FitCase{"stacked, nothing to measure", 1, 0, kWideText, kWideText, flat, true, 0},
                      FitCase{"one line fits", 1, 1, kNarrowText, kWideText, roomy, false, 0},
                      FitCase{"one line too wide", 1, 1, kWideText, kNarrowText, roomy, false, 0x01},
                      FitCase{"line two too wide and too tall", 1, 2, kNarrowText, kWideText, flat, false, 0x02 | 0x08},
                      FitCase{"transport pair stacked", 1, 2, kNarrowText, kNarrowText, roomy, true, 0x04},
                      FitCase{"one line taller than the area", 1, 1, kNarrowText, kNarrowText, {0, 0, 600, -50}, false, 0x08},
                      FitCase{"side by side fits", 0, 2, kNarrowText, kNarrowText, roomy, false, 0},
                      FitCase{"side by side too wide", 0, 2, kWideText, kNarrowText, roomy, false, 0x20},
                      FitCase{"side by side too tall", 0, 2, kNarrowText, kNarrowText, {0, 0, 600, -50}, false, 0x40},
                      FitCase{"side by side everything", 0, 2, kWideText, kWideText, {0, 0, 600, -50}, true, 0xF0},
                      FitCase{"no line count measures side by side", 0, 0, kWideText, kNarrowText, roomy, false, 0x20}));

} // namespace
