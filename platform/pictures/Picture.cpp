/*
 * A picture is either a shared, constant Content or an error text without one. Bitmaps keep their
 * image; SVG drawings and metafiles both arrive at the private fromSvg(), which parses them into a
 * renderer. The accessors and draw() read that content and answer with empty values, or draw
 * nothing, when there is none.
 */
#include "platform/pictures/Picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

struct Picture::Content
{
    Format format = Format::None;
    QSizeF size;
    QRect emfFrame;
    // Filled only for bitmaps; draw() takes a missing renderer as the sign to use it.
    QImage image;
    // Drawings are parsed once; every draw replays the parsed document.
    std::unique_ptr<QSvgRenderer> renderer;
};

Picture::Picture(std::shared_ptr<const Content> content) : m_content(std::move(content)) {}

Picture Picture::fromImage(const QImage &image)
{
    if (image.isNull())
        return failure(QStringLiteral("the image is empty"));
    auto content = std::make_shared<Content>();
    content->format = Format::Bitmap;
    content->size = image.size();
    content->image = image;
    return Picture(std::move(content));
}

Picture Picture::fromSvg(const QByteArray &svg)
{
    return fromSvg(Format::Svg, svg, QRectF(), QRect());
}

Picture Picture::fromSvg(Format format, const QByteArray &svg, const QRectF &viewBox, const QRect &emfFrame)
{
    auto renderer = std::make_unique<QSvgRenderer>(svg);
    if (!renderer->isValid())
        return failure(QStringLiteral("the drawing cannot be read"));
    // For a metafile this is the frame, which need not fall on whole pixels, so the canvas around
    // it may be larger. Rendering then fills the target with the frame alone, and size() reports
    // the frame's fractional size.
    if (!viewBox.isEmpty())
        renderer->setViewBox(viewBox);
    auto content = std::make_shared<Content>();
    content->format = format;
    content->size = viewBox.isEmpty() ? QSizeF(renderer->defaultSize()) : viewBox.size();
    content->emfFrame = emfFrame;
    content->renderer = std::move(renderer);
    return Picture(std::move(content));
}

Picture Picture::failure(const QString &why)
{
    Picture picture;
    picture.m_error = why;
    return picture;
}

Picture::Format Picture::format() const
{
    return m_content ? m_content->format : Format::None;
}

QSizeF Picture::size() const
{
    return m_content ? m_content->size : QSizeF();
}

QRect Picture::emfFrame() const
{
    return m_content ? m_content->emfFrame : QRect();
}

void Picture::draw(QPainter &painter, const QRectF &target) const
{
    if (!m_content)
        return;
    if (m_content->renderer) {
        m_content->renderer->render(&painter, target);
        return;
    }
    // The smoothing hint is meant for this image only, so the painter's state is put back
    // afterwards.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_content->image);
    painter.restore();
}
