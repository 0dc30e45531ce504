/*
 * Sets up a private folder for temporary files in steps, where a step that fails leaves its reason
 * in `m_error` and ends the construction. The temporary folder is opened once, and the checks, the
 * clearing of leftovers and the making all use that descriptor, so the folder judged is the one
 * used.
 */
#include "platform/files/TemporaryPrivateFolder.h"

#include "platform/files/NameThrough.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder for temporary files, as Qt and the system name it.
QString temporaryFolder()
{
    const QString set = qEnvironmentVariable("TMPDIR");
    return set.isEmpty() ? QStringLiteral("/tmp") : set;
}

// Empty when others cannot rename what this user makes in the folder open as `folder`.
QString temporaryFolderRefusal(int folder, const QString &path)
{
    struct stat status = {};
    if (::fstat(folder, &status) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (status.st_uid != ::geteuid() && status.st_uid != 0)
        return QStringLiteral("the folder for temporary files '%1' belongs to another user, who may rename and "
                              "replace what is made in it")
            .arg(path);
    // Mode 1777 passes, for the sticky bit keeps others from renaming this user's entries; 0777 is
    // refused, and 0755 passes without the bit.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) && !(status.st_mode & S_ISVTX))
        return QStringLiteral("other users may write in the folder for temporary files '%1', which has no sticky "
                              "bit, and so rename and replace what is made in it")
            .arg(path);
    return QString();
}

// Once a process for each temporary folder and use: the leftovers are a killed run's, not
// new.
void removeLeftovers(int temporary, const QString &path, const PrivateFolder::Kind &kind)
{
    static std::mutex mutex;
    static QSet<QString> cleaned;
    // Held through the removal as well, so a second thread with the same use waits until the
    // leftovers are gone before it makes its folder.
    const std::lock_guard lock(mutex);
    const QString use = path + QLatin1Char('/') + QFile::decodeName(kind.prefix);
    if (!cleaned.contains(use)) {
        // Noted before the removal, which is therefore tried once, whatever comes of it.
        cleaned.insert(use);
        PrivateFolder::RemoveLeftovers(temporary, kind);
    }
}

} // namespace

TemporaryPrivateFolder::TemporaryPrivateFolder(const QByteArray &prefix, const QList<QByteArray> &contents)
    : m_temporaryPath(temporaryFolder())
{
    const QString &path = m_temporaryPath;
    m_temporary = Descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_temporary.Valid()) {
        m_error = QStringLiteral("no folder for temporary files is found at '%1'").arg(path);
        return;
    }
    m_error = temporaryFolderRefusal(m_temporary.Get(), path);
    if (!m_error.isEmpty())
        return;
    // Asked before anything is made, because filePath() builds its names this way.
    if (NameThrough(m_temporary.Get()).isEmpty()) {
        m_error = QStringLiteral("/proc is not the system's process file system, through which its files are reached");
        return;
    }
    const PrivateFolder::Kind kind{prefix, contents};
    removeLeftovers(m_temporary.Get(), path, kind);
    m_folder = PrivateFolder::Make(m_temporary.Get(), kind);
    if (!m_folder)
        m_error = QStringLiteral("no folder could be made in '%1': %2")
                      .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

QString TemporaryPrivateFolder::filePath(const QString &name) const
{
    return QFile::decodeName(NameThrough(descriptor(), QFile::encodeName(name)));
}

QString TemporaryPrivateFolder::path() const
{
    // Built from names, not from the descriptor, so it holds for other processes too; empty when
    // no folder was made.
    return m_folder ? m_temporaryPath + QLatin1Char('/') + m_folder->Name() : QString();
}
