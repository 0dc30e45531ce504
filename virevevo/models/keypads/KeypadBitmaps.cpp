/*
 * Paints the fixed keypads' pictures from a table of sizes and colours and from the shared cap
 * grids. registerAll registers a drawing function for each id; when called for a table id, it goes
 * through draw, which finds the row and paints housing, window and caps in that order. The
 * combining keypad has no row, so its ids go to drawCombining.
 */
#include "virevevo/models/keypads/KeypadBitmaps.h"

#include "virevevo/models/keypads/KeypadCapGrids.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QPainter>

#include <vector>

namespace KeypadBitmaps {

namespace {

enum class Caps {
    // Pure white, left out when the picture is painted over the caps.
    Holes,
    // Drawn in the picture's cap colour.
    Drawn,
    // Black outlines on white, for paper.
    Outlined,
};

struct KeypadPicture
{
    int id;
    int width;
    int height;
    QColor housing;
    // Read only for Drawn caps.
    QColor cap;
    Caps caps;
    // A window of pure red above the keys, in layout units; empty for none.
    QRect window;
};

constexpr int UnitsPerPixel = 10;

const std::vector<KeypadPicture> &pictures()
{
    static const QColor noCap;
    static const QRect zolvarWindow(400, 250, 800, 200);
    // Each id here also needs an entry in AllPictureGrids; without one CapGrids returns an empty
    // span and the housing is painted without caps.
    static const std::vector<KeypadPicture> all{
        {Bexol1, 1750, 4500, QColor(44, 44, 48), noCap, Caps::Holes, {}},
        {Bexol2, 1750, 2500, QColor(222, 206, 178), noCap, Caps::Holes, {}},
        {Bexol3, 1750, 3250, QColor(128, 132, 136), noCap, Caps::Holes, {}},
        {Bexol12, 1750, 4500, QColor(110, 84, 58), noCap, Caps::Holes, {}},
        {Oppal1, 4100, 3300, QColor(236, 230, 214), noCap, Caps::Holes, {}},
        {Orbix, 2950, 4100, QColor(52, 60, 72), QColor(200, 200, 196), Caps::Drawn, {}},
        {OrbixPrint, 2950, 4100, QColor(Qt::white), QColor(Qt::white), Caps::Outlined, {}},
        {Zolvar1, 1600, 3600, QColor(60, 60, 64), QColor(190, 190, 190), Caps::Drawn, zolvarWindow},
        {Zolvar1White, 1600, 3600, QColor(238, 238, 236), QColor(210, 210, 210), Caps::Drawn, zolvarWindow},
    };
    return all;
}

QRect pixels(int left, int top, int width, int height)
{
    // Each value is cut to whole pixels on its own, so 259 units give 25; multiples of ten keep
    // the caps exact.
    return QRect(left / UnitsPerPixel, top / UnitsPerPixel, width / UnitsPerPixel, height / UnitsPerPixel);
}

QImage drawPicture(const KeypadPicture &k)
{
    QImage image(k.width / UnitsPerPixel, k.height / UnitsPerPixel, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels. This white also remains outside the housing's
    // rounded corners.
    image.fill(Qt::white);
    QPainter p(&image);
    const QColor edge = k.caps == Caps::Outlined ? QColor(Qt::black) : k.housing.darker(160);

    // The housing, antialiased; the caps and the window exact, so that their colours
    // stay pure where the drawing keys on them.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 2));
    p.setBrush(k.housing);
    // Moved in by one pixel, so that the edge, two pixels wide, is not cut off at the image's
    // border.
    p.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 10, 10);
    // The brush stays off from here on, so the Outlined caps below keep the housing's colour
    // inside.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(k.caps == Caps::Outlined ? edge : k.housing.lighter(120), 1));
    p.drawRoundedRect(QRectF(image.rect()).adjusted(6, 6, -6, -6), 7, 7);
    p.setRenderHint(QPainter::Antialiasing, false);

    if (!k.window.isEmpty())
        p.fillRect(pixels(k.window.left(), k.window.top(), k.window.width(), k.window.height()), QColor(255, 0, 0));
    for (const CapGrid &g : CapGrids(k.id)) {
        for (int row = 0; row < g.rows; ++row) {
            for (int column = 0; column < g.columns; ++column) {
                // BEXOL-3's second grid starts at 1750, so its row 1 lies at 1750 + 650 = 2400
                // units, which is pixel 240.
                const QRect cap = pixels(g.left + column * g.pitchX, g.top + row * g.pitchY, g.width, g.height);
                switch (k.caps) {
                case Caps::Holes:
                    // A shadow ring around the opening, then the opening itself.
                    p.fillRect(cap.adjusted(-2, -2, 2, 2), k.housing.darker(140));
                    p.fillRect(cap, Qt::white);
                    break;
                case Caps::Drawn:
                    p.fillRect(cap.adjusted(-1, -1, 1, 1), k.housing.darker(150));
                    p.fillRect(cap, k.cap);
                    break;
                case Caps::Outlined:
                    p.setPen(QPen(Qt::black, 1));
                    // A pen one pixel wide paints one pixel more than the rectangle's width and
                    // height; taking one off keeps a cap of 500 units at 50 pixels.
                    p.drawRect(cap.adjusted(0, 0, -1, -1));
                    break;
                }
            }
        }
    }
    return image;
}

} // namespace

QImage draw(int id)
{
    for (const KeypadPicture &k : pictures()) {
        if (k.id == id)
            return drawPicture(k);
    }
    // Reached by ids without a table row; an unknown one gives a null image.
    return drawCombining(id);
}

void registerAll()
{
    for (const KeypadPicture &k : pictures())
        ProgramBitmaps::registerBitmap(k.id, [id = k.id] { return draw(id); });
    // These ids must match the cases in drawCombining, or the registered function returns a null
    // image.
    for (const int id : {Mirlet, MirletLongCap, MirletSmallCaps})
        ProgramBitmaps::registerBitmap(id, [id] { return drawCombining(id); });
}

} // namespace KeypadBitmaps
