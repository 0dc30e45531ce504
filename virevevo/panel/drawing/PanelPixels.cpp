/*
 * Paints an image under a switched mapping, and asks the view to repaint a rectangle given in
 * display units.
 */
#include "virevevo/panel/drawing/PanelPixels.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelContext.h"

#include <QImage>
#include <QPainter>

namespace PanelPixels {

void DrawBitmap(PaintContext &dc, const QImage &bitmap, const RECT &rect)
{
    // Declared first and so destroyed last: the mapping scope outlives the pixel painter.
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    const DevicePixels pixels(dc);
    pixels.painter().drawImage(pixels.rect(rect), bitmap);
}

void Invalidate(IPanelView &view, const RECT &display, PaintContext *dc, int margin)
{
    POINT topLeft{display.left, display.top};
    POINT bottomRight{display.right, display.bottom};
    if (dc) {
        topLeft = dc->toDevice(topLeft);
        bottomRight = dc->toDevice(bottomRight);
    }
    // The margin is added after the conversion: (10, 20)-(50, 40) in device pixels with margin 2
    // becomes (8, 18)-(52, 42).
    view.InvalidateDeviceRect({topLeft.x - margin, topLeft.y - margin, bottomRight.x + margin, bottomRight.y + margin});
}

} // namespace PanelPixels
