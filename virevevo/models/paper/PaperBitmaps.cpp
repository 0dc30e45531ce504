#include "virevevo/models/paper/PaperBitmaps.h"

#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QPainter>

#include <vector>

namespace PaperBitmaps {

namespace {

constexpr int UnitsPerPixel = 10;

// The insert's label cells: a grid of equal cells, in layout units measured down from
// the panel's top left corner.
struct CellGrid
{
    int columns;
    int rows;
    int left;
    int top;
    int width;
    int height;
    int pitchX;
    int pitchY;
};

struct PaperPicture
{
    int id;
    int width;
    int height;
    // The band around the paper: the bezel seen through the insert's frame.
    QColor frame;
    CellGrid cells;
};

const std::vector<PaperPicture> &pictures()
{
    static const std::vector<PaperPicture> all{
        {Grid4X2, 2000, 3000, QColor(Qt::white), {2, 3, 250, 400, 650, 600, 850, 800}},
        {Grid5X1, 1750, 4500, QColor(Qt::white), {1, 6, 250, 400, 1250, 500, 0, 650}},
        {Grid7X2, 2750, 3000, QColor(Qt::white), {3, 3, 250, 400, 650, 600, 800, 800}},
        {Grid8X8, 2750, 7500, QColor(Qt::white), {2, 8, 300, 500, 950, 600, 1200, 850}},
        {Sopel1, 2000, 3000, QColor(236, 232, 224), {2, 3, 250, 400, 650, 600, 850, 800}},
        {Sopel, 2000, 5500, QColor(236, 232, 224), {2, 6, 250, 400, 650, 600, 850, 800}},
        {Lumova1, 1750, 4500, QColor(226, 226, 226), {1, 6, 250, 400, 1250, 500, 0, 650}},
        {Tarnel1White, 2750, 4500, QColor(Qt::white), {3, 7, 250, 400, 650, 450, 800, 560}},
        {Tarnel1Black, 2750, 4500, QColor(40, 40, 40), {3, 7, 250, 400, 650, 450, 800, 560}},
        // The group-title inserts: each cell is a button, whose upper half a title takes.
        {Niskel1, 4000, 3000, QColor(Qt::white), {4, 3, 250, 400, 800, 600, 900, 850}},
        {Niskel2, 4000, 2200, QColor(Qt::white), {4, 2, 250, 400, 800, 600, 900, 850}},
        {Niskel4, 2200, 3000, QColor(Qt::white), {2, 3, 250, 400, 800, 600, 900, 850}},
        {Veltor, 4000, 3000, QColor(236, 232, 224), {4, 3, 250, 400, 800, 600, 900, 850}},
        {Hulvan6, 2950, 3000, QColor(Qt::white), {3, 3, 250, 400, 800, 600, 900, 850}},
        {Ivrel1, 2000, 3000, QColor(236, 232, 224), {2, 3, 250, 400, 650, 600, 850, 800}},
        {Hulvan7, 2750, 4500, QColor(Qt::white), {3, 5, 250, 400, 650, 600, 800, 800}},
        {Lumova6, 4100, 3300, QColor(226, 226, 226), {8, 4, 250, 400, 400, 500, 450, 700}},
        {Lumova5, 4100, 2600, QColor(226, 226, 226), {8, 3, 250, 400, 400, 500, 450, 700}},
        {Lumova4, 4100, 1900, QColor(226, 226, 226), {8, 2, 250, 400, 400, 500, 450, 700}},
        {Lumova2, 2300, 3300, QColor(226, 226, 226), {4, 4, 250, 400, 400, 500, 450, 700}},
        {Lumova3, 2300, 2600, QColor(226, 226, 226), {4, 3, 250, 400, 400, 500, 450, 700}},
    };
    return all;
}

QRect pixels(int left, int top, int width, int height)
{
    return QRect(left / UnitsPerPixel, top / UnitsPerPixel, width / UnitsPerPixel, height / UnitsPerPixel);
}

QImage drawPicture(const PaperPicture &p)
{
    QImage image(p.width / UnitsPerPixel, p.height / UnitsPerPixel, QImage::Format_RGB32);
    image.fill(p.frame);
    QPainter painter(&image);
    // The paper inside the frame band, then the edge of the whole insert: a black line
    // on the picture's outermost pixels, so that its printed size can be measured.
    painter.fillRect(image.rect().adjusted(8, 8, -8, -8), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    const CellGrid &g = p.cells;
    for (int row = 0; row < g.rows; ++row) {
        for (int column = 0; column < g.columns; ++column)
            painter.drawRect(pixels(g.left + column * g.pitchX, g.top + row * g.pitchY, g.width, g.height)
                                 .adjusted(0, 0, -1, -1));
    }
    return image;
}

} // namespace

void registerAll()
{
    for (const PaperPicture &p : pictures())
        ProgramBitmaps::registerBitmap(p.id, [&p] { return drawPicture(p); });
}

} // namespace PaperBitmaps
