// dovizero-drawthumbnails DATABASE FOLDER
// Draws the thumbnail of every alternative button layout of the device database: the
// finish's outline with the caps that the layout shows, so that the chooser's boxes
// tell the layouts apart. A name ending in ".emf" is written as an enhanced metafile in
// layout units, any other as a PNG at one pixel per ten layout units.
#include "PanelMetafile.h"
#include "platform/pictures/PlainFileName.h"

#include <sqlite3.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Reads the layouts with one query, closes the database, then writes one picture for each record
// read. The joined rows are folded into Thumbnail records, which main checks before picking a
// writer by the name's ending. Both writers use the same insets, pen widths and corner sizes, so a
// PNG and a metafile of one layout match. A record that fails is reported and the rest are still
// drawn, but the exit status is then 1.
constexpr int kUnitsPerPixel = 10;

struct Thumbnail
{
    QString name;
    int width = 0;
    int height = 0;
    std::vector<QRect> caps; // layout units, y down from the panel's top edge
};

// A NULL column arrives as a null pointer, which fromUtf8 turns into an empty string.
QString text(sqlite3_stmt *stmt, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)));
}

std::vector<Thumbnail> readThumbnails(sqlite3 *db, bool *ok)
{
    // The numeric column indexes below follow this SELECT order. The inner joins yield no row for
    // a layout without buttons, so it gets no thumbnail.
    const char *sql =
        "SELECT l.ThumbnailLayoutImageFileName, d.PanelWidth, d.PanelHeight, l.LayoutButtonIdVisible,"
        "       b.ButtonId, b.XTopLeft, b.YTopLeft, b.XBottomRight, b.YBottomRight, l.ButtonLayoutId"
        " FROM ButtonLayout l"
        " JOIN BezelFinishes f ON f.BezelFinishId = l.BezelFinishId"
        " JOIN \"Dovizero Definitions\" d ON d.BezelFinishGroupId = f.BezelFinishGroupId"
        " JOIN Buttons b ON b.ButtonGroupId = f.ButtonGroupId"
        " ORDER BY l.ButtonLayoutId, b.ButtonId";
    std::vector<Thumbnail> thumbnails;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        *ok = false;
        return thumbnails;
    }
    // One row for each button of each layout: a layout's rows come together.
    qint64 layout = -1;
    QSet<QString> shown;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // The empty check lets the first row start a record even if its id equals the initial -1.
        if (thumbnails.empty() || sqlite3_column_int64(stmt, 9) != layout) {
            layout = sqlite3_column_int64(stmt, 9);
            thumbnails.push_back({text(stmt, 0), sqlite3_column_int(stmt, 1), sqlite3_column_int(stmt, 2), {}});
            // Ids are compared as text: the list "3,7" shows buttons 3 and 7, while an entry "07"
            // matches no button.
            const QStringList ids = text(stmt, 3).split(QLatin1Char(','), Qt::SkipEmptyParts);
            shown = QSet<QString>(ids.begin(), ids.end());
        }
        if (shown.contains(QString::number(sqlite3_column_int(stmt, 4)))) {
            // The database's y grows upwards, so a YTopLeft of -400 becomes 400 units below the
            // top edge.
            const int left = sqlite3_column_int(stmt, 5), top = -sqlite3_column_int(stmt, 6);
            const int right = sqlite3_column_int(stmt, 7), bottom = -sqlite3_column_int(stmt, 8);
            thumbnails.back().caps.push_back(QRect(QPoint(left, top), QPoint(right, bottom)));
        }
    }
    *ok = rc == SQLITE_DONE;
    // An error ends the loop too; the thumbnails read until then are still returned and drawn.
    if (!*ok)
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return thumbnails;
}

const QColor kBezel(60, 64, 70);
const QColor kCap(236, 236, 230);

bool writeMetafile(const Thumbnail &t, const QString &path, QString *error)
{
    return savePanelMetafile(path, QSize(t.width, t.height), kBezel, kCap, Qt::black, t.caps, error);
}

bool writeBitmap(const Thumbnail &t, const QString &path)
{
    // A panel 4500 units wide gives 450 pixels. The scale set on the painter lets the shapes keep
    // their layout units, so a pen of 20 draws 2 pixels wide.
    QImage image(t.width / kUnitsPerPixel, t.height / kUnitsPerPixel, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1.0 / kUnitsPerPixel, 1.0 / kUnitsPerPixel);
    p.setPen(QPen(Qt::black, 20));
    p.setBrush(kBezel);
    // The inset of 10 is half the pen's width, which keeps the whole outline inside the image.
    p.drawRoundedRect(QRect(10, 10, t.width - 20, t.height - 20), 240, 240);
    p.setPen(QPen(Qt::black, 15));
    p.setBrush(kCap);
    for (const QRect &cap : t.caps)
        p.drawRoundedRect(cap, 120, 120);
    p.end();
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATABASE FOLDER\n", argv[0]);
        return 2;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", argv[1], sqlite3_errmsg(db));
        return 1;
    }
    bool ok = true;
    const std::vector<Thumbnail> thumbnails = readThumbnails(db, &ok);
    sqlite3_close(db);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (const Thumbnail &t : thumbnails) {
        QString error;
        const std::optional<QString> path = plainFileInFolder(folder, t.name, &error);
        // A width or height of zero or less leaves nothing to draw on, so it is refused before
        // either writer runs.
        if (!path || t.width <= 0 || t.height <= 0) {
            std::fprintf(stderr, "not a thumbnail that can be drawn: '%s' %s\n", qPrintable(t.name), qPrintable(error));
            ok = false;
        } else if (isMetafileName(t.name) ? !writeMetafile(t, *path, &error) : !writeBitmap(t, *path)) {
            std::fprintf(stderr, "cannot write %s %s\n", qPrintable(*path), qPrintable(error));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
