/*
 * Moves between a panel's logical units and device pixels for drawing and repainting. Each
 * function that changes the mapping or the painter's state puts it back before returning, so
 * callers can go on drawing as before.
 */
#include "virevevo/panel/PanelPixels.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelContext.h"

#include <QImage>
#include <QPainter>

namespace PanelPixels {

QRectF DeviceRect(PaintContext &dc, const RECT &rect)
{
    // The conversion uses the mapping in force, so Text has to be set before deviceRect is asked.
    const PaintContext::Mapping previous = dc.setMapping(PaintContext::Mapping::Text);
    const QRectF device = dc.deviceRect(rect);
    dc.setMapping(previous);
    return device;
}

void DrawBitmap(PaintContext &dc, const QImage &bitmap, const QRectF &device)
{
    QPainter &painter = dc.painter();
    painter.save();
    painter.resetTransform();
    painter.drawImage(device, bitmap);
    painter.restore();
}

void Invalidate(IPanelView &view, const RECT &display, PaintContext *dc, int margin)
{
    POINT topLeft{display.left, display.top};
    POINT bottomRight{display.right, display.bottom};
    if (dc) {
        topLeft = dc->toDevice(topLeft);
        bottomRight = dc->toDevice(bottomRight);
    }
    // The margin is added after the conversion, which keeps it in device pixels at any scale.
    view.InvalidateDeviceRect({topLeft.x - margin, topLeft.y - margin, bottomRight.x + margin, bottomRight.y + margin});
}

} // namespace PanelPixels
