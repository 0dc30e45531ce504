/*
 * Loads bitmaps from files and numbered resources through ReadDibFile, derives colour tables for
 * them and draws them with QPainter. CZqBitmapObj keeps an image of its own but shares one static
 * palette with all other objects, and its load methods delegate to the free Zq functions. Those
 * return 1 on success and 0 on failure, and write their outputs only after the image has been
 * read. The drawing functions do nothing without a painter or with a null image.
 */
#include "ostrel/Bitmaps.h"

#include "DibFile.h"

#include <QFileInfo>
#include <QPainter>

// One table for all objects: each successful load replaces it, so it describes the last bitmap
// loaded and not necessarily the one an object holds.
ZqColourTable CZqBitmapObj::m_BmpPalette;

namespace {

// Resources are plain files: id 12 in folder "res" becomes "res/12.bmp". An empty folder means the
// default one.
QString resourcePath(const QString &folder, const QString &name)
{
    return (folder.isEmpty() ? QString::fromLatin1(CZqBitmapObj::kDefaultResourceFolder) : folder)
           + QLatin1Char('/') + name;
}

QString resourceName(unsigned id)
{
    return QString::number(id) + QStringLiteral(".bmp");
}

// The 256 colours of the halftone table: a 6 x 6 x 6 cube and 40 greys.
ZqColourTable halftoneTable()
{
    // Steps of 51 run from 0 to 255 in six levels. Blue varies fastest, so a cube colour sits at
    // index 36r + 6g + b, and the cube fills entries 0 to 215.
    ZqColourTable table;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                table.append(qRgb(r * 51, g * 51, b * 51));
    // The remaining 40 entries take i from 0 to 39. Integer division gives 0, 6, 13 and so on up
    // to exactly 255.
    for (int i = 0; table.size() < 256; ++i)
        table.append(qRgb(i * 255 / 39, i * 255 / 39, i * 255 / 39));
    return table;
}

} // namespace

ZqBitmap::ZqBitmap(const QString &path) : m_source(ReadDibFile(path))
{
    m_width = m_source.width();
    m_height = m_source.height();
}

ZqBitmap::ZqBitmap(const ZqBitmap &other) = default;
ZqBitmap &ZqBitmap::operator=(const ZqBitmap &other) = default;
ZqBitmap::~ZqBitmap() = default;

ZqColourTable ZqBitmap::ColourTable() const
{
    return m_source.colorTable();
}

// A file that could not be read leaves a width of 0, which makes both Draw methods skip it.
void ZqBitmap::Draw(QPainter *dc, int x, int y) const
{
    if (dc && m_width > 0)
        dc->drawImage(QPoint(x, y), m_source);
}

void ZqBitmap::Draw(QPainter *dc, const QRect &rect) const
{
    if (dc && m_width > 0)
        dc->drawImage(rect, m_source);
}

CZqBitmapObj::CZqBitmapObj(unsigned resourceId, int id)
{
    Init(resourceId, id, QString());
}

CZqBitmapObj::CZqBitmapObj(const QString *filePath, int id)
{
    Init(0, 0, QString());
    m_id = id;
    SetBmpFileName(filePath);
}

CZqBitmapObj::~CZqBitmapObj() = default;

void CZqBitmapObj::Init(unsigned resourceId, int id, const QString &resourceFolder)
{
    m_resourceId = resourceId;
    m_id = id;
    m_resourceFolder = resourceFolder.isEmpty() ? QString::fromLatin1(kDefaultResourceFolder) : resourceFolder;
}

int CZqBitmapObj::LoadBmpResource()
{
    // Cleared first, so a failed load leaves no earlier picture behind; the shared palette then
    // keeps its previous contents.
    m_bitmap = QImage();
    return ZqCreateBmp(m_resourceFolder, &m_bitmap, m_BmpPalette, m_resourceId);
}

int CZqBitmapObj::LoadBmpFile(const QString *path, unsigned imageType)
{
    m_bitmap = QImage();
    if (!path || !QFileInfo::exists(*path))
        return 0;
    return ZqLoadBitmapFromFile(path, &m_bitmap, &m_BmpPalette, imageType);
}

int ZqLoadResourceBitmap(const QString &resourceFolder, const QString &name, QSize &size, QImage *bitmap,
                         ZqColourTable *palette)
{
    const QImage image = ReadDibFile(resourcePath(resourceFolder, name));
    if (image.isNull())
        return 0;
    size = image.size();
    // The image's own table is copied at its own length, unlike in ZqLoadBitmapFromFile, where
    // ZqGetBmpPalette brings it to 256 entries.
    if (palette)
        *palette = image.colorTable();
    if (bitmap)
        *bitmap = image;
    return 1;
}

