/*
 * Answers a download's questions about the local disk: whether a folder or name is there, how much
 * room is left and how much a file will take up. The calls keep no state and report failure in
 * their result, as false or 0. The space figures work together: ClusterSize feeds RoundToClusters,
 * and the rounded sizes are held against FreeSpaceKB.
 */
#include "restivo/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtNumeric>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <limits>

namespace {

bool queryFileSystem(const QString &folder, struct statvfs *facts)
{
    return ::statvfs(QFile::encodeName(folder).constData(), facts) == 0;
}

} // namespace

bool FolderExists(const QString &path)
{
    const QString folder = path.trimmed();
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

bool CreateFolder(const QString &path)
{
    return FolderExists(path) || QDir().mkdir(path.trimmed());
}

// lstat does not follow links, so a link whose target is gone counts as existing, and so does a
// directory.
bool FileExists(const QString &path)
{
    struct stat facts;
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &facts) == 0;
}

std::pair<QString, QString> SplitDownload(const QString &download)
{
    const qsizetype slash = download.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {download, download};
    return {download.left(slash), download.mid(slash + 1)};
}

qint64 FreeSpaceKB(const QString &folder)
{
    struct statvfs facts;
    if (!queryFileSystem(folder, &facts))
        return 0;
    // Counted in 64 bits: a disk of more than 4 TB free has more KB than 32 bits hold.
    quint64 bytes = 0;
    if (qMulOverflow(quint64(facts.f_bavail), quint64(facts.f_frsize), &bytes))
        bytes = std::numeric_limits<quint64>::max();
    return static_cast<qint64>(bytes / 1024);
}

qint64 ClusterSize(const QString &folder)
{
    struct statvfs facts;
    if (!queryFileSystem(folder, &facts))
        return 0;
    return static_cast<qint64>(facts.f_frsize ? facts.f_frsize : facts.f_bsize);
}

qint64 RoundToClusters(qint64 size, qint64 cluster)
{
    if (size <= 0 || cluster <= 0)
        return std::max<qint64>(size, 0);
    // Rounds up without adding to size first, which could overflow: 4097 bytes in clusters of 4096
    // give 1 + 1 = 2 clusters, so 8192 bytes.
    const qint64 clusters = size / cluster + (size % cluster ? 1 : 0);
    qint64 bytes = 0;
    if (qMulOverflow(clusters, cluster, &bytes))
        return std::numeric_limits<qint64>::max();
    return bytes;
}
