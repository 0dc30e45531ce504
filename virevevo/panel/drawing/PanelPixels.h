#pragma once

#include "platform/painting/RectTypes.h"

class IPanelView;
class PaintContext;
class QImage;

// What a panel draws or repaints in the device's own pixels.
namespace PanelPixels {

// The bitmap stretched, opaquely, over a rectangle of the Text mapping (display units on
// the screen, the printer's pixels on paper) whatever the context's mapping.
void DrawBitmap(PaintContext &dc, const QImage &bitmap, const RECT &rect);

// Asks the view to repaint a rectangle in display units and `margin` device pixels
// around it; without a device context display units are taken as the view's pixels.
void Invalidate(IPanelView &view, const RECT &display, PaintContext *dc, int margin);

} // namespace PanelPixels
