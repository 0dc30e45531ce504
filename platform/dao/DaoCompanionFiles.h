#pragma once

#include <QString>

#include <array>

// The files the database engine keeps beside a database file, named after it: the rollback
// journal of a change that has not ended, and the write-ahead log with its index. They are
// found by name only, so they belong to whichever file holds that name: beside another file
// than the one they were made for, the engine applies them to that one.
inline constexpr std::array<const char *, 3> kDaoCompanionSuffixes{"-journal", "-wal", "-shm"};
inline constexpr const char *kDaoJournalSuffix = kDaoCompanionSuffixes[0];
inline constexpr const char *kDaoLogSuffix = kDaoCompanionSuffixes[1];

inline QString DaoCompanionPath(const QString &database, const char *suffix)
{
    return database + QLatin1String(suffix);
}

// Whether a journal or a log lies beside `database` for the engine to apply: anything under
// its name but an empty regular file, which the engine takes for none. Nothing is followed.
bool DaoCompanionHolds(const QString &database, const char *suffix);

// Why the engine must not be let at the database `database` (the engine's own name of it,
// links resolved), or an empty text: each companion that lies beside it must be a regular
// file. The engine opens a journal it finds without O_NONBLOCK, so a named pipe there
// would hold the program for ever; a socket, a folder, a device or a link (another user's
// pointer into any file) is no journal either. Nothing is followed or opened to tell.
QString DaoCompanionRefusal(const QString &database);
