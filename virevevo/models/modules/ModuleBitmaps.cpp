/*
 * Paints the module family's pictures in code and offers them to the program by id. A static table
 * gives each picture its size, style, colours and cap grids; draw() finds the row for an id, and
 * drawPicture() paints the housing or screen lines first, then the caps and text areas on top.
 * Sizes and grids are in layout units and are divided by UnitsPerPixel on the way to pixels.
 */
#include "virevevo/models/modules/ModuleBitmaps.h"

#include "virevevo/models/modules/ModuleCapGrids.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QPainter>

#include <vector>

namespace ModuleBitmaps {

namespace {

constexpr int UnitsPerPixel = 10;

enum class Style {
    // The housing with its caps, painted over the whole panel.
    Faceplate,
    // Black outlines on white, for paper.
    Outlined,
    // Black lines on white: the drawing leaves the white out.
    Lines,
};

struct ModulePicture
{
    int id;
    int width;
    int height;
    Style style;
    QColor housing;
    QColor cap;
    std::span<const ModuleCapGrid> caps;
    std::span<const ModuleCapGrid> texts;
};

// The table is built on the first call and then shared. Its spans only point at the constexpr
// arrays in ModuleCapGrids, which live as long as the program. The four Pellan1 rows use the same
// grids, so caps and texts fall in the same places on screen and in print.
const std::vector<ModulePicture> &pictures()
{
    namespace G = ModuleCapGrids;
    static const std::vector<ModulePicture> all{
        {Tobrin2, 1800, 6000, Style::Faceplate, QColor(38, 40, 46), QColor(150, 154, 160), G::Tobrin2, {}},
        {Tobrin1, 1800, 4500, Style::Faceplate, QColor(58, 52, 48), QColor(214, 206, 190), G::Tobrin1, {}},
        {Lorvex5, 3000, 2500, Style::Faceplate, QColor(70, 74, 80), QColor(186, 190, 196), G::Lorvex5, {}},
        {Lorvex12, 2700, 4000, Style::Lines, QColor(Qt::white), QColor(Qt::white), G::Lorvex12, {}},
        {Pellan1, 2400, 4600, Style::Faceplate, QColor(236, 232, 222), QColor(250, 250, 246), G::Pellan1Caps,
         G::Pellan1Texts},
        {Pellan1Other, 2400, 4600, Style::Faceplate, QColor(52, 54, 58), QColor(200, 200, 204), G::Pellan1Caps,
         G::Pellan1Texts},
        {Pellan1Print, 2400, 4600, Style::Outlined, QColor(Qt::white), QColor(Qt::white), G::Pellan1Caps,
         G::Pellan1Texts},
        {Pellan1PrintOther, 2400, 4600, Style::Outlined, QColor(Qt::white), QColor(Qt::white), G::Pellan1Caps,
         G::Pellan1Texts},
    };
    return all;
}

// Calls each once per cell, row by row, with the cell in pixels. For Tobrin2, row 0 and column 1
// start at x = (250 + 700) / 10 = 95, y = 80 and measure 60 by 35.
template <class Each>
void forEachCell(std::span<const ModuleCapGrid> grids, Each each)
{
    for (const ModuleCapGrid &g : grids) {
        for (int row = 0; row < g.rows; ++row) {
            for (int column = 0; column < g.columns; ++column)
                each(QRectF((g.left + column * g.pitchX) / double(UnitsPerPixel),
                            (g.top + row * g.pitchY) / double(UnitsPerPixel), g.width / double(UnitsPerPixel),
                            g.height / double(UnitsPerPixel)));
        }
    }
}

QImage drawPicture(const ModulePicture &m)
{
    QImage image(m.width / UnitsPerPixel, m.height / UnitsPerPixel, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const bool dark = m.style == Style::Faceplate && m.housing.lightness() < 128;
    // A darker() factor below 100 lightens, so a dark housing gets an edge brighter than itself
    // and a light one a deeper edge; either way the edge stands out.
    const QColor edge = m.style == Style::Faceplate ? m.housing.darker(dark ? 60 : 160) : QColor(Qt::black);
    const QRectF body = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    p.setRenderHint(QPainter::Antialiasing, m.style != Style::Lines);

    if (m.style == Style::Lines) {
        // The screen's frame around the touch zones, the mode key's slot below it. Exact
        // pixels, so that the white left out stays pure.
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRectF(15, 35, image.width() - 30, 300));
        // The slot spans x 60 to 210 and y 345 to 385, which leaves a margin around the mode
        // button that PanelLorvex12.cpp places at 70 to 200 by 355 to 380.
        p.drawRect(QRectF(60, 345, image.width() - 120, 40));
    } else {
        p.setPen(QPen(edge, 2));
        p.setBrush(m.housing);
        p.drawRoundedRect(body, 14, 14);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(m.style == Style::Outlined ? edge : m.housing.lighter(dark ? 170 : 110), 1));
        p.drawRoundedRect(body.adjusted(7, 7, -7, -7), 10, 10);
    }
    p.setPen(QPen(m.style == Style::Faceplate ? m.housing.darker(dark ? 80 : 140) : QColor(Qt::black), 1));
    // In the Lines style the white fill is left out with the background, so only the outlines of
    // the zones remain.
    p.setBrush(m.style == Style::Faceplate ? m.cap : QColor(Qt::white));
    forEachCell(m.caps, [&](const QRectF &cap) { p.drawRoundedRect(cap, 4, 4); });
    p.setBrush(Qt::NoBrush);
    forEachCell(m.texts, [&](const QRectF &text) { p.drawRect(text); });
    return image;
}

} // namespace

QImage draw(int id)
{
    for (const ModulePicture &m : pictures()) {
        if (m.id == id)
            return drawPicture(m);
    }
    return {};
}

void registerAll()
{
    for (const ModulePicture &m : pictures())
        ProgramBitmaps::registerBitmap(m.id, [id = m.id] { return draw(id); });
}

} // namespace ModuleBitmaps
