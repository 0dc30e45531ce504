// dovizero-drawimages DATABASE FOLDER
// Draws the pictures that the device database names, from the database's own geometry:
// each finish as its bezel with the caps of its button group (screen: in the finish's
// colours; print: black outlines on white), each button layout the same with the keys it
// shows, and a plain framed shape for the part and drawing images (the layouts'
// thumbnails are dovizero-drawthumbnails' work).
// One pixel is ten layout units (1/100 inch). A finish picture named ".emf" is written
// as an enhanced metafile, in layout units.
#include "PanelMetafile.h"
#include "platform/pictures/PlainFileName.h"

#include <sqlite3.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr double kUnitsPerPixel = 10.0;

// Every failure is counted, so that the build stops on a bad query or an unwritten
// picture instead of shipping a sample with pictures missing.
int failures = 0;

void fail(const QString &what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    ++failures;
}

struct Database
{
    sqlite3 *handle = nullptr;

    // Calls `row` with each result row of `sql`, `key` bound to its first parameter.
    void each(const char *sql, const std::function<void(sqlite3_stmt *)> &row, qint64 key = 0) const
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            fail(QString::fromUtf8(sqlite3_errmsg(handle)));
            return;
        }
        if (sqlite3_bind_parameter_count(stmt) > 0)
            sqlite3_bind_int64(stmt, 1, key);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            row(stmt);
        if (rc != SQLITE_DONE)
            fail(QString::fromUtf8(sqlite3_errmsg(handle)));
        sqlite3_finalize(stmt);
    }

    QColor color(qint64 colorId) const
    {
        QColor result(Qt::gray);
        each("SELECT Red, Green, Blue FROM Colors WHERE ColorId = ?",
             [&](sqlite3_stmt *s) {
                 result = QColor(sqlite3_column_int(s, 0), sqlite3_column_int(s, 1), sqlite3_column_int(s, 2));
             },
             colorId);
        return result;
    }
};

QString text(sqlite3_stmt *stmt, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)));
}

// Only plain file names are written, inside the images folder.
std::optional<QString> picturePath(const QString &folder, const QString &name)
{
    QString error;
    std::optional<QString> path = plainFileInFolder(folder, name, &error);
    if (!path)
        fail(error);
    return path;
}

void save(const QImage &image, const QString &folder, const QString &name)
{
    const std::optional<QString> path = picturePath(folder, name);
    if (path && !image.save(*path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(name));
}

QImage canvas(int widthUnits, int heightUnits, const QColor &background)
{
    QImage image(qMax(1, int(widthUnits / kUnitsPerPixel)), qMax(1, int(heightUnits / kUnitsPerPixel)),
                 QImage::Format_ARGB32);
    image.fill(background);
    return image;
}

// A layout rectangle (y upwards, negative below the top edge) in layout units, y down.
QRect unitsDown(int left, int top, int right, int bottom)
{
    return QRect(left, -top, right - left, top - bottom);
}

QRectF pixels(const QRect &units)
{
    return QRectF(units.x() / kUnitsPerPixel, units.y() / kUnitsPerPixel, units.width() / kUnitsPerPixel,
                  units.height() / kUnitsPerPixel);
}

void drawPanel(QImage &image, const QColor &bezel, const QColor &cap, const QColor &outline,
               const std::vector<QRect> &caps)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(outline, 2));
    p.setBrush(bezel);
    p.drawRoundedRect(frame, 12, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 1));
    p.drawRoundedRect(frame.adjusted(8, 8, -8, -8), 8, 8);
    for (const QRect &rect : caps) {
        p.setPen(QPen(outline, 1.5));
        p.setBrush(cap);
        p.drawRoundedRect(pixels(rect), 6, 6);
    }
}

// The same panel as an enhanced metafile, in layout units.
void saveMetafile(const QString &folder, const QString &name, int width, int height, const QColor &bezel,
                  const QColor &cap, const QColor &outline, const std::vector<QRect> &caps)
{
    const std::optional<QString> path = picturePath(folder, name);
    QString error;
    if (path && !savePanelMetafile(*path, QSize(width, height), bezel, cap, outline, caps, &error))
        fail(QStringLiteral("cannot write %1: %2").arg(name, error));
}

void drawFramedShape(QImage &image, const QColor &color)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(color);
    p.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 4, 4);
}

// A panel's screen picture in its finish's colours and its print picture, black outlines
// on white, with `caps` (layout units, y down from the picture's top edge).
void drawPanelPictures(const QString &folder, const QString &screenName, const QString &printName, QSize size,
                       const QColor &bezel, const QColor &cap, const std::vector<QRect> &caps)
{
    const QColor outline = bezel.lightness() < 128 ? Qt::gray : Qt::black;
    if (isMetafileName(screenName)) {
        saveMetafile(folder, screenName, size.width(), size.height(), bezel, cap, outline, caps);
        saveMetafile(folder, printName, size.width(), size.height(), Qt::white, Qt::white, Qt::black, caps);
        return;
    }
    QImage screen = canvas(size.width(), size.height(), Qt::transparent);
    drawPanel(screen, bezel, cap, outline, caps);
    save(screen, folder, screenName);

    QImage print = canvas(size.width(), size.height(), Qt::white);
    drawPanel(print, Qt::white, Qt::white, Qt::black, caps);
    save(print, folder, printName);
}

