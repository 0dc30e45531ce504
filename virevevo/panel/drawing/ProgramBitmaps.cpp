#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QHash>
#include <QPainter>
#include <QPolygonF>

namespace ProgramBitmaps {

namespace {

QHash<int, std::function<QImage()>> &registered()
{
    static QHash<int, std::function<QImage()>> drawings;
    return drawings;
}

QList<int> &registeredTwice()
{
    static QList<int> ids;
    return ids;
}

// Every paint asks for its bitmaps again; a picture is drawn or decoded once and then
// shared, since a QImage copy only detaches when a caller changes its pixels.
QHash<int, QImage> &made()
{
    static QHash<int, QImage> images;
    return images;
}

// Two chevrons on the button face, pointing down or up.
QImage chooserButton(bool pointUp)
{
    QImage image(ChooserSize, ChooserSize, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1.5));
    for (const double y : {4.0, 9.0}) {
        const double tip = pointUp ? y : y + 3;
        const double base = pointUp ? y + 3 : y;
        painter.drawPolyline(QPolygonF({{4, base}, {8, tip}, {12, base}}));
    }
    return image;
}

QImage make(int id)
{
    if (id == ChooserHidden || id == ChooserShown)
        return chooserButton(id == ChooserShown);
    if (const auto drawing = registered().constFind(id); drawing != registered().cend())
        return (*drawing)();
    return QImage(QStringLiteral(":/bitmaps/%1.png").arg(id));
}

} // namespace

QImage byId(int id)
{
    if (id <= 0)
        return {};
    auto image = made().find(id);
    if (image == made().end())
        image = made().insert(id, make(id));
    return *image;
}

void registerBitmap(int id, std::function<QImage()> draw)
{
    if (registered().contains(id) || id == ChooserHidden || id == ChooserShown)
        registeredTwice().append(id);
    registered().insert(id, std::move(draw));
    made().remove(id);
}

QList<int> IdsRegisteredTwice()
{
    return registeredTwice();
}

void paintTransparent(QPainter &painter, const QImage &bitmap, const QRectF &target, const QColor &transparent)
{
    // The view repaints the same picture with the same key colour over and over: the
    // last masked copy is kept, premultiplied, the form the painter blends from without
    // converting the whole picture on every paint. A changed picture has another cache key.
    static qint64 lastSource = 0;
    static QRgb lastKey = 0;
    static QImage masked;
    const QRgb key = transparent.rgb() & RGB_MASK;
    if (masked.isNull() || lastSource != bitmap.cacheKey() || lastKey != key) {
        masked = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < masked.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(masked.scanLine(y));
            for (int x = 0; x < masked.width(); ++x) {
                if ((line[x] & RGB_MASK) == key)
                    line[x] = 0;
            }
        }
        lastSource = bitmap.cacheKey();
        lastKey = key;
    }
    painter.drawImage(target, masked);
}

} // namespace ProgramBitmaps
