/*
 * Decides whether a printed panel needs a second page, and converts page measures between units.
 */
#include "virevevo/panel/drawing/PrintPages.h"

#include "platform/painting/PaintContext.h"

#include <QPainter>

#include <cmath>

namespace PrintPages {

namespace {
constexpr double ReferenceDpi = 600.0;
constexpr int BottomMarginPixels = 150;
constexpr double MarginDpi = 300.0;
} // namespace

int PageCount(int printableHeightPixels, double dpiY, int panelHeight)
{
    // Guards the division below.
    if (dpiY <= 0)
        return 1;
    // 3150 pixels at 300 DPI become 6300, less the margin 6150; then 6150 + 3514 - 768 = 8896, and
    // 0.75 of that is 6672. A panel 6672 high takes one page, 6673 takes two.
    const int v600 = static_cast<int>(printableHeightPixels * ReferenceDpi / dpiY);
    const int c = v600 - BottomMarginPixels;
    const int v = c + 4 * c / 7 - c / 8;
    return v * 0.75 < panelHeight ? 2 : 1;
}

RECT PageInLogicalUnits(const PaintContext &dc)
{
    const QPaintDevice &device = *dc.painter().device();
    const POINT topLeft = dc.toLogical({0, 0});
    const POINT bottomRight = dc.toLogical({device.width(), device.height()});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

int DevicePixels(int pixels, double dpi)
{
    return static_cast<int>(std::lround(pixels * dpi / MarginDpi));
}

} // namespace PrintPages
