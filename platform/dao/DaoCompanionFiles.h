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
