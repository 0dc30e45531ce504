#include "platform/pictures/EmfFile.h"
#include "platform/pictures/Picture.h"

#include <QtEndian>

#include <emf2svg.h>

#include <cstdlib>
#include <optional>

namespace {

// Pixels of the reference device per hundredth of a millimetre, across and down.
QPointF pixelsPerFrameUnit(const Emf::Header &header)
{
    const QSizeF millimetres = header.deviceMicrometres.isEmpty() ? QSizeF(header.deviceMillimetres)
                                                                  : QSizeF(header.deviceMicrometres) / 1000.0;
    return {header.devicePixels.width() / millimetres.width() / 100.0,
            header.devicePixels.height() / millimetres.height() / 100.0};
}

// The frame in pixels of the reference device. Some writers leave the frame empty;
// their ink's bounds are then all there is to go by.
QRectF frameInPixels(const Emf::Header &header)
{
    const Emf::Edges &frame = header.frame;
    if (frame.right > frame.left && frame.bottom > frame.top) {
        const QPointF scale = pixelsPerFrameUnit(header);
        return QRectF(QPointF(frame.left * scale.x(), frame.top * scale.y()),
                      QPointF(frame.right * scale.x(), frame.bottom * scale.y()));
    }
    const Emf::Edges &ink = header.bounds;
    return QRectF(QPointF(ink.left, ink.top), QPointF(ink.right + 1, ink.bottom + 1));
}

// libemf2svg takes a rounded rectangle's corner for the radii of its rounding, where
// Windows takes it for the size of the ellipse that rounds it: halved, the corners come
// out as they do on Windows.
void halveRoundedCorners(QByteArray &emf)
{
    constexpr qsizetype kCornerOffset = 24;
    char *data = emf.data();
    Emf::forEachRecord(emf, [data](quint32 type, qsizetype offset, quint32 size) {
        if (type != quint32(Emf::RecordType::RoundRect) || size < kCornerOffset + 8)
            return;
        for (char *corner : {data + offset + kCornerOffset, data + offset + kCornerOffset + 4})
            qToLittleEndian(qFromLittleEndian<qint32>(corner) / 2, corner);
    });
}

// libemf2svg's drawing of `emf` on `canvas` (reference-device pixels), one SVG unit to
// the pixel, the canvas's corner at the SVG's origin.
std::optional<QByteArray> toSvg(const QByteArray &file, const QRect &canvas)
{
    // The library makes its drawing the size of the header's bounds, which are the ink
    // only: a picture with nothing drawn, or just one straight line, would have no size
    // and the frame's margins would be lost. Bounds set to the canvas avoid both.
    QByteArray emf = Emf::forPlayer(
        file, {canvas.left(), canvas.top(), canvas.left() + canvas.width(), canvas.top() + canvas.height()});
    halveRoundedCorners(emf);
    generatorOptions options{};
    options.svgDelimiter = true;
    options.imgWidth = canvas.width();
    char *svg = nullptr;
    size_t length = 0;
    const bool converted = emf2svg(emf.data(), size_t(emf.size()), &svg, &length, &options) != 0;
    const std::unique_ptr<char, decltype(&std::free)> owned(svg, &std::free);
    if (!converted || !svg)
        return std::nullopt;
    return QByteArray(svg, qsizetype(length));
}

} // namespace

Picture Picture::fromEmf(const QByteArray &emf)
{
    QString error;
    const std::optional<Emf::Header> header = Emf::readHeader(emf, &error);
    if (!header)
        return failure(error);
    const QRectF frame = frameInPixels(*header);
    if (frame.isEmpty())
        return failure(QStringLiteral("the metafile has no size"));
    // Far beyond any panel, and still safe to count in whole pixels.
    constexpr double kLargest = 1 << 28;
    if (!QRectF(-kLargest, -kLargest, 2 * kLargest, 2 * kLargest).contains(frame))
        return failure(QStringLiteral("the metafile's frame is out of range"));
    const QRect canvas = frame.toAlignedRect();
    const std::optional<QByteArray> svg = toSvg(emf, canvas);
    if (!svg)
        return failure(QStringLiteral("the metafile's records cannot be played"));
    const Emf::Edges &edges = header->frame;
    return fromSvg(Format::Emf, *svg, frame.translated(-canvas.topLeft()),
                   QRect(QPoint(edges.left, edges.top), QSize(edges.right - edges.left, edges.bottom - edges.top)));
}
