/*
 * Paints the touch panels' pictures from tables of geometry and colour, and registers a drawing
 * function for each picture's id. registerAll walks the rows of pictures(), each of which joins a
 * shared bezel, a colour and a style. When a registered function runs, drawPicture paints the
 * bezel, then the screen, then the openings, at a tenth of the layout size. The tables are built
 * on first use and referred to from then on, so their rows must stay in place.
 */
#include "virevevo/models/touch/TouchBitmaps.h"

#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QPainter>

#include <vector>

namespace TouchBitmaps {

namespace {

// A column or row of equal openings, in layout units measured down from the panel's top
// left corner. The sample device database places the models' areas on the same grids
// (data/device/touch.sql).
struct Grid
{
    int count;
    int left;
    int top;
    int width;
    int height;
    // The pitch runs from the start of one opening to the start of the next, not across the gap: a
    // height of 280 with a pitch of 350 leaves 70 between them. A pitchX of 0 makes a column.
    int pitchX;
    int pitchY;
};

struct Bezel
{
    int width;
    int height;
    // The screen, in the same units; empty for none.
    QRect screen;
    std::vector<Grid> openings;
};

const Bezel &quavinBezel()
{
    // Two mirrored columns of eight, both 250 units from their side edge. The tops run from 600 to
    // 3050, so the last opening ends at 3330 of 4300.
    static const Bezel b{6000, 4300, QRect(1800, 600, 2400, 2700),
                         {{8, 250, 600, 400, 280, 0, 350}, {8, 5350, 600, 400, 280, 0, 350}}};
    return b;
}

const Bezel &merinBezel()
{
    // One column left of the screen: it ends at 1500 and the screen starts at 1800. The tops run
    // from 400 to 2600.
    static const Bezel b{4200, 3300, QRect(1800, 400, 2100, 2500), {{5, 300, 400, 1200, 400, 0, 550}}};
    return b;
}

const Bezel &realSizeBezel()
{
    // The empty rectangle makes drawPicture leave out the screen. The two columns of ten stand 200
    // units apart, and the last openings end at 5800 of 6000.
    static const Bezel b{3500, 6000, QRect(), {{10, 300, 400, 1350, 450, 0, 550}, {10, 1850, 400, 1350, 450, 0, 550}}};
    return b;
}

const Bezel &voskarBezel()
{
    // Columns of five on both sides of the screen, 400 units from the edges; the tops run from
    // 1000 to 3800.
    static const Bezel b{8750, 5500, QRect(2000, 1000, 4750, 3500),
                         {{5, 400, 1000, 1200, 500, 0, 700}, {5, 7150, 1000, 1200, 500, 0, 700}}};
    return b;
}

// Read by drawOpening for the openings; drawPicture also tests for Print, to choose a black edge
// and a plain white screen.
enum class Style {
    // Openings of pure white, left out when the picture is painted over the caps.
    Openings,
    // The buttons drawn in a light grey of their own.
    Buttons,
    // Black outlines on white, for paper.
    Print,
};

struct TouchPicture
{
    int id;
    // A reference to one of the static bezels above, which last as long as the program. Whatever
    // is named here must outlive the table.
    const Bezel &bezel;
    QColor colour;
    Style style;
};

// A bezel of 6000 by 4300 units becomes a picture of 600 by 430 pixels.
constexpr int UnitsPerPixel = 10;

const std::vector<TouchPicture> &pictures()
{
    const QColor black(40, 40, 44);
    const QColor almond(222, 206, 178);
    const QColor white(240, 240, 238);
    const QColor silver(192, 194, 198);
    const QColor paper(Qt::white);
    // Static because the functions handed over by registerAll keep referring to the rows; a table
    // made anew at each call would leave them dangling.
    static const std::vector<TouchPicture> all{
        {Quavin3, quavinBezel(), black, Style::Openings},
        {Quavin3Print, quavinBezel(), paper, Style::Print},
        {Merin1, quavinBezel(), white, Style::Openings},
        {Merin1Print, quavinBezel(), paper, Style::Print},
        {Bexol9, quavinBezel(), QColor(128, 132, 136), Style::Openings},
        {Bexol9Print, quavinBezel(), paper, Style::Print},
        {Merin11Almond, quavinBezel(), almond, Style::Openings},
        {Merin11Black, quavinBezel(), black, Style::Openings},
        {Merin11Other, quavinBezel(), QColor(160, 160, 160), Style::Openings},
        {Merin11Brick, quavinBezel(), QColor(150, 70, 55), Style::Openings},
        {Merin11Butter, quavinBezel(), QColor(240, 222, 150), Style::Openings},
        {Merin11Cream, quavinBezel(), QColor(238, 230, 200), Style::Openings},
        {Merin11Mustard, quavinBezel(), QColor(200, 160, 40), Style::Openings},
        {Merin11Olive, quavinBezel(), QColor(110, 110, 60), Style::Openings},
        {Merin11Smoke, quavinBezel(), QColor(100, 100, 105), Style::Openings},
        {Merin11Stone, quavinBezel(), QColor(170, 165, 150), Style::Openings},
        {Merin11Wheat, quavinBezel(), QColor(220, 200, 150), Style::Openings},
        {Merin11Wine, quavinBezel(), QColor(110, 30, 45), Style::Openings},
        {Merin3, merinBezel(), black, Style::Openings},
        {Merin3Laser, merinBezel(), paper, Style::Print},
        {Merin3Print, merinBezel(), paper, Style::Print},
        {Merin4, merinBezel(), almond, Style::Openings},
        {Merin5, merinBezel(), white, Style::Openings},
        {Merin12Almond, realSizeBezel(), almond, Style::Openings},
        {Merin12Black, realSizeBezel(), black, Style::Openings},
        {Merin12Other, realSizeBezel(), paper, Style::Print},
        {Merin12WhiteNB, realSizeBezel(), white, Style::Buttons},
        {Merin12AlmondNB, realSizeBezel(), almond, Style::Buttons},
        {Merin12BlackNB, realSizeBezel(), black, Style::Buttons},
        {Lorvex6WhiteNB, realSizeBezel(), white, Style::Buttons},
        {Lorvex6Almond, realSizeBezel(), almond, Style::Openings},
        {Lorvex6Black, realSizeBezel(), black, Style::Openings},
        {Lorvex6Other, realSizeBezel(), paper, Style::Print},
        {Lorvex6AlmondNB, realSizeBezel(), almond, Style::Buttons},
        {Lorvex6BlackNB, realSizeBezel(), black, Style::Buttons},
        {Voskar1, voskarBezel(), black, Style::Buttons},
        {Voskar1Print, voskarBezel(), paper, Style::Print},
        {Voskar1Silver17, voskarBezel(), silver, Style::Buttons},
        {Voskar1Silver, voskarBezel(), silver.darker(110), Style::Buttons},
        {Voskar1Other17, voskarBezel(), black.lighter(130), Style::Buttons},
    };
    return all;
}

QRect pixels(const QRect &layout)
{
    // Whole-number division: the sizes in the tables are multiples of ten and come out exact,
    // while others would lose their remainder.
    return QRect(layout.left() / UnitsPerPixel, layout.top() / UnitsPerPixel, layout.width() / UnitsPerPixel,
                 layout.height() / UnitsPerPixel);
}

void drawOpening(QPainter &p, const QRect &opening, const TouchPicture &t)
{
    switch (t.style) {
    case Style::Openings:
        // A shadow ring around the opening, then the opening itself.
        p.fillRect(opening.adjusted(-2, -2, 2, 2), t.colour.darker(140));
        // Painted after the ring, which reaches two pixels further on each side and would
        // otherwise cover it: an opening of 40 by 28 has a ring of 44 by 32.
        p.fillRect(opening, Qt::white);
        break;
    case Style::Buttons:
        p.fillRect(opening.adjusted(-1, -1, 1, 1), t.colour.darker(150));
        // The same grey whatever the bezel's colour, and not pure white, so a button is not taken
        // for an opening.
        p.fillRect(opening, QColor(214, 214, 210));
        break;
    case Style::Print:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // Qt's one-pixel outline covers one pixel more than the rectangle's width and height.
        // Taking one off keeps it within the opening: 39 plus 1 gives the 40 pixels wanted.
        p.drawRect(opening.adjusted(0, 0, -1, -1));
        break;
    }
}

QImage drawPicture(const TouchPicture &t)
{
    const Bezel &b = t.bezel;
    QImage image(b.width / UnitsPerPixel, b.height / UnitsPerPixel, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const bool print = t.style == Style::Print;
    const QColor edge = print ? QColor(Qt::black) : t.colour.darker(160);

    // The bezel, antialiased; the openings exact, so that their white stays pure where
    // the drawing keys on it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 2));
    p.setBrush(t.colour);
    // Moved in by one pixel, half the pen, so that the whole edge fits into the image. The corners
    // outside the rounding keep the white of the fill.
    p.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 12, 12);
    if (!b.screen.isEmpty()) {
        const QRectF screen = pixels(b.screen);
        p.setPen(QPen(edge, 1));
        p.setBrush(print ? QColor(Qt::white) : QColor(28, 34, 46));
        p.drawRoundedRect(screen, 4, 4);
        // On screen a lighter field, six pixels in from the edge, is laid over the dark one; on
        // paper the outline stays empty.
        if (!print) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(44, 56, 76));
            p.drawRoundedRect(screen.adjusted(6, 6, -6, -6), 3, 3);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    for (const Grid &g : b.openings) {
        // For a top of 600 and a pitch of 350, the second opening starts at 950 units, which is
        // pixel 95.
        for (int i = 0; i < g.count; ++i)
            drawOpening(p, pixels(QRect(g.left + i * g.pitchX, g.top + i * g.pitchY, g.width, g.height)), t);
    }
    return image;
}

} // namespace

void registerAll()
{
    // The capture refers to the table's row, not to a copy of it, so it stays valid after the
    // loop. What is handed over is a function, so no picture is painted by this line itself.
    for (const TouchPicture &picture : pictures())
        ProgramBitmaps::registerBitmap(picture.id, [&picture] { return drawPicture(picture); });
}

} // namespace TouchBitmaps
