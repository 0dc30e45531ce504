#include "platform/painting/PaintContext.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double HiEnglishUnitsPerInch = 1000.0;

QImage *imageOf(QPainter &painter)
{
    QPaintDevice *device = painter.device();
    return device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
}

int blendChannel(int pixel, int tint, float keep)
{
    return static_cast<int>(keep * static_cast<float>(pixel) + (1.0f - keep) * static_cast<float>(tint));
}

} // namespace

PaintContext::PaintContext(QPainter &painter, Device device, double dpiX, double dpiY)
    : m_painter(painter)
    , m_device(device)
    , m_dpiX(dpiX)
    , m_dpiY(dpiY)
{
}

PaintContext::Mapping PaintContext::setMapping(Mapping mapping)
{
    const Mapping previous = m_mapping;
    m_mapping = mapping;
    return previous;
}

QTransform PaintContext::logicalToDevice() const
{
    QTransform mapping;
    if (m_mapping == Mapping::HiEnglish)
        mapping.scale(m_dpiX / HiEnglishUnitsPerInch, -m_dpiY / HiEnglishUnitsPerInch);
    return mapping * m_painter.worldTransform();
}

double PaintContext::logicalUnitsPerInchY() const
{
    return m_mapping == Mapping::HiEnglish ? HiEnglishUnitsPerInch : m_dpiY;
}

POINT PaintContext::toDevice(POINT logical) const
{
    const QPointF p = logicalToDevice().map(QPointF(logical.x, logical.y));
    return {static_cast<std::int32_t>(std::lround(p.x())), static_cast<std::int32_t>(std::lround(p.y()))};
}

POINT PaintContext::toLogical(POINT device) const
{
    const QPointF p = logicalToDevice().inverted().map(QPointF(device.x, device.y));
    return {static_cast<std::int32_t>(std::lround(p.x())), static_cast<std::int32_t>(std::lround(p.y()))};
}

QRectF PaintContext::deviceRect(const RECT &logical) const
{
    const QTransform t = logicalToDevice();
    return QRectF(t.map(QPointF(logical.left, logical.top)), t.map(QPointF(logical.right, logical.bottom)))
        .normalized();
}

void PaintContext::fillSolidRect(const RECT &rc, const QColor &color)
{
    m_painter.save();
    m_painter.resetTransform();
    m_painter.fillRect(deviceRect(rc), color);
    m_painter.restore();
}

void PaintContext::blendRect(const RECT &rc, const QColor &tint, float keep)
{
    const QRectF area = deviceRect(rc);
    QImage *image = imageOf(m_painter);
    if (!image) {
        QColor translucent = tint;
        translucent.setAlphaF(1.0f - keep);
        m_painter.save();
        m_painter.resetTransform();
        m_painter.fillRect(area, translucent);
        m_painter.restore();
        return;
    }
    const QRect pixels = area.toRect().intersected(image->rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor p = image->pixelColor(x, y);
            image->setPixelColor(x, y,
                                 QColor(blendChannel(p.red(), tint.red(), keep),
                                        blendChannel(p.green(), tint.green(), keep),
                                        blendChannel(p.blue(), tint.blue(), keep)));
        }
    }
}

void PaintContext::drawClosedOutline(const RECT &rc, const QColor &color, double width)
{
    const QTransform t = logicalToDevice();
    const QPolygonF outline = t.map(QPolygonF({QPointF(rc.left, rc.top), QPointF(rc.right, rc.top),
                                               QPointF(rc.right, rc.bottom), QPointF(rc.left, rc.bottom),
                                               QPointF(rc.left, rc.top)}));
    const double scale = std::abs(t.m11());
    m_painter.save();
    m_painter.resetTransform();
    m_painter.setPen(QPen(color, width * scale, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolyline(outline);
    m_painter.restore();
}

void PaintContext::drawCentredText(const RECT &rc, const QString &text, const QFont &font, int tenthsOfPoint,
                                   const QColor &color)
{
    // A point font is as tall in logical units as the mapping says; the device scale of
    // the mapping then turns that into pixels.
    const double logicalHeight = tenthsOfPoint / 10.0 / 72.0 * logicalUnitsPerInchY();
    const double pixelHeight = logicalHeight * std::abs(logicalToDevice().m22());
    if (pixelHeight < 1.0)
        return;
    QFont deviceFont = font;
    deviceFont.setPixelSize(std::max(1, static_cast<int>(pixelHeight)));
    m_painter.save();
    m_painter.resetTransform();
    m_painter.setFont(deviceFont);
    m_painter.setPen(color);
    m_painter.drawText(deviceRect(rc), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
    m_painter.restore();
}
