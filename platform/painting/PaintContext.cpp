/*
 * Draws fills, blends, outlines and text for one painter, working out the logical-to-device
 * mapping itself. Shapes are mapped to device pixels inside a DevicePixels scope, which parks the
 * painter's transform in m_worldSetAside; world() finds it there, so the mapping is the same
 * inside and outside a scope. Text goes the other way: drawTextBlock puts the text-space transform
 * on the painter for one call and lets the block draw in logical units. MappingScope switches
 * units for a stretch of drawing, and ems and blocks must be computed under the mapping they are
 * drawn in.
 */
#include "platform/painting/PaintContext.h"

#include "platform/painting/DrawTextFlags.h"
#include "platform/painting/GdiFont.h"
#include "platform/painting/TextBlock.h"
#include "platform/painting/WholeUnits.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double HiEnglishUnitsPerInch = 1000.0;
constexpr double PointsPerInch = 72.0;

// The image the painter's raster engine writes to: the image itself, or the window's
// own off-screen image while a widget is painted.
QImage *rasterSurfaceOf(QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *surface = engine ? engine->paintDevice() : nullptr;
    return surface && surface->devType() == QInternal::Image ? static_cast<QImage *>(surface) : nullptr;
}

// Truncates rather than rounds. With keep 0.75, pixel 200 and tint 100 the result is 150 + 25 =
// 175; keep must lie in 0..1 for the result to stay a valid channel.
int blendChannel(int pixel, int tint, float keep)
{
    return static_cast<int>(keep * static_cast<float>(pixel) + (1.0f - keep) * static_cast<float>(tint));
}

} // namespace

// The painter is held by reference and must outlive the context.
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

// The unit scale applies first and the painter's transform after it: at 600 dpi, 500 HiEnglish
// units become 300 pixels, then the page's origin is added.
QTransform PaintContext::textSpaceToDevice() const
{
    QTransform mapping;
    if (m_mapping == Mapping::HiEnglish)
        mapping.scale(m_dpiX / HiEnglishUnitsPerInch, m_dpiY / HiEnglishUnitsPerInch);
    return mapping * world();
}

QTransform PaintContext::world() const
{
    return m_worldSetAside ? *m_worldSetAside : m_painter.worldTransform();
}

// The mirror comes before everything else, so a HiEnglish y of -500 turns into 500 and at 600 dpi
// lands 300 pixels below the origin.
QTransform PaintContext::logicalToDevice() const
{
    if (m_mapping == Mapping::HiEnglish)
        return QTransform::fromScale(1, -1) * textSpaceToDevice();
    return textSpaceToDevice();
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

// Both directions round to whole units, so a round trip need not return its start: at 600 dpi,
// HiEnglish 1 maps to pixel 0.6, rounded to 1, which maps back to 1.67, rounded to 2.
POINT PaintContext::toLogical(POINT device) const
{
    const QPointF p = logicalToDevice().inverted().map(QPointF(device.x, device.y));
    return {static_cast<std::int32_t>(std::lround(p.x())), static_cast<std::int32_t>(std::lround(p.y()))};
}

void PaintContext::fillSolidRect(const RECT &rc, const QColor &color)
{
    const DevicePixels pixels(*this);
    m_painter.fillRect(pixels.rect(rc), color);
}

void PaintContext::blendRect(const RECT &rc, const QColor &tint, float keep)
{
    const DevicePixels scope(*this);
    const QRectF area = scope.rect(rc);
    const QImage *surface = rasterSurfaceOf(m_painter);
    if (!surface) {
        // Source-over with alpha 1 - keep weighs the pixel by keep and the tint by the rest, the
        // same mix up to rounding.
        QColor translucent = tint;
        translucent.setAlphaF(1.0f - keep);
        m_painter.fillRect(area, translucent);
        return;
    }
    // The pixels are read where the engine keeps them (a widget's lie in the window's image,
    // moved by the widget's place in it) and drawn back through the painter, so that they
    // stay inside its clip and the window's.
    const QTransform toSurface = m_painter.deviceTransform();
    const QRect pixels = toSurface.mapRect(area).toRect().intersected(surface->rect());
    // A null rectangle would make copy() take the whole image.
    if (pixels.isEmpty())
        return;
    // The copy is separate from the surface, and RGB32 guarantees the four-byte QRgb pixels that
    // the loop below reads and writes.
    QImage blended = surface->copy(pixels).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < blended.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(blended.scanLine(y));
        for (int x = 0; x < blended.width(); ++x)
            line[x] = qRgb(blendChannel(qRed(line[x]), tint.red(), keep),
                           blendChannel(qGreen(line[x]), tint.green(), keep),
                           blendChannel(qBlue(line[x]), tint.blue(), keep));
    }
    m_painter.save();
    // Cancels the device transform so that image coordinates are surface pixels: in a widget 40
    // pixels from the window's left, a pixel read at 140 is drawn at 100 and lands at 140 again.
    m_painter.setTransform(toSurface.inverted());
    m_painter.drawImage(pixels.topLeft(), blended);
    m_painter.restore();
}

