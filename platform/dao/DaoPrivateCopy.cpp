#include "platform/dao/DaoPrivateCopy.h"

#include "platform/dao/DaoCompanionFiles.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoEngineOpens.h"
#include "platform/files/FileDataCopy.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kCopyName = QStringLiteral("database");

// What the folder of a copy may hold: the copy, and what the engine makes beside it.
QList<QByteArray> copyNames()
{
    QList<QByteArray> names{QFile::encodeName(kCopyName)};
    for (const char *suffix : kDaoCompanionSuffixes)
        names << QFile::encodeName(DaoCompanionPath(kCopyName, suffix));
    return names;
}

CDaoException cannotRecover(const QString &path, const QString &reason)
{
    return CDaoException(DaoErrorUnrecognizedFormat,
                         QStringLiteral("Cannot open '%1': another program left it in the middle of a change or in "
                                        "write-ahead-log mode, and no copy of it could be made whole to read (%2).")
                             .arg(path, reason));
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A descriptor that closes itself.
struct Descriptor
{
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    const int fd;
};

// Copies the regular file `name` into the new file `target` of the folder open as
// `folder`, or throws why not for the database `database`. A pipe or a device would block
// the copy or never end it, and a `companion` of the database another user laid beside it
// is none of its own.
void copyFile(const QString &database, const QString &name, int flags, int folder, const QString &target,
              bool companion = false)
{
    const Descriptor source(::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags));
    struct stat status = {};
    if (source.fd < 0 || ::fstat(source.fd, &status) != 0)
        throw cannotRecover(database, QStringLiteral("'%1' could not be read: %2").arg(name, systemError()));
    if (!S_ISREG(status.st_mode))
        throw cannotRecover(database, QStringLiteral("'%1' is not a file").arg(name));
    if (const QString foreign = companion ? DaoForeignCompanion(database, name, status) : QString(); !foreign.isEmpty())
        throw CDaoException(DaoErrorFileNotFound, QStringLiteral("Cannot open '%1': %2.").arg(database, foreign));
    if (status.st_size > DaoPrivateCopy::kLargestFile)
        throw cannotRecover(database, QStringLiteral("'%1' holds %2 bytes, more than any layout or device database "
                                                     "can (%3)")
                                          .arg(name)
                                          .arg(status.st_size)
                                          .arg(DaoPrivateCopy::kLargestFile));
    const Descriptor copy(::openat(folder, QFile::encodeName(target).constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (copy.fd < 0 || !CopyFileData(source.fd, copy.fd, status.st_size))
        throw cannotRecover(database, QStringLiteral("'%1' could not be copied: %2").arg(name, systemError()));
}

} // namespace

DaoPrivateCopy::DaoPrivateCopy(const QString &path)
    : m_original(path)
    , m_folder(copyNames())
{
    if (!m_folder.error().isEmpty())
        throw cannotRecover(path, QStringLiteral("no private folder: %1").arg(m_folder.error()));
    // The file itself is found as the engine finds it, through a link.
    copyFile(path, path, 0, m_folder.descriptor(), kCopyName);
    copyCompanion(kDaoJournalSuffix);
    copyCompanion(kDaoLogSuffix);
    recover();
}

void DaoPrivateCopy::copyCompanion(const char *suffix) const
{
    if (DaoCompanionHolds(m_original, suffix))
        copyFile(m_original, DaoCompanionPath(m_original, suffix), O_NOFOLLOW, m_folder.descriptor(),
                 DaoCompanionPath(kCopyName, suffix), true);
}

void DaoPrivateCopy::recover() const
{
    sqlite3 *db = nullptr;
    const QByteArray name = QFile::encodeName(path());
    int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, DaoNamesAsGiven());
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
