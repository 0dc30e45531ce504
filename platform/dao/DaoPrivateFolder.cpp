#include "platform/dao/DaoPrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <mutex>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMark = QStringLiteral("dovizero-private-");

// The process that made the folder `name`, or 0 when the name is not one of ours.
pid_t ownerOf(const QString &name)
{
    bool ok = false;
    const qint64 pid = name.mid(kMark.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
    return ok && pid > 0 && pid == pid_t(pid) ? pid_t(pid) : 0;
}

bool isLeftover(const QDir &temporary, const QString &name)
{
    const pid_t owner = ownerOf(name);
    struct stat status = {};
    // A link, or a folder of another user, is not ours to remove, whatever its name. A
    // process that cannot be signalled for want of rights still lives.
    return owner != 0 && ::lstat(QFile::encodeName(temporary.filePath(name)).constData(), &status) == 0
           && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && ::kill(owner, 0) != 0 && errno == ESRCH;
}

void removeLeftovers(const QString &temporary)
{
    static std::mutex mutex;
    static QSet<QString> cleaned;
    const std::lock_guard lock(mutex);
    if (cleaned.contains(temporary))
        return;
    cleaned.insert(temporary);
    const QDir dir(temporary);
    for (const QString &name : dir.entryList({kMark + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (isLeftover(dir, name))
            QDir(dir.filePath(name)).removeRecursively();
    }
}

} // namespace

DaoPrivateFolder::DaoPrivateFolder()
{
    // Qt names the folder for temporary files by its canonical path, which is empty when
    // TMPDIR names a missing folder: a folder made under it would land at the root.
    const QString temporary = QDir::tempPath();
    if (temporary.isEmpty() || !QFileInfo(temporary).isDir()) {
        m_error = QStringLiteral("no folder for temporary files is found at '%1'")
                      .arg(qEnvironmentVariable("TMPDIR", temporary));
        return;
    }
    removeLeftovers(temporary);
    m_folder = std::make_unique<QTemporaryDir>(
        QDir(temporary).filePath(QStringLiteral("%1%2-XXXXXX").arg(kMark).arg(::getpid())));
    if (!m_folder->isValid())
        m_error = m_folder->errorString();
}
