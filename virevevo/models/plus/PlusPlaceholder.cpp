#include "virevevo/models/plus/PanelVirevevoPlus.h"

#include "platform/painting/PaintContext.h"

#include <QFont>
#include <QPainter>

#include <cmath>

namespace {

constexpr int PlaceholderFontTenths = 80;

// The angle, in Qt's sixteenths of a degree counter-clockwise on the device, of a point
// seen from the centre of a device rectangle.
int deviceAngle(const QRectF &ellipse, const QPointF &p)
{
    const QPointF d = p - ellipse.center();
    return static_cast<int>(std::lround(std::atan2(-d.y(), d.x()) * 180.0 / M_PI * 16.0));
}

// The ellipse's arc from the direction of `from` counter-clockwise to that of `to`, as
// the platform's Arc draws it; points in the context's logical units.
void drawArc(const DevicePixels &pixels, const RECT &ellipse, POINT from, POINT to)
{
    const QRectF device = pixels.rect(ellipse);
    const int start = deviceAngle(device, pixels.point(from));
    int span = deviceAngle(device, pixels.point(to)) - start;
    // Equal points draw the whole ellipse.
    if (span <= 0)
        span += 360 * 16;
    pixels.painter().drawArc(device, start, span);
}

POINT down(int x, int y)
{
    return {x, -y};
}

RECT down(int left, int top, int right, int bottom)
{
    return {left, -top, right, -bottom};
}

void drawLine(const DevicePixels &pixels, POINT from, POINT to)
{
    pixels.painter().drawLine(pixels.point(from), pixels.point(to));
}

} // namespace

// A ring crossed by a bar, with the words across it, at the top left of the page in
// thousandths of an inch whatever the device's resolution; the coordinates run down the
// page, so they are negated for the mapping's upward y.
void CPanelVirevevoPlus::DrawImageNotAvailable(PaintContext &dc)
{
    const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
    {
        const DevicePixels pixels(dc);
        QPainter &painter = pixels.painter();
        painter.save();
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        drawArc(pixels, down(0, 0, 1700, 1700), down(0, 0), down(0, 0));
        drawArc(pixels, down(100, 100, 1600, 1600), down(1600, 1500), down(100, 0));
        drawArc(pixels, down(100, 100, 1600, 1600), down(0, 100), down(1500, 1600));
        drawLine(pixels, down(290, 360), down(1340, 1410));
        drawLine(pixels, down(360, 290), down(1410, 1340));
        painter.restore();
    }
    const QColor previous = dc.setTextColor(Qt::black);
    dc.textOut(down(400, 800), QStringLiteral("IMAGE NOT AVAILABLE"), QFont(QStringLiteral("Arial")),
               dc.pointFontEm(PlaceholderFontTenths));
    dc.setTextColor(previous);
}
