/*
 * Checks the pixel arithmetic that places things around the panel: the legend under it, the
 * chooser's label strip and box, the canvas that holds them, and the mapping between the shown
 * display and the panel. The tests start from one document of 520 by 410 pixels and expect literal
 * numbers worked out from it. The results form a chain: the legend's height moves the label strip,
 * the strip's rectangle is handed on to place the chooser box, and whatever lies below the panel
 * adds to the canvas height. A changed gap or strip height therefore shows in several tests at
 * once.
 */
#include "tests/virevevo/panel/FakePanelDocument.h"
#include "virevevo/shell/view/ViewGeometry.h"

#include <gtest/gtest.h>

namespace {

using ViewGeometry::SCanvas;

// A 520 by 410 pixel panel (5200 by 4100 thousandths of an inch) with a chosen finish.
FakePanelDocument panelDocument()
{
    FakePanelDocument doc;
    doc.m_PanelInfo.PanelWidth = 5200;
    doc.m_PanelInfo.PanelHeight = 4100;
    // With 0 here SizeCanvas takes no panel as chosen and answers 500 by 500, whatever the width
    // and height say.
    doc.m_PanelInfo.BezelColorId = 1;
    return doc;
}

// Left, Top, Width and Height are the stored place of the chooser; a force flag that is set makes
// the geometry take that value from the panel instead. The stored numbers differ from the panel's
// (left 7 against 0, width 300 against 520), so a rectangle shows which source was used.
SLayoutControlSettings strip(const char *placement, bool forceLocation, bool forceWidth, bool forceHeight)
{
    SLayoutControlSettings s;
    s.Placement = QString::fromLatin1(placement);
    s.Left = 7;
    s.Top = 420;
    s.Width = 300;
    s.Height = 120;
    s.ForcePanelLocation = forceLocation;
    s.ForcePanelWidth = forceWidth;
    s.ForcePanelHeight = forceHeight;
    return s;
}

// Edges are compared one by one, so a failure names the edge. It is reported at the line in here,
// not at the caller's, so a table test needs its SCOPED_TRACE to tell which row failed.
void expectRect(const RECT &actual, const RECT &expected)
{
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

} // namespace

TEST(ViewGeometryTest, TheLegendLiesTenPixelsUnderThePanel)
{
    const FakePanelDocument doc = panelDocument();
    const ViewGeometry::SLegend legend = ViewGeometry::LayoutBehaviorLegend(doc, nullptr);
    // B = panel bottom 410 + 10.
    expectRect(legend.band, {1, 430, 520, 480});
    // The title box starts 10 pixels above the band and reaches 10 into it, so it sits across the
    // band's upper edge. The union takes its top from the title box and its other sides from the
    // band, which makes the height 480 - 420 = 60 and not the band's 50.
    expectRect(legend.titleBox, {15, 420, 135, 440});
    expectRect(legend.optionLabel2, {40, 460, 265, 474});
    expectRect(legend.optionMark1, {20, 436, 32, 448});
    expectRect(legend.optionDot2, {24, 464, 28, 468});
    expectRect(legend.legend, {1, 420, 520, 480});
    EXPECT_EQ(legend.height(), 60);
    // The panel draws the frame on the union and the band on the title box.
    expectRect(legend.panelRects().Frame, legend.legend);
    expectRect(legend.panelRects().TitleBand, legend.titleBox);
}

TEST(ViewGeometryTest, LabelStripAndChooserBoxFollowThePlacement)
{
    struct Case
    {
        const char *name;
        SLayoutControlSettings settings;
        bool legend;
        RECT label;
        RECT box;
    };
    // The strip is 30 high throughout. Forced below the panel it starts at 410 + 5 = 415, or at
    // 490 when the legend ends at 480; forced to the right it starts at 520 + 5 = 525. Below, the
    // box gets its full height of 120 under the strip (445 to 565). Beside the panel the strip
    // counts into the 120, so the box ends at 90, or at the panel's 410 when the height is forced.
    const Case cases[] = {
        {"bottom at the stored place", strip("Bottom", false, false, false), false, {7, 420, 307, 450}, {7, 450, 307, 570}},
        {"bottom under the panel, panel wide", strip("Bottom", true, true, false), false, {0, 415, 520, 445}, {0, 445, 520, 565}},
        {"bottom under the legend", strip("Bottom", true, false, false), true, {0, 490, 300, 520}, {0, 520, 300, 640}},
        {"right beside the panel", strip("Right", true, false, false), false, {525, 0, 825, 30}, {525, 30, 825, 90}},
        {"right beside the panel, panel high", strip("Right", true, false, true), false, {525, 0, 825, 30}, {525, 30, 825, 410}},
        {"right at the stored place", strip("Right", false, false, false), false, {7, 420, 307, 450}, {7, 450, 307, 90}},
        {"no placement", strip("Left", true, true, true), false, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakePanelDocument doc = panelDocument();
        doc.m_LayoutControl = c.settings;
        doc.m_PanelInfo.LocalModeCheckBoxVisible = c.legend ? 1 : 0;
        // LabelAreaRect does not measure the legend itself; the caller passes its height, 0 when
        // none is shown.
        const int legendHeight = c.legend ? ViewGeometry::LayoutBehaviorLegend(doc, nullptr).height() : 0;
        const RECT label = ViewGeometry::LabelAreaRect(doc, legendHeight);
        expectRect(label, c.label);
        expectRect(ViewGeometry::ChooserBoxRect(doc, label), c.box);
    }
}

TEST(ViewGeometryTest, TheCanvasIsSizedForTheEngravingMode)
{
    struct Case
    {
        const char *name;
        int bezelColorId;
        int mode;
        bool legend;
        const char *placement;
        bool chooserVisible;
        SCanvas::Kind kind;
        SIZE size;
    };
    const Case cases[] = {
        {"no panel chosen", 0, 11, false, "", true, SCanvas::Kind::NoPanel, {500, 500}},
        {"scrolling at display scale", 1, 11, false, "", true, SCanvas::Kind::Scrolling, {520, 410}},
        {"scaled to fit the window", 1, 12, false, "", true, SCanvas::Kind::ScaleToFit, {520, 410}},
        {"scaled in mode 14", 1, 14, false, "", true, SCanvas::Kind::ScaleToFit, {520, 410}},
        {"an unknown mode keeps the sizes", 1, 15, false, "", true, SCanvas::Kind::Unchanged, {520, 410}},
        {"the legend adds its height and 10", 1, 11, true, "", true, SCanvas::Kind::Scrolling, {520, 480}},
        {"a shown chooser below adds strip, box and 10", 1, 11, false, "Bottom", true, SCanvas::Kind::Scrolling,
         {520, 410 + 30 + 120 + 10}},
        {"a hidden chooser below adds the strip and 10", 1, 11, false, "Bottom", false, SCanvas::Kind::Scrolling,
         {520, 410 + 30 + 10}},
        {"a chooser on the right adds nothing", 1, 11, false, "Right", true, SCanvas::Kind::Scrolling, {520, 410}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakePanelDocument doc = panelDocument();
        doc.m_PanelInfo.BezelColorId = c.bezelColorId;
        doc.m_nMode = c.mode;
        doc.m_PanelInfo.LocalModeCheckBoxVisible = c.legend ? 1 : 0;
        // A row with an empty placement has no chooser at all, so its visible flag of true must
        // add nothing to the canvas.
        doc.m_PanelInfo.HasPanelLayout = *c.placement ? 1 : 0;
        doc.m_LayoutControl = strip(c.placement, true, false, false);
        doc.m_LayoutControl.Visible = c.chooserVisible;
        const SCanvas canvas = ViewGeometry::SizeCanvas(doc, nullptr);
        EXPECT_EQ(canvas.kind, c.kind);
        EXPECT_EQ(canvas.size.cx, c.size.cx);
        EXPECT_EQ(canvas.size.cy, c.size.cy);
    }
}

TEST(ViewGeometryTest, ChooserContentCountsAtLeastOneColumn)
{
    SLayoutControlSettings s;
    s.PanelLayoutWidth = 100;
    s.PanelLayoutHeight = 80;
    s.PanelLayoutVerticalPadding = 5;
    s.PanelLayoutHorizontalPadding = 4;
    struct Case
    {
        int columns;
        int layouts;
        SIZE size;
    };
    // The paddings work crosswise: the vertical one (5) stands between and around columns and adds
    // to the width, the horizontal one (4) does so for rows and adds to the height. Seven layouts
    // in 3 columns need 3 rows, so the size is 4 * 5 + 300 = 320 by 4 * 4 + 240 = 256. Column
    // counts of 0 and -2 are taken as 1, and no layouts leave a single row padding of 4.
    const Case cases[] = {
        {3, 7, {4 * 5 + 300, 4 * 4 + 3 * 80}},
        {3, 6, {4 * 5 + 300, 3 * 4 + 2 * 80}},
        {0, 2, {2 * 5 + 100, 3 * 4 + 2 * 80}},
        {-2, 1, {2 * 5 + 100, 2 * 4 + 80}},
        {2, 0, {3 * 5 + 200, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.columns);
        s.ColumnCount = c.columns;
        const SIZE size = ViewGeometry::ChooserContentSize(s, c.layouts);
        EXPECT_EQ(size.cx, c.size.cx);
        EXPECT_EQ(size.cy, c.size.cy);
    }
}

TEST(ViewGeometryTest, PointsAndRectanglesMapBetweenTheScaledDisplayAndThePanel)
{
    FakePanelDocument doc = panelDocument();
    struct Case
    {
        const char *name;
        SIZE shown;
        POINT client;
        POINT panel;
    };
    const Case cases[] = {
        {"same size", {520, 410}, {100, 200}, {100, 200}},
        {"shown at double size", {1040, 820}, {100, 200}, {200, 400}},
        // A window smaller than the panel still maps points: the factor is not cut to 0.
        {"shown at half size", {260, 205}, {100, 200}, {50, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const POINT p = ViewGeometry::ClientToPanelPoint(doc, nullptr, c.shown, c.client.x, c.client.y);
        EXPECT_EQ(p.x, c.panel.x);
        EXPECT_EQ(p.y, c.panel.y);
    }

    // The legend and a chooser below the panel count into the unscaled height.
    doc.m_PanelInfo.LocalModeCheckBoxVisible = 1;
    EXPECT_EQ(ViewGeometry::UnscaledCanvasSize(doc, nullptr).cy, 410 + 60 + 10);
    doc.m_PanelInfo.HasPanelLayout = 1;
    doc.m_LayoutControl = strip("Bottom", true, false, false);
    // A hidden chooser still keeps its 30 pixel strip, so only the box's 120 drops out: 480 + 30 +
    // 10 = 520.
    doc.m_LayoutControl.Visible = false;
    EXPECT_EQ(ViewGeometry::UnscaledCanvasSize(doc, nullptr).cy, 480 + 30 + 10);

    // Each axis has its own factor, here 1040 / 520 = 2 across and 205 / 410 = 1/2 down. The
    // height is measured against the panel's 410 alone, although the legend and the chooser are
    // still switched on and the unscaled canvas is 520 high.
    const RECT device = ViewGeometry::PanelRectToDevice(doc, nullptr, {1040, 205}, {10, 20, 110, 220});
    expectRect(device, {20, 10, 220, 110});
    // An inch is 2540 HIMETRIC units, so 2540 gives 96 pixels at 96 dpi and 9000 * 96 / 2540 =
    // 340.16 gives 340.
    const SIZE pixels = ViewGeometry::HimetricToPixels({9000, 2540}, 96, 96);
    EXPECT_EQ(pixels.cx, 340);
    EXPECT_EQ(pixels.cy, 96);
}
