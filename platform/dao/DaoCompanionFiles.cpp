#include "platform/dao/DaoCompanionFiles.h"

#include <QFile>

#include <sys/stat.h>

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

} // namespace

QString DaoCompanionRefusal(const QString &database)
{
    for (const char *suffix : kDaoCompanionSuffixes) {
        const QString companion = DaoCompanionPath(database, suffix);
        struct stat status = {};
        // What cannot be looked at, the engine cannot find either.
        if (::lstat(QFile::encodeName(companion).constData(), &status) != 0 || S_ISREG(status.st_mode))
            continue;
        return QStringLiteral("'%1' lies beside it and is %2, not a file the database engine may read as its "
                              "journal or log")
            .arg(companion, kindOf(status.st_mode));
    }
    return {};
}

bool DaoCompanionHolds(const QString &database, const char *suffix)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(DaoCompanionPath(database, suffix)).constData(), &status) == 0
           && !(S_ISREG(status.st_mode) && status.st_size == 0);
}