void PaintContext::drawClosedOutline(const RECT &rc, const QColor &color, double width)
{
    const QTransform t = logicalToDevice();
    const QPolygonF outline = t.map(QPolygonF({QPointF(rc.left, rc.top), QPointF(rc.right, rc.top),
                                               QPointF(rc.right, rc.bottom), QPointF(rc.left, rc.bottom),
                                               QPointF(rc.left, rc.top)}));
    // The points are already mapped, so the pen must be scaled by hand: 10 HiEnglish units at 600
    // dpi give 6 pixels, 3 on each side of the edge. A mirrored x axis must not make the width
    // negative.
    const double scale = std::abs(t.m11());
    const DevicePixels pixels(*this);
    m_painter.save();
    m_painter.setPen(QPen(color, width * scale, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolyline(outline);
    m_painter.restore();
}

void PaintContext::drawCentredText(const RECT &rc, const QString &text, const QFont &font, int tenthsOfPoint,
                                   const QColor &color)
{
    // The font's own size has no effect, since the em decides it. A text wider than the rectangle
    // overhangs equally: 140 units in 100 start 20 to the left.
    drawTextIn(toTextSpace(rc), text, font, pointFontEm(tenthsOfPoint),
               DrawTextFlags::Center | DrawTextFlags::VCenter | DrawTextFlags::SingleLine, color);
}

QColor PaintContext::setTextColor(const QColor &color)
{
    return std::exchange(m_textColor, color);
}

double PaintContext::pointFontEm(int tenthsOfPoint) const
{
    return tenthsOfPoint / 10.0 / PointsPerInch * logicalUnitsPerInchY();
}

// Normalised because the layout rectangles may have their edges in either order; under HiEnglish,
// top -500 and bottom -1500 become 500 to 1500.
QRectF PaintContext::toTextSpace(const RECT &logical) const
{
    return QRectF(toTextSpace(POINT{logical.left, logical.top}), toTextSpace(POINT{logical.right, logical.bottom}))
        .normalized();
}

QPointF PaintContext::toTextSpace(POINT logical) const
{
    const double y = m_mapping == Mapping::HiEnglish ? -logical.y : logical.y;
    return QPointF(logical.x, y);
}

// The transform replaces the painter's, which is already counted in, so this also works inside a
// DevicePixels scope.
void PaintContext::drawTextBlock(const TextBlock &block, const QColor &color)
{
    m_painter.save();
    m_painter.setTransform(textSpaceToDevice());
    block.draw(m_painter, color);
    m_painter.restore();
}

// Uses the same transform as drawTextBlock, so a background taken from a block's bounds lines up
// with its text.
void PaintContext::fillTextSpaceRect(const QRectF &rc, const QColor &color)
{
    m_painter.save();
    m_painter.setTransform(textSpaceToDevice());
    m_painter.fillRect(rc, color);
    m_painter.restore();
}

void PaintContext::drawText(const RECT &rc, const QString &text, const QFont &font, double em, unsigned flags)
{
    drawTextIn(toTextSpace(rc), text, font, em, flags, m_textColor);
}

void PaintContext::textOut(POINT p, const QString &text, const QFont &font, double em)
{
    // The size is never used, because left and top alignment both give an offset of 0.
    drawTextIn(QRectF(toTextSpace(p), QSizeF()), text, font, em, DrawTextFlags::Left | DrawTextFlags::Top,
               m_textColor);
}

// The width of the widest line with trailing spaces, cut down to whole units: 41.9 gives 41. An
// empty text or a height of 0 or less gives 0.
int PaintContext::textExtent(const QString &text, const LOGFONT &pointFont) const
{
    const TextBlock block(text, GdiFont(pointFont), pointFontEm(pointFont.lfHeight), TextBlockOption(Qt::AlignLeft),
                          QRectF());
    return WholeUnits::truncated(block.bounds().width());
}

void PaintContext::drawTextIn(const QRectF &textSpaceRect, const QString &text, const QFont &font, double em,
                              unsigned flags, const QColor &color)
{
    drawTextBlock(TextBlock(text, font, em, DrawTextFlags::ToTextOption(flags), textSpaceRect), color);
}

DevicePixels::DevicePixels(PaintContext &dc)
    : m_dc(dc)
    , m_painterWorld(dc.m_painter.worldTransform())
    , m_brushOrigin(dc.m_painter.brushOrigin())
    , m_outerSetAside(dc.m_worldSetAside)
{
    // Must come before the reset, or world() would read the identity. In a nested scope it yields
    // the outermost transform again, while m_painterWorld is normally the identity and nothing is
    // reset twice.
    dc.m_worldSetAside = dc.world();
    // The view fills every cap on every repaint: a painter without a transform is left alone.
    if (!m_painterWorld.isIdentity())
        dc.m_painter.resetTransform();
    // The logical origin in device pixels: in a view scrolled by 30 pixels it lies at -30, and the
    // hatching moves with the panel.
    dc.m_painter.setBrushOrigin(point(POINT{0, 0}));
}

// Scopes must end in reverse order, as each hands back the transform its outer scope had set
// aside. A painter that started without a transform is not reset here, so drawing inside has to
// undo its own transforms.
DevicePixels::~DevicePixels()
{
    m_dc.m_painter.setBrushOrigin(m_brushOrigin);
    if (!m_painterWorld.isIdentity())
        m_dc.m_painter.setWorldTransform(m_painterWorld);
    m_dc.m_worldSetAside = m_outerSetAside;
}

// Mapping two corners is enough as long as the transform does not rotate. The edges stay
// fractional; nothing is rounded to whole pixels.
QRectF DevicePixels::rect(const RECT &logical) const &
{
    const QTransform t = m_dc.logicalToDevice();
    return QRectF(t.map(QPointF(logical.left, logical.top)), t.map(QPointF(logical.right, logical.bottom)))
        .normalized();
}

QPointF DevicePixels::point(POINT logical) const &
{
    return m_dc.logicalToDevice().map(QPointF(logical.x, logical.y));
}

MappingScope::MappingScope(PaintContext &dc, PaintContext::Mapping mapping)
    : m_dc(dc)
    , m_previous(dc.setMapping(mapping))
{
    dc.painter().save();
}

// The restore pairs with the constructor's save, so saves made inside must be balanced. The text
// colour belongs to the context, not the painter, and keeps any change made inside.
MappingScope::~MappingScope()
{
    m_dc.painter().restore();
    m_dc.setMapping(m_previous);
}
