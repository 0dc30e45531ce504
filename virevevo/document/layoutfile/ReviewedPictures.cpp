#include "virevevo/document/layoutfile/ReviewedPictures.h"

#include "platform/files/TemporaryPrivateFolder.h"
#include "virevevo/document/layoutfile/LayoutFileWriter.h"
#include "virevevo/document/VirevevoDoc.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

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
    std::unique_ptr<TemporaryPrivateFolder> &folder = m_folders[shown];
    if (!folder)
        folder = std::make_unique<TemporaryPrivateFolder>(folderMark(shown), QList<QByteArray>{QFile::encodeName(shown)});
    if (!folder->error().isEmpty()) {
        *error = folder->error();
        m_folders.erase(shown);
        return QString();
    }
    if (!doc.ExtractImages(layout, folder->filePath(stored)))
        return QString();
    // A layout without its picture leaves an empty file: nothing to show. Looked at in the
    // folder held, as it was written.
    struct stat written = {};
    if (::fstatat(folder->descriptor(), QFile::encodeName(shown).constData(), &written, AT_SYMLINK_NOFOLLOW) != 0
        || written.st_size == 0)
        return QString();
    return folder->path() + QLatin1Char('/') + shown;
}
