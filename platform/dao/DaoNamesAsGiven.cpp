#include "platform/dao/DaoNamesAsGiven.h"

#include <cstring>
#include <mutex>

#include <sqlite3.h>

namespace {

const char kName[] = "dovizero-names-as-given";

sqlite3_vfs *engineFileSystem()
{
    static sqlite3_vfs *engine = sqlite3_vfs_find(nullptr);
    return engine;
}

// A full name is kept as it is; a relative one is made full as the engine makes it.
int fullNameAsGiven(sqlite3_vfs *, const char *name, int room, char *full)
{
    if (name[0] != '/')
        return engineFileSystem()->xFullPathname(engineFileSystem(), name, room, full);
    const std::size_t length = std::strlen(name);
    if (length >= std::size_t(room))
        return SQLITE_CANTOPEN;
    std::memcpy(full, name, length + 1);
    return SQLITE_OK;
}

} // namespace

const char *DaoNamesAsGiven()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The engine's own file system in every other way: its calls, its locks, its
        // system-call table (DaoEngineOpens) are shared.
        static sqlite3_vfs asGiven = *engineFileSystem();
        asGiven.zName = kName;
        asGiven.pNext = nullptr;
        asGiven.xFullPathname = &fullNameAsGiven;
        sqlite3_vfs_register(&asGiven, 0);
    });
    return kName;
}
