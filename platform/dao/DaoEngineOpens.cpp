#include "platform/dao/DaoEngineOpens.h"

#include "platform/dao/DaoCompanionFiles.h"
#include "platform/files/Descriptor.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

namespace {

constexpr char kName[] = "dovizero";
constexpr int kJournalsAndLogs = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;

// The engine's own file system, whose functions ours calls with its own structure: they
// find their state in the structure's fields, which ours copies.
sqlite3_vfs *engines()
{
    static sqlite3_vfs *const own = sqlite3_vfs_find("unix");
    return own;
}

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

// Whether the engine may open what lies under `name` with `flags`. Only a user who may
// replace the file there can change it before the engine opens it: in a folder where
// everyone may make files, the file's owner, whom this look took for one who may write
// the database anyway.
bool mayOpen(const char *name, int flags)
{
    // A second round where another connection made the file in the moment between.
    for (int round = 0; round < 2; ++round) {
        const Descriptor looked(::open(name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status = {};
        if (looked.Valid())
            return ::fstat(looked.Get(), &status) == 0 && S_ISREG(status.st_mode) && !isForeignCompanion(name, status);
        if (errno != ENOENT)
            return true; // the engine meets the same error and tells it
        if (!(flags & SQLITE_OPEN_CREATE))
            return false;
        // A database is made with the engine's own mode; the layer makes none.
        if (!(flags & kJournalsAndLogs))
            return true;
        // The engine gives the file the database's mode and owner as it opens it.
        if (Descriptor(::open(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)).Valid() || errno != EEXIST)
            return true;
    }
    return false;
}

int guardedOpen(sqlite3_vfs *vfs, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    // A temporary file has no name, and no one else reaches it.
    if (name && !mayOpen(name, flags)) {
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return engines()->xOpen(vfs, name, file, flags, outFlags);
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

const char *DaoEngineFileSystem()
{
    static std::once_flag once;
    std::call_once(once, [] {
        static sqlite3_vfs own = *engines();
        own.zName = kName;
        own.pNext = nullptr;
        own.xOpen = guardedOpen;
        own.xFullPathname = nameAsGiven;
        sqlite3_vfs_register(&own, 0);
    });
    return kName;
}