// The caps of a button group that `where` picks, moved by `origin` (layout units).
std::vector<QRect> groupCaps(const Database &db, qint64 buttonGroup, const QString &where,
                             QPoint origin = QPoint())
{
    std::vector<QRect> caps;
    const QByteArray sql = "SELECT XTopLeft, YTopLeft, XBottomRight, YBottomRight FROM Buttons"
                           " WHERE ButtonGroupId = ? AND "
        + where.toUtf8();
    db.each(sql.constData(),
            [&](sqlite3_stmt *b) {
                caps.push_back(unitsDown(sqlite3_column_int(b, 0), sqlite3_column_int(b, 1),
                                         sqlite3_column_int(b, 2), sqlite3_column_int(b, 3))
                                   .translated(-origin));
            },
            buttonGroup);
    return caps;
}

void drawFinishes(const Database &db, const QString &folder)
{
    const char *finishes =
        "SELECT f.BezelImageFileName, f.BezelPrintImageFileName, d.PanelWidth, d.PanelHeight, f.IsSideway,"
        "       f.ButtonGroupId, f.BezelColorId, f.CapColorId"
        " FROM BezelFinishes f JOIN \"Dovizero Definitions\" d ON d.BezelFinishGroupId = f.BezelFinishGroupId"
        " WHERE f.BezelImageFileName IS NOT NULL";
    db.each(finishes, [&](sqlite3_stmt *s) {
        const bool sideways = sqlite3_column_int(s, 4) != 0;
        const QSize size(sqlite3_column_int(s, sideways ? 3 : 2), sqlite3_column_int(s, sideways ? 2 : 3));
        // The caps a new layout starts with: a combined key drawn under its singles would
        // show between them.
        const std::vector<QRect> caps =
            groupCaps(db, sqlite3_column_int64(s, 5), QStringLiteral("InitiallyVisible <> 0"));
        drawPanelPictures(folder, text(s, 0), text(s, 1), size, db.color(sqlite3_column_int64(s, 6)),
                          db.color(sqlite3_column_int64(s, 7)), caps);
    });
}

// A button layout's pictures lie over the finish's: the panel in the finish's colours with
// the keys of that layout only, so the keys it leaves out do not show.
void drawLayouts(const Database &db, const QString &folder)
{
    const char *layouts =
        "SELECT l.LayoutImageFileName, l.LayoutPrintImageFileName, l.LayoutImageWidth, l.LayoutImageHeight,"
        "       l.LayoutImageLeft, l.LayoutImageTop, l.LayoutButtonIdVisible, f.ButtonGroupId, f.BezelColorId,"
        "       f.CapColorId"
        " FROM ButtonLayout l JOIN BezelFinishes f ON f.BezelFinishId = l.BezelFinishId";
    db.each(layouts, [&](sqlite3_stmt *s) {
        QStringList ids;
        for (const QString &id : text(s, 6).split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids << QString::number(id.trimmed().toInt());
        const QPoint origin(sqlite3_column_int(s, 4), sqlite3_column_int(s, 5));
        const std::vector<QRect> caps = groupCaps(
            db, sqlite3_column_int64(s, 7), QStringLiteral("ButtonId IN (%1)").arg(ids.join(QLatin1Char(','))), origin);
        drawPanelPictures(folder, text(s, 0), text(s, 1), QSize(sqlite3_column_int(s, 2), sqlite3_column_int(s, 3)),
                          db.color(sqlite3_column_int64(s, 8)), db.color(sqlite3_column_int64(s, 9)), caps);
    });
}

void drawShapes(const Database &db, const QString &folder)
{
    // Screen and print pictures of the parts and drawings, by their sizes.
    const char *shapes =
        "SELECT PartImageFileName, PartImageWidth, PartImageHeight FROM BezelPartAreaImages"
        " UNION SELECT PrintPartImageFileName, PartImageWidth, PartImageHeight FROM BezelPartAreaImages"
        " UNION SELECT ImageFileName, Width, Height FROM BezelDrawingImages"
        " UNION SELECT PrintImageFileName, Width, Height FROM BezelDrawingImages";
    db.each(shapes, [&](sqlite3_stmt *s) {
        const QString name = text(s, 0);
        QImage image = canvas(sqlite3_column_int(s, 1), sqlite3_column_int(s, 2), Qt::transparent);
        drawFramedShape(image, name.contains(QLatin1String("print")) ? QColor(Qt::white) : QColor(180, 190, 205));
        save(image, folder, name);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATABASE FOLDER\n", argv[0]);
        return 2;
    }
    Database db;
    if (sqlite3_open_v2(argv[1], &db.handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", argv[1], sqlite3_errmsg(db.handle));
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    drawFinishes(db, folder);
    drawLayouts(db, folder);
    drawShapes(db, folder);
    sqlite3_close(db.handle);
    return failures == 0 ? 0 : 1;
}
