#include "platform/dao/DaoPrivateCopy.h"

#include "platform/dao/DaoCompanionFiles.h"
#include "platform/dao/DaoException.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kCopyChunk = 1 << 16;

CDaoException cannotRecover(const QString &path, const QString &reason)
{
    return CDaoException(DaoErrorUnrecognizedFormat,
                         QStringLiteral("Cannot open '%1': another program left it in the middle of a change or in "
                                        "write-ahead-log mode, and no copy of it could be made whole to read (%2).")
                             .arg(path, reason));
}

// A descriptor of the regular file at `name`, or -1 (with errno) for anything else: a pipe
// or a device would block the copy or never end it.
int openRegularFile(const QString &name, int flags)
{
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags);
    struct stat status = {};
    if (fd < 0 || (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)))
        return fd;
    ::close(fd);
    errno = EINVAL;
    return -1;
}

bool copyOpenFile(int fd, const QString &target)
{
    QFile source;
    if (!source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QFile copy(target);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    for (;;) {
        const QByteArray chunk = source.read(kCopyChunk);
        if (chunk.isEmpty())
            return source.error() == QFileDevice::NoError && copy.flush();
        if (copy.write(chunk) != chunk.size())
            return false;
    }
}

} // namespace

DaoPrivateCopy::DaoPrivateCopy(const QString &path)
    : m_original(path)
{
    if (!m_folder.isValid())
        throw cannotRecover(path, QStringLiteral("no private folder: %1").arg(m_folder.errorString()));
    // The file itself is found as the engine finds it, through a link.
    const int fd = openRegularFile(path, 0);
    if (fd < 0 || !copyOpenFile(fd, this->path()))
        throw cannotRecover(path, QStringLiteral("it could not be copied: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    copyCompanion(path, kDaoJournalSuffix);
    copyCompanion(path, kDaoLogSuffix);
    recover();
}

void DaoPrivateCopy::copyCompanion(const QString &original, const char *suffix) const
{
    const QString companion = DaoCompanionPath(original, suffix);
    struct stat status = {};
    if (::lstat(QFile::encodeName(companion).constData(), &status) != 0)
        return;
    const int fd = openRegularFile(companion, O_NOFOLLOW);
    if (fd < 0 || !copyOpenFile(fd, DaoCompanionPath(path(), suffix)))
        throw cannotRecover(original, QStringLiteral("%1 is not a file that can be read").arg(companion));
}

void DaoPrivateCopy::recover() const
{
    sqlite3 *db = nullptr;
    const QByteArray name = QFile::encodeName(path());
    int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
        // The first read rolls a journal back or takes the log in; leaving log mode writes
        // the log's changes into the copy, so that the copy is whole by itself.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master; PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    }
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw cannotRecover(m_original, message);
}
