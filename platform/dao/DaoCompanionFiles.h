#pragma once

#include <QByteArray>
#include <QString>

#include <array>

#include <sys/stat.h>

// The files the database engine keeps beside a database file, named after it: the rollback
// journal of a change that has not ended, and the write-ahead log with its index. They are
// found by name only, so they belong to whichever file holds that name: beside another file
// than the one they were made for, the engine applies them to that one.
inline constexpr std::array<const char *, 3> kDaoCompanionSuffixes{"-journal", "-wal", "-shm"};
inline constexpr const char *kDaoJournalSuffix = kDaoCompanionSuffixes[0];
inline constexpr const char *kDaoLogSuffix = kDaoCompanionSuffixes[1];

// Names of databases and their companions are the system's, bytes: a name that is no
// text in the locale's encoding stays the name it is.
inline QByteArray DaoCompanionPath(const QByteArray &database, const char *suffix)
{
    return database + suffix;
}
inline QString DaoCompanionPath(const QString &database, const char *suffix)
{
    return database + QLatin1String(suffix);
}

// Whether a journal or a log lies beside `database` for the engine to apply: anything under
// its name but an empty regular file, which the engine takes for none. Nothing is followed.
bool DaoCompanionHolds(const QByteArray &database, const char *suffix);

// Whether the journal beside `database` is a regular file whose header was never written
// (its first byte zero). A writer at work writes the header only as it commits, so this is
// no sign of a dead one while the write lock may be held; a writer killed before that left
// it, and the engine, which takes it for none, leaves it there until its next change.
bool DaoJournalHeaderUnwritten(const QByteArray &database);

// Why the engine, changing `database`, cannot write a journal, log or index of it that lies
// beside it, or an empty text: one this process has no permission to write, such as one a
// colleague's program left in a folder where only he may remove it. The engine opens what
// it cannot write for reading, and fails later as if the database could not be opened or
// were read-only. Nothing is followed.
QString DaoCompanionNotWritable(const QByteArray &database);

// Why the engine must not be let at the database `database` (the engine's own name of it,
// links resolved), or an empty text: each companion that lies beside it must be a regular
// file, and the database's own. The engine opens a journal it finds without O_NONBLOCK, so
// a named pipe there would hold the program for ever; a socket, a folder, a device or a
// link (another user's pointer into any file) is no journal either. Nothing is followed or
// opened to tell. Where no database lies yet, its companions are judged for the file this
// process would make.
QString DaoCompanionRefusal(const QByteArray &database);

// Why the regular file `companion`, whose status is `status`, cannot be the journal, log
// or index of the database `database`, or an empty text. Only a user who could have
// written the database can have made its own (DaoCompanionIsOwn): in a folder where
// everyone may make files (a sticky one), another user may lay beside a layout he cannot
// change a journal crafted to hold pages of his choosing, which the engine would write
// into the layout, or show, as its own.
QString DaoForeignCompanion(const QByteArray &database, const QByteArray &companion, const struct stat &status);

// Whether a companion of `database` owned by `owner` can be the database's own: the user
// may write the database (its owner, the administrator, or one its mode or access list
// lets write it), or is this process's own. `databaseStatus` is the database's, or null
// where none lies there yet, which makes this process the owner to be.
bool DaoCompanionIsOwn(const QByteArray &database, const struct stat *databaseStatus, uid_t owner);
