#include "virevevo/models/kippel/RadovaBitmaps.h"

#include "virevevo/models/kippel/KippelTraits.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QPainter>

#include <array>

namespace RadovaBitmaps {

namespace {

// A grid of equal caps in layout units measured down from the panel's top left corner;
// the sample device database places the keypads' areas on the same grids
// (data/device/kippel.sql).
struct CapGrid
{
    int count;
    int columns;
    int left;
    int top;
    int width;
    int height;
    int pitchX;
    int pitchY;
};

struct WallPicture
{
    int id;
    int width;
    int height;
    QColor plate;
    // Drawn caps; an invalid colour leaves them as white holes.
    QColor cap;
    CapGrid grid;
};

constexpr int UnitsPerPixel = 10;
constexpr CapGrid TenCaps{10, 2, 400, 500, 850, 550, 1100, 750};

const std::array<WallPicture, 5> &pictures()
{
    static const std::array<WallPicture, 5> all{{
        {RadovaTable::Radova1Picture, 2750, 4500, QColor(236, 232, 220), QColor(214, 214, 206), TenCaps},
        {RadovaTable::Radova2Picture, 2750, 4500, QColor(40, 40, 44), QColor(), {12, 2, 400, 450, 850, 450, 1100, 640}},
        {RadovaTable::Radova3Picture, 2750, 4500, QColor(52, 52, 56), QColor(), TenCaps},
        {RadovaTable::Radova4Picture, 2750, 4500, QColor(222, 206, 178), QColor(), TenCaps},
        {RadovaTable::Radova5Picture, 2750, 3200, QColor(36, 36, 40), QColor(), {9, 3, 300, 600, 550, 450, 800, 800}},
    }};
    return all;
}

QImage drawPicture(const WallPicture &w)
{
    QImage image(w.width / UnitsPerPixel, w.height / UnitsPerPixel, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(w.plate.darker(160), 2));
    p.setBrush(w.plate);
    p.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 12, 12);
    // The caps exact, so that a hole stays pure white where the drawing keys on it.
    p.setRenderHint(QPainter::Antialiasing, false);
    const CapGrid &g = w.grid;
    for (int i = 0; i < g.count; ++i) {
        const int x = g.left + (i % g.columns) * g.pitchX;
        const int y = g.top + (i / g.columns) * g.pitchY;
        const QRect cap(x / UnitsPerPixel, y / UnitsPerPixel, g.width / UnitsPerPixel, g.height / UnitsPerPixel);
        p.fillRect(cap.adjusted(-2, -2, 2, 2), w.plate.darker(140));
        p.fillRect(cap, w.cap.isValid() ? w.cap : QColor(Qt::white));
    }
    return image;
}

} // namespace

QImage draw(int id)
{
    for (const WallPicture &w : pictures()) {
        if (w.id == id)
            return drawPicture(w);
    }
    return {};
}

void registerAll()
{
    for (const WallPicture &w : pictures())
        ProgramBitmaps::registerBitmap(w.id, [id = w.id] { return draw(id); });
}

} // namespace RadovaBitmaps
