#include "platform/dao/DaoCompanionFiles.h"

#include "platform/files/Descriptor.h"
#include "platform/files/FileWriters.h"

#include <QFile>

#include <cerrno>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    return QStringLiteral("a device");
}

// Whether the regular file `name` starts with a zero byte.
bool startsWithZero(const QByteArray &name)
{
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    char first = 1;
    return file.Valid() && ::pread(file.Get(), &first, 1, 0) == 1 && first == 0;
}

} // namespace

bool DaoCompanionIsOwn(const QByteArray &database, const struct stat *databaseStatus, uid_t owner)
{
    // Nothing of this process's own user is turned against him.
    if (owner == ::geteuid())
        return true;
    return databaseStatus ? MayWriteFile(owner, database, *databaseStatus) : owner == 0;
}

QString DaoForeignCompanion(const QByteArray &database, const QByteArray &companion, const struct stat &status)
{
    struct stat file = {};
    const bool exists = ::stat(database.constData(), &file) == 0;
    if (DaoCompanionIsOwn(database, exists ? &file : nullptr, status.st_uid))
        return {};
    return QStringLiteral("'%1' lies beside it and belongs to %2, who may not write the file, so the database "
                          "engine may not apply it as its journal or log")
        .arg(QFile::decodeName(companion), DescribeUser(status.st_uid));
}

QString DaoCompanionRefusal(const QByteArray &database)
{
    for (const char *suffix : kDaoCompanionSuffixes) {
        const QByteArray companion = DaoCompanionPath(database, suffix);
        struct stat status = {};
        // What cannot be looked at, the engine cannot find either.
        if (::lstat(companion.constData(), &status) != 0)
            continue;
        if (S_ISREG(status.st_mode)) {
            if (const QString foreign = DaoForeignCompanion(database, companion, status); !foreign.isEmpty())
                return foreign;
            continue;
        }
        return QStringLiteral("'%1' lies beside it and is %2, not a file the database engine may read as its "
                              "journal or log")
            .arg(QFile::decodeName(companion), kindOf(status.st_mode));
    }
    return {};
}

QString DaoCompanionNotWritable(const QByteArray &database)
{
    static const char *const kWhat[] = {"the journal of a change not finished in it", "its write-ahead log",
                                        "the index of its write-ahead log"};
    static_assert(std::size(kWhat) == kDaoCompanionSuffixes.size());
    for (std::size_t i = 0; i < kDaoCompanionSuffixes.size(); ++i) {
        const QByteArray name = DaoCompanionPath(database, kDaoCompanionSuffixes[i]);
        struct stat status = {};
        if (::lstat(name.constData(), &status) == 0 && S_ISREG(status.st_mode)
            && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM))
            return QStringLiteral("'%1' lies beside it, %2, and you have no permission to write it, so the database "
                                  "engine cannot change the file")
                .arg(QFile::decodeName(name), QLatin1String(kWhat[i]));
    }
    return {};
}

bool DaoCompanionHolds(const QByteArray &database, const char *suffix)
{
    struct stat status = {};
    return ::lstat(DaoCompanionPath(database, suffix).constData(), &status) == 0
           && !(S_ISREG(status.st_mode) && status.st_size == 0);
}

bool DaoJournalHeaderUnwritten(const QByteArray &database)
{
    const QByteArray name = DaoCompanionPath(database, kDaoJournalSuffix);
    struct stat status = {};
    return ::lstat(name.constData(), &status) == 0 && S_ISREG(status.st_mode) && startsWithZero(name);
}
