#include "platform/dao/DaoPrivateCopy.h"

#include "platform/dao/DaoCompanionFiles.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoEngineOpens.h"
#include "platform/files/Descriptor.h"
#include "platform/files/WholeWrite.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kCopyChunk = 1 << 16;
const QString kCopyName = QStringLiteral("database");

// What the folder of a copy may hold: the copy, and what the engine makes beside it.
QList<QByteArray> copyNames()
{
    QList<QByteArray> names{QFile::encodeName(kCopyName)};
    for (const char *suffix : kDaoCompanionSuffixes)
        names << QFile::encodeName(DaoCompanionPath(kCopyName, suffix));
    return names;
}

CDaoException cannotRecover(const QByteArray &path, const QString &reason)
{
    return CDaoException(DaoErrorUnrecognizedFormat,
                         QStringLiteral("Cannot open '%1': another program left it in the middle of a change or in "
                                        "write-ahead-log mode, and no copy of it could be made whole to read (%2).")
                             .arg(QFile::decodeName(path), reason));
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Where copy_file_range cannot copy between the two file systems.
bool copyByReading(int source, int target, off_t from, off_t to)
{
    QByteArray chunk(kCopyChunk, Qt::Uninitialized);
    while (from < to) {
        const ssize_t read = ::pread(source, chunk.data(), size_t(qMin<off_t>(kCopyChunk, to - from)), from);
        if (read <= 0)
            return read == 0;
        if (!WriteWholeAt(target, chunk.constData(), size_t(read), from))
            return false;
        from += read;
    }
    return true;
}

bool copyRange(int source, int target, off_t from, off_t to)
{
    while (from < to) {
        loff_t in = from;
        loff_t out = from;
        const ssize_t copied = ::copy_file_range(source, &in, target, &out, size_t(to - from), 0);
        if (copied < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL))
            return copyByReading(source, target, from, to);
        // Nothing more: the file was cut short meanwhile, and what it held is copied.
        if (copied <= 0)
            return copied == 0;
        from += copied;
    }
    return true;
}

// Copies the data of `source`, `size` bytes long, into `target`; its holes stay holes.
bool copyData(int source, int target, off_t size)
{
    if (::ftruncate(target, size) != 0)
        return false;
    for (off_t position = 0; position < size;) {
        const off_t data = ::lseek(source, position, SEEK_DATA);
        if (data < 0)
            return errno == ENXIO; // a hole to the end
        const off_t hole = ::lseek(source, data, SEEK_HOLE);
        if (hole < 0 || !copyRange(source, target, data, qMin(hole, size)))
            return false;
        position = hole;
    }
    return true;
}

// Copies the regular file `name` into the new file `target` of the folder open as
// `folder`, or throws why not for the database `database`. A pipe or a device would block
// the copy or never end it, and a `companion` of the database another user laid beside it
// is none of its own.
void copyFile(const QByteArray &database, const QByteArray &name, int flags, int folder, const QString &target,
              bool companion = false)
{
    const QString shown = QFile::decodeName(name);
    const Descriptor source(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags));
    struct stat status = {};
    if (!source.Valid() || ::fstat(source.Get(), &status) != 0)
        throw cannotRecover(database, QStringLiteral("'%1' could not be read: %2").arg(shown, systemError()));
    if (!S_ISREG(status.st_mode))
        throw cannotRecover(database, QStringLiteral("'%1' is not a file").arg(shown));
    if (const QString foreign = companion ? DaoForeignCompanion(database, name, status) : QString(); !foreign.isEmpty())
        throw CDaoException(DaoErrorFileNotFound,
                            QStringLiteral("Cannot open '%1': %2.").arg(QFile::decodeName(database), foreign));
    if (status.st_size > DaoPrivateCopy::kLargestFile)
        throw cannotRecover(database, QStringLiteral("'%1' holds %2 bytes, more than any layout or device database "
                                                     "can (%3)")
                                          .arg(shown)
                                          .arg(status.st_size)
                                          .arg(DaoPrivateCopy::kLargestFile));
    const Descriptor copy(::openat(folder, QFile::encodeName(target).constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!copy.Valid() || !copyData(source.Get(), copy.Get(), status.st_size))
        throw cannotRecover(database, QStringLiteral("'%1' could not be copied: %2").arg(shown, systemError()));
}

} // namespace

DaoPrivateCopy::DaoPrivateCopy(const QByteArray &path)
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
