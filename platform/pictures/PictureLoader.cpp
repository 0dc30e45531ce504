/*
 * Turns bytes or a file into a Picture by trying the formats in turn: metafile, SVG drawing, then
 * bitmap. Failures come back as a null Picture with a reason, and loadPicture puts the file's path
 * before the reason that decodePicture gave.
 */
#include "platform/pictures/PictureLoader.h"

#include "platform/pictures/EmfFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

Picture decodePicture(const QByteArray &data)
{
    if (data.isEmpty())
        return Picture::failure(QStringLiteral("the file is empty"));
    if (Emf::looksLikeEmf(data))
        return Picture::fromEmf(data);

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // Qt's image readers would turn a drawing into a bitmap at its natural size.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format == "svg" || format == "svgz")
        return Picture::fromSvg(data);

    // When no reader recognised the data, the format is empty; the reader then looks for itself,
    // fails, and supplies the error text for the message.
    QImageReader reader(&buffer, format);
    const QImage image = reader.read();
    if (image.isNull())
        return Picture::failure(reader.errorString());
    return Picture::fromImage(image);
}

Picture loadPicture(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Picture::failure(QStringLiteral("The picture %1 cannot be opened: %2").arg(shown, file.errorString()));
    const Picture picture = decodePicture(file.readAll());
    if (picture.isNull())
        return Picture::failure(QStringLiteral("The picture %1 cannot be read: %2").arg(shown, picture.errorString()));
    return picture;
}
