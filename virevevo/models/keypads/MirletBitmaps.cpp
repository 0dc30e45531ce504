#include "virevevo/models/keypads/KeypadBitmaps.h"

#include "virevevo/models/keypads/KeypadCapGrids.h"

#include <QPainter>

namespace KeypadBitmaps {

namespace {

// The housing is drawn a pixel a display unit; the cap pictures, which the print
// stretches to the printer's resolution, four.
constexpr double HousingPixelsPerUnit = 0.1;
constexpr double CapPixelsPerUnit = 0.4;

// A cap picture's box around its position's long cap, in layout units from the long
// cap's top left (MirletDrawing.cpp places it).
constexpr int BoxLeft = -130;
constexpr int BoxTop = -165;
constexpr int BoxWidth = 695;
constexpr int BoxHeight = 886;

const QColor Housing(36, 36, 40);
const QColor Recess(22, 22, 24);
const QColor Label(238, 234, 224);
const QColor CapFace(236, 228, 212);
const QColor CapRim(176, 166, 146);

QRectF scaled(const QRectF &r, double s)
{
    return QRectF(r.left() * s, r.top() * s, r.width() * s, r.height() * s);
}

QImage housing()
{
    const std::span<const CapGrid> grids = CapGrids(Mirlet);
    const CapGrid &longCaps = grids[0];
    const CapGrid &labels = grids[3];
    QImage image(175, 510, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Housing.lighter(160), 2));
    p.setBrush(Housing);
    p.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 10, 10);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < longCaps.rows; ++row) {
        for (int column = 0; column < longCaps.columns; ++column) {
            const QRectF box(longCaps.left + column * longCaps.pitchX + BoxLeft,
                             longCaps.top + row * longCaps.pitchY + BoxTop, BoxWidth, BoxHeight);
            p.fillRect(scaled(box, HousingPixelsPerUnit).adjusted(-1, -1, 1, 1), Housing.darker(150));
            p.fillRect(scaled(box, HousingPixelsPerUnit), Recess);
        }
    }
    for (int column = 0; column < labels.columns; ++column) {
        const QRectF label(labels.left + column * labels.pitchX, labels.top, labels.width, labels.height);
        p.fillRect(scaled(label, HousingPixelsPerUnit), Label);
    }
    return image;
}

// One cap body, from its left to its right edge and top to bottom in the box's units.
void drawCap(QPainter &p, double left, double top, double right, double bottom)
{
    const QRectF body = scaled(QRectF(QPointF(left, top), QPointF(right, bottom)), CapPixelsPerUnit);
    p.setPen(QPen(CapRim, 6));
    p.setBrush(CapFace);
    p.drawRoundedRect(body.adjusted(3, 3, -3, -3), 14, 14);
}

QImage capPicture(bool longCap)
{
    QImage image(int(BoxWidth * CapPixelsPerUnit), int(BoxHeight * CapPixelsPerUnit), QImage::Format_RGB32);
    image.fill(Recess);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (longCap) {
        drawCap(p, 90, 110, 605, 776);
    } else {
        drawCap(p, 90, 200, 342, 686);
        drawCap(p, 353, 200, 605, 686);
    }
    return image;
}

} // namespace

QImage drawCombining(int id)
{
    switch (id) {
    case Mirlet:
        return housing();
    case MirletLongCap:
        return capPicture(true);
    case MirletSmallCaps:
        return capPicture(false);
    default:
        return {};
    }
}

} // namespace KeypadBitmaps
