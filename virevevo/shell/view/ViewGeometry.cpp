/*
 * Computes where the parts around a panel lie and how large the canvas must be, from the
 * document's settings and an optional panel object. The panel's display rectangle comes first, the
 * legend is placed from its bottom edge, the legend's height shifts the label strip, and the
 * thumbnail box hangs from the strip. The canvas sizes add the same height below the panel, so a
 * change to the legend or strip layout also changes the canvas. Nothing is stored here: callers
 * get fresh values and must ask again after the document changes.
 */
#include "virevevo/shell/view/ViewGeometry.h"

#include "platform/painting/DisplayUnits.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ViewGeometry {

namespace {

// Placement is compared with these exact, case-sensitive strings. Any other text leaves the strip
// and the box at their default rectangles and adds no height to the canvas.
const QString kBottom = QStringLiteral("Bottom");
const QString kRight = QStringLiteral("Right");

constexpr int kLabelStripHeight = 30;
// Added to the canvas height once after the legend and once more for the strip. The strip's own
// shift below the legend uses kStripBelowLegendGap instead.
constexpr int kLegendGap = 10;
constexpr int kStripBelowLegendGap = 15;
constexpr int kNoPanelCanvas = 500;
constexpr double kHimetricPerInch = 2540.0;

// An empty rectangle is left out instead of being merged. Otherwise {0, 0, 0, 0} joined with {10,
// 10, 20, 20} would stretch to {0, 0, 20, 20}.
RECT unite(const RECT &a, const RECT &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// What the canvas shows under the panel: the legend while it is shown and, when the
// chooser stands at the bottom, its label strip and (while it is visible) its box.
int heightBelowPanel(const CPanelDocument &doc, const CPanelVirevevo *panel)
{
    // With a legend 60 high, a strip of 30 and a visible box whose Height is 120, the sum is 60 +
    // 10 + 30 + 10 + 120 = 230.
    int below = 0;
    const int legendHeight = LegendShown(doc) ? LayoutBehaviorLegend(doc, panel).height() : 0;
    if (LegendShown(doc))
        below += legendHeight + kLegendGap;
    // A chooser on the right adds nothing here, and the canvas functions do not widen for it
    // either.
    if (doc.m_PanelInfo.HasPanelLayout && doc.m_LayoutControl.Placement == kBottom) {
        // Only the strip's height is used. The legend moves its top and bottom by the same amount,
        // so the height stays at kLabelStripHeight wherever the strip stands.
        const RECT strip = LabelAreaRect(doc, legendHeight);
        below += strip.height() + kLegendGap;
        if (doc.m_LayoutControl.Visible)
            below += ChooserBoxRect(doc, strip).height();
    }
    return below;
}

} // namespace

// The values are passed by position, so their order must match what SBehaviorLegendRects expects.
// The first one is the union, and the band is not passed on by itself.
SBehaviorLegendRects SLegend::panelRects() const
{
    return {legend, titleBox, title, optionLabel1, optionLabel2, optionMark1, optionMark2, optionDot1, optionDot2};
}

RECT PanelDisplayRect(const CPanelDocument &doc, const CPanelVirevevo *panel)
{
    RECT r{0, 0, doc.m_PanelInfo.PanelWidth, doc.m_PanelInfo.PanelHeight};
    if (panel)
        panel->ScaleRectForDisplay(&r);
    else
        r = DisplayUnits::fromLayout(r);
    // Scaling may leave the vertical edges negative. The legend is placed by adding to the bottom
    // edge, so it needs a positive distance downwards.
    r.top = std::abs(r.top);
    r.bottom = std::abs(r.bottom);
    return r;
}

// Unlike PanelDisplayRect this keeps the sign of the scaled height, so callers that divide by the
// size first check that it is above zero.
SIZE PanelDisplaySize(const CPanelDocument &doc, const CPanelVirevevo *panel)
{
    SIZE s{doc.m_PanelInfo.PanelWidth, doc.m_PanelInfo.PanelHeight};
    if (panel)
        panel->ScaleSizeForDisplay(&s);
    else
        s = DisplayUnits::fromLayout(s);
    return s;
}

bool LegendShown(const CPanelDocument &doc)
{
    // Only the value 1 shows the legend; other nonzero values count as hidden.
    return doc.m_PanelInfo.LocalModeCheckBoxVisible == 1;
}

// The offsets are fixed display units below the panel, and only the band's right edge follows the
// panel's width. With a panel bottom of 300, b is 310, the title starts at 310 and the band runs
// from 320 to 370. The union of a normally wide panel is then 310 to 370, a height of 60.
SLegend LayoutBehaviorLegend(const CPanelDocument &doc, const CPanelVirevevo *panel)
{
    const RECT p = PanelDisplayRect(doc, panel);
    const int b = p.bottom + 10;
    SLegend l;
    l.band = {1, b + 10, p.right - p.left, b + 60};
    l.title = {15, b, 135, b + 17};
    l.titleBox = {15, b, 135, b + 20};
    l.optionLabel1 = {40, b + 20, 135, b + 34};
    l.optionLabel2 = {40, b + 40, 265, b + 54};
    l.optionMark1 = {20, b + 16, 32, b + 28};
    l.optionMark2 = {20, b + 36, 32, b + 48};
    l.optionDot1 = {24, b + 24, 28, b + 28};
    l.optionDot2 = {24, b + 44, 28, b + 48};
    l.legend = l.band;
    // The title starts above the band, so the band alone would be too small as the area to repaint
    // or to reserve. A rectangle added to SLegend must be listed here to count towards legend.
    for (const RECT *r : {&l.title, &l.titleBox, &l.optionLabel1, &l.optionLabel2, &l.optionMark1, &l.optionMark2,
                          &l.optionDot1, &l.optionDot2})
        l.legend = unite(l.legend, *r);
    return l;
}

RECT LabelAreaRect(const CPanelDocument &doc, int legendHeight)
{
    const SLayoutControlSettings &s = doc.m_LayoutControl;
    const SPanelInfo &info = doc.m_PanelInfo;
    RECT r;
    if (s.Placement == kBottom) {
        if (s.ForcePanelLocation) {
            r.left = 0;
            // A forced location is derived from the panel's size by a tenth plus 5, cut to a whole
            // number: a PanelHeight of 3000 gives a top of 305. Otherwise the stored Left and Top
            // are taken as they are.
            r.top = static_cast<int>(info.PanelHeight * 0.1 + 5.0);
        } else {
            r.left = s.Left;
            r.top = s.Top;
        }
        r.right = s.ForcePanelWidth ? static_cast<int>(0.1 * info.PanelWidth + r.left) : s.Width + r.left;
        r.bottom = r.top + kLabelStripHeight;
        // Top and bottom move together. With a legend 60 high the shift is 75, so a strip at 305
        // to 335 goes to 380 to 410. The shift applies to a stored Top as well as to a forced one,
        // but not to a strip on the right.
        if (LegendShown(doc)) {
            r.top += legendHeight + kStripBelowLegendGap;
            r.bottom += legendHeight + kStripBelowLegendGap;
        }
    } else if (s.Placement == kRight) {
        if (s.ForcePanelLocation) {
            r.left = static_cast<int>(info.PanelWidth * 0.1 + 5.0);
            r.top = 0;
            r.right = s.Width + r.left;
            r.bottom = kLabelStripHeight;
        } else {
            r.left = s.Left;
            r.top = s.Top;
            r.right = s.Width + s.Left;
            r.bottom = r.top + kLabelStripHeight;
        }
    }
    return r;
}

RECT ChooserBoxRect(const CPanelDocument &doc, const RECT &strip)
{
    const SLayoutControlSettings &s = doc.m_LayoutControl;
    // The box shares the strip's left and right edges and starts where the strip ends, so it must
    // be given the strip LabelAreaRect returned for the same document state.
    RECT box{strip.left, strip.bottom, strip.right, 0};
    if (s.Placement == kBottom)
        box.bottom = s.Height + strip.bottom;
    else if (s.Placement == kRight)
        box.bottom = s.ForcePanelHeight ? DisplayUnits::x(doc.m_PanelInfo.PanelHeight) : s.Height - strip.bottom + strip.top;
    else
        box = RECT{};
    return box;
}

SCanvas SizeCanvas(const CPanelDocument &doc, const CPanelVirevevo *panel)
{
    const SPanelInfo &info = doc.m_PanelInfo;
    // A BezelColorId of 0 stands for "no panel", the same test the key and double-click handlers
    // make. Returning here also keeps legend and chooser out of the fixed size.
    if (info.BezelColorId == 0)
        return {SCanvas::Kind::NoPanel, {kNoPanelCanvas, kNoPanelCanvas}};
    // Uses the general layout conversion even when a panel object exists, whereas
    // UnscaledCanvasSize applies the panel's own scaling. The two sizes may therefore differ.
    SIZE size = DisplayUnits::fromLayout(SIZE{info.PanelWidth, info.PanelHeight});
    size.cy += heightBelowPanel(doc, panel);
    switch (doc.m_nMode) {
    case EngravingMode::Plain:
        return {SCanvas::Kind::Scrolling, size};
    case EngravingMode::LaserRasters:
    case EngravingMode::LaserVectors:
    case EngravingMode::LaserBoth:
        return {SCanvas::Kind::ScaleToFit, size};
    default:
        return {SCanvas::Kind::Unchanged, size};
    }
}

SIZE ChooserContentSize(const SLayoutControlSettings &settings, int layoutCount)
{
    const int columns = std::max(1, settings.ColumnCount);
    // Rounds up so that a part-filled last row counts: 7 layouts in 3 columns give (7 + 2) / 3 = 3
    // rows. No layouts give 0 rows and leave one padding as the height; a negative count is taken
    // as 0.
    const int rows = (std::max(0, layoutCount) + columns - 1) / columns;
    // There is one more padding than there are columns or rows, for the outer edges.
    // PanelLayoutVerticalPadding separates columns and so counts towards the width,
    // PanelLayoutHorizontalPadding towards the height.
    return {(columns + 1) * settings.PanelLayoutVerticalPadding + columns * settings.PanelLayoutWidth,
            (rows + 1) * settings.PanelLayoutHorizontalPadding + rows * settings.PanelLayoutHeight};
}

SIZE UnscaledCanvasSize(const CPanelDocument &doc, const CPanelVirevevo *panel)
{
    SIZE s = PanelDisplaySize(doc, panel);
    s.cy += heightBelowPanel(doc, panel);
    return s;
}

POINT ClientToPanelPoint(const CPanelDocument &doc, const CPanelVirevevo *panel, SIZE shown, int x, int y)
{
    const SIZE s = UnscaledCanvasSize(doc, panel);
    if (s.cx <= 0 || s.cy <= 0)
        return {x, y};
    // The factors are taken in floating point: a window smaller than the panel has a
    // factor below one, which whole-number division would make zero.
    const float fx = static_cast<float>(shown.cx) / static_cast<float>(s.cx);
    const float fy = static_cast<float>(shown.cy) / static_cast<float>(s.cy);
    return {static_cast<int>(fx * static_cast<float>(x)), static_cast<int>(fy * static_cast<float>(y))};
}

// The extent covers the panel alone, without legend or chooser. For a panel of 200 by 100 units on
// 400 by 300 pixels the factors are 2 and 3, and {10, 10, 20, 20} becomes {20, 30, 40, 60}.
// Fractions are cut off, and a panel without a positive size returns the rectangle unchanged.
RECT PanelRectToDevice(const CPanelDocument &doc, const CPanelVirevevo *panel, SIZE extentPixels, const RECT &r)
{
    const SIZE s = PanelDisplaySize(doc, panel);
    if (s.cx <= 0 || s.cy <= 0)
        return r;
    const float fx = static_cast<float>(extentPixels.cx) / static_cast<float>(s.cx);
    const float fy = static_cast<float>(extentPixels.cy) / static_cast<float>(s.cy);
    const auto scaled = [](int v, float f) { return static_cast<int>(static_cast<float>(v) * f); };
    return {scaled(r.left, fx), scaled(r.top, fy), scaled(r.right, fx), scaled(r.bottom, fy)};
}

// Rounds to the nearest pixel instead of cutting off: 1000 units at 96 dpi are 37.8, giving 38,
// and 2540 units give exactly 96.
SIZE HimetricToPixels(SIZE himetric, double dpiX, double dpiY)
{
    return {static_cast<int>(std::lround(himetric.cx * dpiX / kHimetricPerInch)),
            static_cast<int>(std::lround(himetric.cy * dpiY / kHimetricPerInch))};
}

} // namespace ViewGeometry
