#pragma once

#include <QByteArray>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QImage;
class QPainter;

// A picture for the screen, the printer and PDF files: a bitmap (PNG, BMP, JPEG and the
// other formats Qt's image readers know), an SVG drawing or an enhanced metafile. The
// drawings stay drawings, so they print sharp at any size. Copies share what they hold
// and cost nothing. A null picture knows why it is null.
class Picture
{
public:
    enum class Format { None, Bitmap, Svg, Emf };

    Picture() = default;

    // A null image gives a null picture.
    static Picture fromImage(const QImage &image);
    static Picture fromSvg(const QByteArray &svg);
    static Picture fromEmf(const QByteArray &emf);
    // A picture that could not be had, saying why.
    static Picture failure(const QString &why);

    bool isNull() const { return !m_content; }
    // Why a null picture is null, for the user to read.
    const QString &errorString() const { return m_error; }
    Format format() const;
    // The natural size in the picture's own units: pixels for bitmaps, user units for
    // SVG, pixels of the reference device for metafiles.
    QSizeF size() const;
    // A metafile's frame as its header gives it, in hundredths of a millimetre, for
    // placing the picture in layout units; empty for the other formats.
    QRect emfFrame() const;

    // Draws the whole picture stretched onto `target`, in the painter's coordinates.
    // A metafile's frame is what fills the target, as on Windows.
    void draw(QPainter &painter, const QRectF &target) const;

private:
    struct Content;

    explicit Picture(std::shared_ptr<const Content> content);
    // A drawing whose `viewBox` (the whole drawing when empty) fills the target.
    static Picture fromSvg(Format format, const QByteArray &svg, const QRectF &viewBox, const QRect &emfFrame);

    std::shared_ptr<const Content> m_content;
    QString m_error;
};
