/*
 * Paints the keypad's housing pictures from a small table of ids and colours. registerAll gives
 * the program's bitmaps one callback per table row; nothing is painted until a callback runs draw,
 * which looks up the row and builds a new image from it.
 */
#include "virevevo/models/bexol10/Bexol10Bitmaps.h"

#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QPainter>

#include <array>

namespace Bexol10Bitmaps {

namespace {

struct KeypadPicture
{
    int id;
    QColor housing;
};

const std::array<KeypadPicture, 3> pictures{{
    {Black, QColor(36, 36, 40)},
    {Almond, QColor(222, 206, 178)},
    {Silver, QColor(184, 186, 190)},
}};

// The panel and its two columns in layout units, measured down from the top left
// corner; the sample device database places the caps inside the columns.
constexpr int Width = 2750;
constexpr int Height = 4500;
constexpr int ColumnTop = 400;
constexpr int ColumnHeight = 3600;
constexpr int ColumnWidth = 1050;
constexpr std::array<int, 2> ColumnLefts{250, 1450};
// The 2750 by 4500 panel becomes 275 by 450 pixels, with the left recess at x 25, y 40.
constexpr int UnitsPerPixel = 10;

QImage drawPicture(const KeypadPicture &k)
{
    QImage image(Width / UnitsPerPixel, Height / UnitsPerPixel, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(k.housing.darker(160), 2));
    p.setBrush(k.housing);
    p.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 12, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(k.housing.lighter(120), 1));
    p.drawRoundedRect(QRectF(image.rect()).adjusted(6, 6, -6, -6), 8, 8);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const int left : ColumnLefts) {
        const QRect column(left / UnitsPerPixel, ColumnTop / UnitsPerPixel, ColumnWidth / UnitsPerPixel,
                           ColumnHeight / UnitsPerPixel);
        // The larger, darker rectangle goes first; the column painted over it leaves a two-pixel
        // rim.
        p.fillRect(column.adjusted(-2, -2, 2, 2), k.housing.darker(140));
        p.fillRect(column, k.housing.darker(115));
    }
    return image;
}

} // namespace

QImage draw(int id)
{
    for (const KeypadPicture &k : pictures) {
        if (k.id == id)
            return drawPicture(k);
    }
    return {};
}

void registerAll()
{
    // The id is captured by value because the callback may outlive the loop variable.
    for (const KeypadPicture &k : pictures)
        ProgramBitmaps::registerBitmap(k.id, [id = k.id] { return draw(id); });
}

} // namespace Bexol10Bitmaps
