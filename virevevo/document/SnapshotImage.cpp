#include "virevevo/document/SnapshotImage.h"

#include "platform/dao/DaoDatabase.h"

#include <QBuffer>
#include <QImageWriter>

#include <sqlite3.h>

namespace {

// Layouts have always stored their pictures at a compression factor of 51 on a scale
// from 2 (best) to 255 (smallest): 20 % of the way towards the smallest file. The
// encoder's quality runs the other way, from 0 (smallest) to 100 (best), so the same
// light compression is 100 - 20.
constexpr int kJpegQuality = 80;

// The size older versions stored: the JPEG's own first two bytes read as a count.
constexpr int kLegacyStoredSize = 0xD8FF;

} // namespace

QByteArray EncodeSnapshotJpeg(const QImage &image)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(kJpegQuality);
    // The encoder reads an opaque 32-bit image's colours as they are; only other formats
    // are converted first.
    const bool opaque32 = image.format() == QImage::Format_RGB32;
    return writer.write(opaque32 ? image : image.convertToFormat(QImage::Format_RGB888)) ? bytes : QByteArray();
}

QByteArray ReadSnapshot(CDaoDatabase &db, const QString &reportId)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db.handle(), "SELECT \"DocumentContents\", \"DocSize\" FROM \"IMAGE\" WHERE \"ReportId\" = ?1",
                           -1, &stmt, nullptr) != SQLITE_OK)
        db.throwEngineError(QStringLiteral("IMAGE"));
    const QByteArray name = reportId.toUtf8();
    sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    QByteArray bytes;
    qint64 size = 0;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        bytes = QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, 0)), sqlite3_column_bytes(stmt, 0));
        size = sqlite3_column_int64(stmt, 1);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        db.throwEngineError(QStringLiteral("IMAGE"));
    if (size == kLegacyStoredSize && !bytes.startsWith("\xFF\xD8"))
        bytes.prepend("\xFF\xD8", 2);
    return bytes;
}
