#pragma once

#include "platform/painting/RectTypes.h"

#include <QRectF>

class IPanelView;
class PaintContext;
class QImage;

// What a panel draws or repaints in the device's own pixels.
namespace PanelPixels {

// A rectangle of the Text mapping (display units on the screen, the printer's pixels on
// paper) as device pixels.
QRectF DeviceRect(PaintContext &dc, const RECT &rect);

// The bitmap stretched over `device` pixels, opaquely, the painter's own transform set aside.
void DrawBitmap(PaintContext &dc, const QImage &bitmap, const QRectF &device);

// Asks the view to repaint a rectangle in display units and `margin` device pixels
// around it; without a device context display units are taken as the view's pixels.
void Invalidate(IPanelView &view, const RECT &display, PaintContext *dc, int margin);

} // namespace PanelPixels
