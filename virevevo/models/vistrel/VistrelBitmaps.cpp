#include "virevevo/models/vistrel/VistrelBitmaps.h"

#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QPainter>

namespace VistrelBitmaps {

namespace {

// The picture covers the whole panel, 2650 x 6800 layout units, a pixel a display unit.
constexpr int Width = 265;
constexpr int Height = 680;

QImage drawKeypad()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The infrared eye's window at the top of the body.
    p.setPen(QPen(QColor(70, 70, 74), 1));
    p.setBrush(QColor(58, 8, 16));
    p.drawRoundedRect(QRectF(92, 30, 81, 30), 10, 10);
    // The transmit lamp between the eye and the faceplate.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 140, 60));
    p.drawEllipse(QPointF(132.5, 100), 4, 4);
    // The maker's mark: three bars in the body's grey.
    p.setBrush(QColor(96, 96, 100));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(106 + i * 19, 118, 14, 6), 2, 2);
    // The grip below the faceplate.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(52, 52, 56), 2));
    for (int y = 545; y <= 640; y += 9)
        p.drawLine(42, y, 223, y);
    return image;
}

} // namespace

QImage draw(int id)
{
    return id == Keypad ? drawKeypad() : QImage();
}

void registerAll()
{
    ProgramBitmaps::registerBitmap(Keypad, [] { return draw(Keypad); });
}

} // namespace VistrelBitmaps
