/*
 * Checks the number that packs an area's horizontal and vertical alignment into one value, in both
 * directions. The first test encodes each valid pair and decodes it into a fresh record; the
 * second fixes particular codes, including values that no alignment produces. In the examples the
 * thousands hold the vertical part (3 top, 2 centre, 1 bottom) and the last two digits the
 * horizontal one (10 left, 20 centre, 30 right).
 */
#include "PanelFixture.h"

#include "virevevo/panel/areas/AreaVirevevo.h"

namespace {

class PositionCodeTest : public PanelFixture
{
protected:
    PositionCodeTest() { makePanel(1); }
};

TEST_F(PositionCodeTest, EveryAlignmentPairSurvivesItsCode)
{
    for (const int horizontal : {0, 1, 2}) {
        for (const int vertical : {0, 4, 8}) {
            SAreaRecord area;
            area.JustificationHorz = horizontal;
            area.JustificationVert = vertical;
            // A fresh record, so both alignments have to come from the code.
            SAreaRecord decoded;
            EXPECT_EQ(panel().SetAlignmentFromPositionCode(panel().GetPositionCode(area), &decoded), horizontal);
            EXPECT_EQ(decoded.JustificationHorz, horizontal);
            EXPECT_EQ(decoded.JustificationVert, vertical);
        }
    }
}

TEST_F(PositionCodeTest, CodesAndWhatTheyDecodeTo)
{
    const struct { int horizontal, vertical, code; } encoded[] = {
        {.horizontal = 0, .vertical = 0, .code = 3010}, {.horizontal = 2, .vertical = 8, .code = 1030},
        {.horizontal = 7, .vertical = 5, .code = 2020}, // unknown values count as centred
    };
    for (const auto &c : encoded) {
        SAreaRecord area;
        area.JustificationHorz = c.horizontal;
        area.JustificationVert = c.vertical;
        EXPECT_EQ(panel().GetPositionCode(area), c.code);
    }

    const struct { int code, horizontal, vertical, result; } decoded[] = {
        // A bare alignment, as the oldest files hold it, is horizontal and centred.
        {.code = 2, .horizontal = 2, .vertical = 4, .result = 4},
        // Codes no alignment stands for leave the text centred: another writer's
        // Justification 4 must not place it outside its area.
        {.code = 4, .horizontal = 1, .vertical = 4, .result = 4},
        {.code = 2099, .horizontal = 1, .vertical = 4, .result = 1},
        {.code = 5010, .horizontal = 0, .vertical = 4, .result = 0},
    };
    // The two parts fall back separately: 2099 keeps its vertical 2 and centres the unknown 99,
    // while 5010 keeps left from 10 and centres the unknown 5.
    for (const auto &c : decoded) {
        SAreaRecord area;
        EXPECT_EQ(panel().SetAlignmentFromPositionCode(c.code, &area), c.result) << c.code;
        EXPECT_EQ(area.JustificationHorz, c.horizontal) << c.code;
        EXPECT_EQ(area.JustificationVert, c.vertical) << c.code;
    }
}

} // namespace
