#include "virevevo/document/snapshot/SnapshotImage.h"

#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoColumnTable.h"
#include "platform/dao/DaoStatement.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

// Layouts have always stored their pictures at a compression factor of 51 on a scale
// from 2 (best) to 255 (smallest): 20 % of the way towards the smallest file. The
// encoder's quality runs the other way, from 0 (smallest) to 100 (best), so the same
// light compression is 100 - 20.
constexpr int kJpegQuality = 80;

// The size older versions stored: the JPEG's own first two bytes read as a count.
constexpr int kLegacyStoredSize = 0xD8FF;

// [IMAGE]: fixed. The writer of a picture.
class CSnapshotImageRecordSet : public CDaoTableRecordset
{
public:
    explicit CSnapshotImageRecordSet(CDaoDatabase *database);

    QString m_ReportId;
    QByteArray m_DocumentContents;
    std::int32_t m_DocSize = 0;
};

using R = CSnapshotImageRecordSet;
constexpr DaoColumn<R> kImageColumns[] = {
    {"ReportId", &R::m_ReportId},
    {"DocumentContents", &R::m_DocumentContents},
    {"DocSize", &R::m_DocSize},
};
constexpr DaoColumnTableOf<R> kImageTable{"IMAGE", DaoBinding::Fixed, {kImageColumns}};

CSnapshotImageRecordSet::CSnapshotImageRecordSet(CDaoDatabase *database)
    : CDaoTableRecordset(database, kImageTable)
{
}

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
    // Read as cells, not members: the size is only compared, whatever number a file holds.
    DaoStatement statement(
        db, QStringLiteral("SELECT \"DocumentContents\", \"DocSize\" FROM \"IMAGE\" WHERE \"ReportId\" = ?1"));
    statement.Bind(1, reportId);
    QByteArray bytes;
    qint64 size = 0;
    if (statement.Next()) {
        bytes = DaoCellBytes(statement.Cell(0));
        size = DaoCellInteger(statement.Cell(1));
    }
    if (size == kLegacyStoredSize && !bytes.startsWith("\xFF\xD8"))
        bytes.prepend("\xFF\xD8", 2);
    return bytes;
}

void StoreSnapshot(CDaoDatabase &db, const QString &reportId, const QByteArray &jpeg)
{
    // The blob is bound whole, with its real size; the name is a bound value too.
    {
        DaoStatement remove(db, QStringLiteral("DELETE FROM \"IMAGE\" WHERE \"ReportId\" = ?1"));
        remove.Bind(1, reportId);
        remove.Run();
    }
    CSnapshotImageRecordSet row(&db);
    row.OpenWhere("ReportId", reportId);
    row.AddNew();
    row.m_ReportId = reportId;
    row.m_DocumentContents = jpeg;
    row.m_DocSize = std::int32_t(jpeg.size());
    row.Update();
}
