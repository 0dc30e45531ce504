#include "virevevo/document/layoutfile/ReviewedPictures.h"

#include "platform/dao/DaoPrivateFolder.h"
#include "virevevo/document/layoutfile/LayoutFileWriter.h"
#include "virevevo/document/VirevevoDoc.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

// A use of its own for each name: a folder a killed run left is removed by the names it
// may hold, so only a run that writes the same name again can tell it is one.
QByteArray folderMark(const QString &name)
{
    return "dovizero-review-" + QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16)
           + '-';
}

} // namespace

ReviewedPictures::ReviewedPictures() = default;
ReviewedPictures::~ReviewedPictures() = default;

QString ReviewedPictures::Write(CVirevevoDoc &doc, const QString &layout, QString *error)
{
    // Named as the save stored it; the document writes it with "_b" before ".jpg".
    const QString stored = LayoutFileWriter::SnapshotReportId(layout);
    const QString shown = QString(stored).replace(QStringLiteral(".jpg"), QStringLiteral("_b.jpg"));
    std::unique_ptr<DaoPrivateFolder> &folder = m_folders[shown];
    if (!folder)
        folder = std::make_unique<DaoPrivateFolder>(folderMark(shown), QList<QByteArray>{QFile::encodeName(shown)});
    if (!folder->error().isEmpty()) {
        *error = folder->error();
        m_folders.erase(shown);
        return QString();
    }
    if (!doc.ExtractImages(layout, folder->filePath(stored)))
        return QString();
    const QString path = folder->path() + QLatin1Char('/') + shown;
    // A layout without its picture leaves an empty file: nothing to show.
    return QFileInfo(path).size() > 0 ? path : QString();
}
