#include "platform/dao/DaoPrivateCopy.h"

#include "platform/dao/DaoCompanionFiles.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoEngineOpens.h"
#include "platform/files/Descriptor.h"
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
// The folders of the copies in the folder for temporary files.
const QByteArray kCopyMark = "dovizero-private-";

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

// A file to copy: `name` in the folder open as `folder`, named `shown` through that folder.
struct Source
{
    int folder;
    QByteArray name;
    QByteArray shown;
    // The status the walk judged the database by, which its copy must be of; null for a
    // journal or log beside it, which must be the database's own.
    const struct stat *judged;
};

// Copies the regular file `source` into the new file `target` of the folder open as
// `folder`, or throws why not for the database `database`. Nothing is followed: a link put
// in a name's place would lead to a file of its maker's choosing. A pipe or a device would
// block the copy or never end it; a companion of the database another user laid beside it
// is none of its own.
void copyFile(const QByteArray &database, const Source &source, int folder, const QString &target)
{
    const QString shown = QFile::decodeName(source.shown);
    const Descriptor file(::openat(source.folder, source.name.constData(),
                                   O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    struct stat status = {};
    if (!file.Valid() || ::fstat(file.Get(), &status) != 0)
        throw cannotRecover(database, QStringLiteral("'%1' could not be read: %2").arg(shown, systemError()));
    if (!S_ISREG(status.st_mode))
        throw cannotRecover(database, QStringLiteral("'%1' is not a file").arg(shown));
    if (source.judged && (status.st_dev != source.judged->st_dev || status.st_ino != source.judged->st_ino))
        throw cannotRecover(database, QStringLiteral("another file was put in its place while it was opened"));
    if (const QString foreign = source.judged ? QString() : DaoForeignCompanion(database, source.shown, status);
        !foreign.isEmpty())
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
    if (!copy.Valid() || !CopyFileData(file.Get(), copy.Get(), status.st_size))
        throw cannotRecover(database, QStringLiteral("'%1' could not be copied: %2").arg(shown, systemError()));
}

} // namespace

DaoPrivateCopy::DaoPrivateCopy(const HeldPath &file)
    : m_original(file.ThroughFolder())
    , m_folder(kCopyMark, copyNames())
{
    if (!m_folder.error().isEmpty())
        throw cannotRecover(m_original, QStringLiteral("no private folder: %1").arg(m_folder.error()));
    if (!file.Last())
        throw CDaoException(DaoErrorFileNotFound, QStringLiteral("Could not find file '%1'.").arg(QFile::decodeName(m_original)));
    copyFile(m_original, {file.Folder(), file.Name(), m_original, file.Last()}, m_folder.descriptor(), kCopyName);
    copyCompanion(file, kDaoJournalSuffix);
    copyCompanion(file, kDaoLogSuffix);
    recover();
}

void DaoPrivateCopy::copyCompanion(const HeldPath &file, const char *suffix) const
{
    if (DaoCompanionHolds(m_original, suffix))
        copyFile(m_original, {file.Folder(), file.Name() + suffix, DaoCompanionPath(m_original, suffix), nullptr},
                 m_folder.descriptor(), DaoCompanionPath(kCopyName, suffix));
}

void DaoPrivateCopy::recover() const
{
    sqlite3 *db = nullptr;
    const QByteArray name = QFile::encodeName(path());
    int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, DaoEngineFileSystem());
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
