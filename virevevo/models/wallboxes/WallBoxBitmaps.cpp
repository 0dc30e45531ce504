/*
 * Draws the wall boxes' pictures from one fixed table, whose rows pair a picture id with cap
 * places, marks and a cap shape. Registration hands over a drawing function for each row, and the
 * same rows answer where a picture's areas stand, so the drawn caps and the places given out
 * agree. A picture is built from the plate and screws, then the caps and indicator strips, then
 * the mode's legend.
 */
#include "virevevo/models/wallboxes/WallBoxBitmaps.h"

#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace WallBoxBitmaps {

namespace {

constexpr int UnitsPerPixel = 10;

// Areas 3 and 4 share their places with 5 and 6, the other mode's set. The second entry is 100
// high and is therefore drawn as a strip.
constexpr CapPlace Dornix1Places[] = {{600, 1100},  {1250, 1350}, {1550, 2150},
                                      {2400, 3000}, {1550, 2150}, {2400, 3000}};
constexpr CapPlace Dornix21Places[] = {{600, 1200}, {1450, 2050}, {600, 1200}, {1450, 2050}, {2300, 2400}};
constexpr CapPlace Dornix23Places[] = {{700, 1500}, {700, 1500}, {1800, 1900}};
constexpr CapPlace Dornix17Places[] = {{500, 950},   {1150, 1600}, {1800, 2250}, {500, 950},
                                       {1150, 1600}, {1800, 2250}, {2500, 2600}};
constexpr CapPlace Dornix25Places[] = {{500, 1000}, {1250, 1750}, {2000, 2500}, {2800, 2900}};
constexpr CapPlace OneModePlaces[] = {{700, 1400}, {1650, 2350}, {2650, 2750}};

enum class Marks {
    // The caps as they are.
    None,
    // A raise and lower arrow pair on each cap, the legend "ADJUST".
    Adjust,
    // A preset dot on each cap, the legend "PRESET".
    Preset,
    // Outlines for paper.
    Print,
};

enum class CapShape { Square, Round };

struct WallBoxPicture
{
    int id;
    // Views one of the constant arrays above, which last as long as the program, so the span can
    // be handed out freely.
    std::span<const CapPlace> places;
    Marks marks;
    CapShape shape = CapShape::Square;
};

const std::array<WallBoxPicture, 18> &pictures()
{
    // Built once and kept at a fixed address, which registerAll() relies on: its drawing functions
    // hold references to these rows.
    static const std::array<WallBoxPicture, 18> all{{
        {Print, {}, Marks::Print},
        {Dornix7, OneModePlaces, Marks::None, CapShape::Round},
        {Dornix10, OneModePlaces, Marks::None, CapShape::Round},
        {Dornix8, OneModePlaces, Marks::None},
        {Dornix1Adjust, Dornix1Places, Marks::Adjust},
        {Dornix1Preset, Dornix1Places, Marks::Preset},
        {Dornix17Adjust, Dornix17Places, Marks::Adjust},
        {Dornix17Preset, Dornix17Places, Marks::Preset},
        {Dornix18Adjust, Dornix21Places, Marks::Adjust, CapShape::Round},
        {Dornix18Preset, Dornix21Places, Marks::Preset, CapShape::Round},
        {Dornix23Adjust, Dornix23Places, Marks::Adjust},
        {Dornix23Preset, Dornix23Places, Marks::Preset},
        {Dornix21Adjust, Dornix21Places, Marks::Adjust},
        {Dornix21Preset, Dornix21Places, Marks::Preset},
        {Dornix21Print, Dornix21Places, Marks::Print},
        {Dornix25, Dornix25Places, Marks::None},
        {Dornix27Adjust, Dornix23Places, Marks::Adjust, CapShape::Round},
        {Dornix27Preset, Dornix23Places, Marks::Preset, CapShape::Round},
    }};
    return all;
}

QRectF pixels(int top, int bottom)
{
    // The divisions are between whole numbers and lose nothing while the places are multiples of
    // ten: 600 to 1100 gives a rectangle at 45, 60, which is 185 wide and 50 high.
    return QRectF(CapLeft / UnitsPerPixel, top / UnitsPerPixel, (CapRight - CapLeft) / UnitsPerPixel,
                  (bottom - top) / UnitsPerPixel);
}

void drawArrowPair(QPainter &p, const QRectF &cap)
{
    // On a cap from 60 to 110 with its right edge at 230, the arrows stand at x 216, the upper
    // from 76 to 82 and the lower from 88 to 94.
    const qreal x = cap.right() - 14;
    const qreal middle = cap.center().y();
    QPainterPath up;
    up.moveTo(x, middle - 9);
    up.lineTo(x + 5, middle - 3);
    up.lineTo(x - 5, middle - 3);
    up.closeSubpath();
    QPainterPath down;
    down.moveTo(x, middle + 9);
    down.lineTo(x + 5, middle + 3);
    down.lineTo(x - 5, middle + 3);
    down.closeSubpath();
    p.fillPath(up, Qt::black);
    p.fillPath(down, Qt::black);
}

void drawCap(QPainter &p, const CapPlace &place, const WallBoxPicture &w)
{
    const QRectF cap = pixels(place.top, place.bottom);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // Height alone tells a strip from a cap: 1250 to 1350 is just 100 and a strip, 600 to 1100 is
    // a cap. A strip returns early and so gets no arrows or dot.
    if (place.bottom - place.top <= StripHeight) {
        // The indicator strip: a slot with its ten level marks.
        p.drawRect(cap);
        for (int i = 1; i < 10; ++i) {
            const qreal x = cap.left() + cap.width() * i / 10;
            p.drawLine(QPointF(x, cap.bottom() + 2), QPointF(x, cap.bottom() + 4));
        }
        return;
    }
    const qreal corner = w.shape == CapShape::Round ? 8 : 3;
    // The frame lies 3 pixels outside the area, so it surrounds the area instead of cutting into
    // it.
    p.drawRoundedRect(cap.adjusted(-3, -3, 3, 3), corner, corner);
    if (w.marks == Marks::Adjust)
        drawArrowPair(p, cap);
    else if (w.marks == Marks::Preset)
        p.drawEllipse(QPointF(cap.right() - 14, cap.center().y()), 4, 4);
}

QImage drawPicture(const WallBoxPicture &w)
{
    QImage image(PlateWidth / UnitsPerPixel, PlateHeight / UnitsPerPixel, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Straight lines only: the picture is keyed on its pure white and, inverted, on its
    // pure black, so it has no grey edges.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    // The margin keeps the two-pixel pen inside the image: 275 by 450 pixels give a frame from 2
    // to 272 across and 2 to 447 down.
    const QRectF plate = QRectF(image.rect()).adjusted(2, 2, -3, -3);
    p.drawRect(plate);
    // The two screws.
    p.setPen(QPen(Qt::black, 1));
    for (const qreal y : {plate.top() + 25, plate.bottom() - 25})
        p.drawEllipse(QPointF(plate.center().x(), y), 5, 5);
    // Places shared by two sets are drawn twice, which changes no pixel, as the lines are opaque
    // and fall on themselves.
    for (const CapPlace &place : w.places)
        drawCap(p, place, w);
    if (w.marks == Marks::Adjust || w.marks == Marks::Preset) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        font.setBold(true);
        // Smoothed letters would bring in grey pixels, which the colour key would not leave out.
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        // The legend's row, 320 to 340, lies below the lowest cap of the two-mode boxes, whose
        // frame ends at 303.
        p.drawText(QRectF(0, 320, image.width(), 20), Qt::AlignCenter,
                   w.marks == Marks::Adjust ? QStringLiteral("ADJUST") : QStringLiteral("PRESET"));
    }
    return image;
}

} // namespace

std::span<const CapPlace> capPlaces(int picture)
{
    for (const WallBoxPicture &w : pictures()) {
        if (w.id == picture)
            return w.places;
    }
    return {};
}

void registerAll()
{
    for (const WallBoxPicture &w : pictures())
        ProgramBitmaps::registerBitmap(w.id, [&w] { return drawPicture(w); });
}

} // namespace WallBoxBitmaps
