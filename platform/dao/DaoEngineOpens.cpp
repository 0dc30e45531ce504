#include "platform/dao/DaoEngineOpens.h"

#include "platform/dao/DaoCompanionFiles.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

namespace {

// Whether `path`, whose status is `status`, is named as a companion of a database that
// lies beside it, and is not that database's own.
bool isForeignCompanion(const char *path, const struct stat &status)
{
    const QByteArray name(path);
    for (const char *suffix : kDaoCompanionSuffixes) {
        if (!name.endsWith(suffix))
            continue;
        const QByteArray database = name.chopped(qsizetype(std::strlen(suffix)));
        struct stat file = {};
        return ::stat(database.constData(), &file) == 0 && S_ISREG(file.st_mode)
               && !DaoCompanionIsOwn(database, &file, status.st_uid);
    }
    return false;
}

// The engine's own open(2), as its system-call table names it. Opened without waiting,
// a pipe or a socket is then seen for what it is and refused as a file that cannot be
// opened: the engine takes a journal it cannot open for no journal, and a database it
// cannot open for an error. Every other file keeps the blocking mode it was asked for.
// A journal, log or index another user laid beside a database he may not write is
// refused too, so that the engine fails the read or write that found it, before it reads
// the file or, for the administrator, makes it the database owner's (the engine gives each
// journal it opens the database's owner).
int openWithoutWaiting(const char *path, int flags, int mode)
{
    const int fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0)
        return fd;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) {
        ::close(fd);
        errno = ENXIO;
        return -1;
    }
    if (isForeignCompanion(path, status)) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    if (!(flags & O_NONBLOCK))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int nameAsGiven(sqlite3_vfs *, const char *name, int room, char *full)
{
    const std::size_t length = std::strlen(name);
    if (name[0] != '/' || length >= std::size_t(room))
        return SQLITE_CANTOPEN;
    std::memcpy(full, name, length + 1);
    return SQLITE_OK;
}

} // namespace

void DaoGuardTheEngineOpens()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
        if (vfs && vfs->iVersion >= 3 && vfs->xSetSystemCall)
            vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openWithoutWaiting));
    });
}

const char *DaoNamesAsGiven()
{
    static const char kName[] = "dovizero-names-as-given";
    static std::once_flag once;
    std::call_once(once, [] {
        // Everything else is the engine's own file system, whose functions find their
        // state in the structure's own fields.
        static sqlite3_vfs asGiven = *sqlite3_vfs_find(nullptr);
        asGiven.zName = kName;
        asGiven.pNext = nullptr;
        asGiven.xFullPathname = nameAsGiven;
        sqlite3_vfs_register(&asGiven, 0);
    });
    return kName;
}