int ZqCreateBmp(const QString &resourceFolder, QImage *target, ZqColourTable &palette, unsigned id)
{
    QSize size;
    return target ? ZqLoadResourceBitmap(resourceFolder, resourceName(id), size, target, &palette) : 0;
}

int ZqLoadBitmapFromFile(const QString *path, QImage *bitmap, ZqColourTable *palette, unsigned /*imageType*/)
{
    const QImage image = path ? ReadDibFile(*path) : QImage();
    if (image.isNull())
        return 0;
    if (bitmap)
        *bitmap = image;
    if (palette)
        ZqGetBmpPalette(&image, palette);
    return 1;
}

void ZqGetBmpPalette(const QImage *bitmap, ZqColourTable *palette)
{
    if (!bitmap || !palette)
        return;
    // Images of more than 8 bits per pixel have no colour table, so they get the general one.
    if (bitmap->depth() > 8) {
        *palette = halftoneTable();
        return;
    }
    // Always yields 256 entries: a 16-colour image keeps its 16 and gets black for 16 to 255.
    ZqColourTable table = bitmap->colorTable().mid(0, 256);
    table.resize(256, qRgb(0, 0, 0));
    *palette = table;
}

void ZqDrawBmp(QPainter *dc, const QImage *bitmap, const ZqColourTable * /*palette*/, const QPoint *at,
               const QPoint *size, QPoint *sizeOut)
{
    if (!bitmap)
        return;
    // The point holds a width and height. It limits the part of the bitmap that is drawn and does
    // not scale it, and it is reported through sizeOut even if nothing is drawn.
    const QPoint area = size ? *size : QPoint(bitmap->width(), bitmap->height());
    if (sizeOut)
        *sizeOut = area;
    if (dc && at && !bitmap->isNull())
        dc->drawImage(*at, *bitmap, QRect(0, 0, area.x(), area.y()));
}

void ZqDrawTransparentBmp(QPainter *dc, const QString &resourceFolder, unsigned id, int x, int y,
                          COLORREF transparent)
{
    const QImage image = ReadDibFile(resourcePath(resourceFolder, resourceName(id)));
    if (!image.isNull())
        ZqDrawTransparentBitmap(dc, &image, x, y, image.width(), image.height(), 0, transparent, 0);
}

void ZqDrawTransparentBitmap(QPainter *dc, const QImage *bitmap, int x, int y, int width, int height, int flags,
                             COLORREF transparent, int trimBorder)
{
    if (!dc || !bitmap || bitmap->isNull())
        return;
    // Trimming drops one pixel on each side: a 16 x 16 bitmap leaves 14 x 14, drawn at x + 1, y +
    // 1 so that the rest keeps its place.
    const int t = trimBorder ? 1 : 0;
    const QSize used(bitmap->width() - 2 * t, bitmap->height() - 2 * t);
    if (used.isEmpty())
        return;
    // Without either size flag, width and height are ignored and the bitmap keeps its own size.
    const bool sized = flags & (ZQ_STRETCH_TO_SIZE | ZQ_CROP_TO_SIZE);
    const QSize target = sized ? QSize(width - 2 * t, height - 2 * t) : used;
    // With a crop to 10 x 10 and trimming, the target is 8 x 8 and only the top left 8 x 8 of the
    // 14 x 14 is copied, so nothing is scaled.
    const QSize extent = flags & ZQ_CROP_TO_SIZE ? used.boundedTo(target) : used;
    // A copy with the transparent colour see-through; the caller's bitmap stays as it is.
    QImage work = bitmap->copy(QRect(QPoint(t, t), extent)).convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to opaque on both sides, so only red, green and blue decide a match.
    const QRgb key = ColorRefToQColor(transparent).rgb() | 0xFF000000u;
    for (int row = 0; row < work.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(work.scanLine(row));
        for (int column = 0; column < work.width(); ++column)
            if ((line[column] | 0xFF000000u) == key)
                line[column] = 0;
    }
    // Mirrored after the crop, so the part kept is chosen in the unmirrored bitmap.
    work = work.mirrored(flags & ZQ_MIRROR_HORIZONTAL, flags & ZQ_MIRROR_VERTICAL);
    dc->drawImage(QRect(QPoint(x + t, y + t), target), work);
}
