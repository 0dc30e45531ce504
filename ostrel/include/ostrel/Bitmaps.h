#pragma once

#include "ostrel/ObjectLists.h"
#include "ostrel/OstrelExport.h"

#include "platform/painting/ColorRef.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>

class QPainter;
class QRect;

// Bitmaps in the published BMP layout, from files and from Qt resources (paths beginning
// with ":"). Every header field is checked against the file's length before anything
// of the stated sizes is allocated or read, and only regular files are opened: a file
// that fails a check is no bitmap (size 0, draws nothing). Uncompressed, bit-field and
// run-length coded pixel data are read, up to 4096 pixels a side: beyond any picture the
// program shows, a size that only a hostile header states (the log gives the reason).
//
// The system has no palettes: where a palette was, the bitmap's colour table is kept.
using ZqColourTable = QList<QRgb>;

// A bitmap drawn straight from its file. Copies share the loaded data, which goes with
// the last of them.
class OSTREL_EXPORT ZqBitmap
{
public:
    explicit ZqBitmap(const QString &path);
    ZqBitmap(const ZqBitmap &other);
    ZqBitmap &operator=(const ZqBitmap &other);
    ~ZqBitmap();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    ZqColourTable ColourTable() const;

    // The whole bitmap at (x, y), unscaled; stretched to `rect`.
    void Draw(QPainter *dc, int x, int y) const;
    void Draw(QPainter *dc, const QRect &rect) const;

private:
    QImage m_source;
    int m_width = 0;
    int m_height = 0;
};

// A bitmap that remembers where it comes from: a resource id in a resource folder, or a
// file. Each load replaces the colour table shared by all of them.
class OSTREL_EXPORT CZqBitmapObj : public CObject
{
public:
    // The colour table of the bitmap loaded last, shared by every bitmap object.
    static ZqColourTable m_BmpPalette;
    // Where resource ids are looked up unless Init names another folder.
    static constexpr char kDefaultResourceFolder[] = ":/ostrel/bitmaps";

    explicit CZqBitmapObj(unsigned resourceId = 0, int id = 0);
    CZqBitmapObj(const QString *filePath, int id);
    ~CZqBitmapObj() override;

    virtual int LoadBmpFile(const QString *path, unsigned imageType);
    virtual int LoadBmpResource();
    // An empty folder is the library's default.
    virtual void Init(unsigned resourceId, int id, const QString &resourceFolder);

    const QImage &GetBitmap() const { return m_bitmap; }
    bool HasBitmap() const { return !m_bitmap.isNull(); }
    ZqColourTable *GetBmpPalette() { return &m_BmpPalette; }
    QString *GetBmpFileName() { return &m_fileName; }
    void SetBmpFileName(const QString *name) { m_fileName = name ? *name : QString(); }
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    unsigned GetBmpResourceId() const { return m_resourceId; }
    void SetBmpResourceId(unsigned id) { m_resourceId = id; }
    QString GetInstanceHandle() const { return m_resourceFolder; }
    void SetInstanceHandle(const QString &folder) { m_resourceFolder = folder; }

private:
    QImage m_bitmap;
    QString m_resourceFolder;
    int m_id = 0;
    unsigned m_resourceId = 0;
    QString m_fileName;
};

// Loads `name` (a file name in the resource folder); its size and colour table.
OSTREL_EXPORT int ZqLoadResourceBitmap(const QString &resourceFolder, const QString &name, QSize &size,
                                       QImage *bitmap, ZqColourTable *palette);
// Loads resource `id` ("<id>.bmp" in the folder) into target.
OSTREL_EXPORT int ZqCreateBmp(const QString &resourceFolder, QImage *target, ZqColourTable &palette, unsigned id);
// `imageType` is kept for callers; bitmaps are the only images read.
OSTREL_EXPORT int ZqLoadBitmapFromFile(const QString *path, QImage *bitmap, ZqColourTable *palette,
                                       unsigned imageType);
// The bitmap's colour table; for more than 8 bits a pixel, the 256-colour halftone table.
OSTREL_EXPORT void ZqGetBmpPalette(const QImage *bitmap, ZqColourTable *palette);
// Copies the bitmap's area of `size` (its own size when null) from its corner to `at`
// and reports the size copied through sizeOut.
OSTREL_EXPORT void ZqDrawBmp(QPainter *dc, const QImage *bitmap, const ZqColourTable *palette, const QPoint *at,
                             const QPoint *size, QPoint *sizeOut);
// Draws resource `id` of the folder at (x, y), pixels of the transparent colour left out.
OSTREL_EXPORT void ZqDrawTransparentBmp(QPainter *dc, const QString &resourceFolder, unsigned id, int x, int y,
                                        COLORREF transparent);

// Flags of ZqDrawTransparentBitmap.
enum ZqTransparentFlags : int {
    ZQ_MIRROR_VERTICAL = 1,
    ZQ_MIRROR_HORIZONTAL = 2,
    ZQ_STRETCH_TO_SIZE = 4, // drawn at width x height
    ZQ_CROP_TO_SIZE = 8,    // drawn at width x height, cut instead of shrunk
};
// Draws the bitmap at (x, y) leaving out the transparent colour; trimBorder leaves out
// its outer pixel all round. The caller's bitmap is not changed.
OSTREL_EXPORT void ZqDrawTransparentBitmap(QPainter *dc, const QImage *bitmap, int x, int y, int width, int height,
                                           int flags, COLORREF transparent, int trimBorder);
