/*
 * Draws the wall plate behind the configurable keypads, a thin grey rounded outline on white, and
 * registers it under its id.
 */
#include "virevevo/models/orbel/OrbelBitmaps.h"

#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QPainter>

namespace OrbelBitmaps {

namespace {

// The plate in layout units: the sample's panel size.
constexpr int Width = 2750;
constexpr int Height = 4500;
constexpr int UnitsPerPixel = 10;

} // namespace

QImage draw(int id)
{
    if (id != Keypad)
        return {};
    QImage image(Width / UnitsPerPixel, Height / UnitsPerPixel, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::NoBrush);
    // On the 275 by 450 pixel image, the inset of one pixel keeps the smoothed outline from being
    // cut at the border.
    p.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 10, 10);
    return image;
}

void registerAll()
{
    ProgramBitmaps::registerBitmap(Keypad, [] { return draw(Keypad); });
}

} // namespace OrbelBitmaps
