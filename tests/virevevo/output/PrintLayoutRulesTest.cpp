/*
 * Checks the pure rules that turn a panel's name, class, width and cutting flags into a page
 * origin and an orientation. No printer or document is needed: a small helper fills in the panel
 * record and tables list the expected results.
 */
#include "virevevo/output/PrintLayoutRules.h"
#include "virevevo/records/PanelInfo.h"

#include <gtest/gtest.h>

namespace {

SPanelInfo panel(const char *name, int classId, int width)
{
    SPanelInfo info;
    info.PanelName = QString::fromLatin1(name);
    info.ClassID = classId;
    info.PanelWidth = width;
    return info;
}

TEST(PrintLayoutRules, ThePageOriginIsNearTheLeftEdgeForWideCuttablePanelsAndAFewModels)
{
    struct Case
    {
        SPanelInfo info;
        bool cuttable;
        int x;
    };
    // Width counts only for a cuttable panel: at 9000 the origin moves to 118, at 8000 it is still
    // 475, so the limit lies above 8000. LUMOVA-1, LUMOVA-6 and classes 15 and 16 get 118 at a
    // width of just 3000 without being cuttable, while LUMOVA-2 does not.
    const Case cases[] = {
        {panel("QUAVIN-3", 1, 5000), false, 475},
        {panel("QUAVIN-3", 1, 9000), false, 475},
        {panel("PAPER-1", 1, 9000), true, 118},
        {panel("PAPER-1", 1, 8000), true, 475},
        {panel("LUMOVA-1", 1, 3000), false, 118},
        {panel("LUMOVA-6", 1, 3000), false, 118},
        {panel("LUMOVA-2", 1, 3000), false, 475},
        {panel("ANY", 15, 3000), false, 118},
        {panel("ANY", 16, 3000), false, 118},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.info.PanelName.toStdString() + " " + std::to_string(c.info.ClassID));
        EXPECT_EQ(PrintLayoutRules::PageOriginX(c.info, c.cuttable), c.x);
    }
}

TEST(PrintLayoutRules, OrientationFromThePrintOptionsOrFromTheWidth)
{
    using O = std::optional<QPageLayout::Orientation>;
    SPanelInfo forced = panel("ANY", 1, 3000);
    forced.ForceOrientation = 1;
    forced.IsLandscape = -1;
    EXPECT_EQ(PrintLayoutRules::Orientation(forced, true, false, false), O(QPageLayout::Landscape));
    forced.IsLandscape = 0;
    EXPECT_EQ(PrintLayoutRules::Orientation(forced, true, true, true), O(QPageLayout::Portrait));
    // Nothing forced gives no orientation at all, even with both cutting flags set: the rule does
    // not fall back to the width here.
    forced.ForceOrientation = 0;
    EXPECT_EQ(PrintLayoutRules::Orientation(forced, true, true, true), std::nullopt) << "the printer keeps its own";

    struct Case
    {
        SPanelInfo info;
        bool cuttable, paperCut;
        QPageLayout::Orientation expected;
    };
    // Landscape needs a width above 8000 and one of the two cutting flags. BEXOL-6 and class 4
    // stay portrait although they meet both conditions.
    const Case cases[] = {
        {panel("PAPER-1", 1, 9000), true, false, QPageLayout::Landscape},
        {panel("PAPER-1", 1, 9000), false, true, QPageLayout::Landscape},
        {panel("PAPER-1", 1, 8000), true, false, QPageLayout::Portrait},
        {panel("PAPER-1", 1, 9000), false, false, QPageLayout::Portrait},
        {panel("BEXOL-6", 1, 9000), true, false, QPageLayout::Portrait},
        {panel("PAPER-1", 4, 9000), true, false, QPageLayout::Portrait},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.info.PanelName.toStdString());
        EXPECT_EQ(PrintLayoutRules::Orientation(c.info, false, c.cuttable, c.paperCut), O(c.expected));
    }
}

} // namespace
