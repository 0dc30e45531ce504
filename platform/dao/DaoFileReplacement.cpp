#include "platform/dao/DaoFileReplacement.h"

#include "platform/dao/DaoCompanionFiles.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/files/Descriptor.h"

#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Each attempt that fails to lock the file under the name follows a replacement another
// run made meanwhile; so many in a row mean one that never ends.
constexpr int kLockAttempts = 100;

bool hasChangeLeftBeside(const QByteArray &database)
{
    return DaoCompanionHolds(database, kDaoJournalSuffix) || DaoCompanionHolds(database, kDaoLogSuffix);
}

// Whether the file the walk `held` reached starts as the engine's files do: no program
// holds any other file through the engine.
bool isEngineFile(const HeldPath &held)
{
    static const char magic[] = "SQLite format 3";
    char header[sizeof magic] = {};
    const Descriptor file(::openat(held.Folder(), held.Name().constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return file.Valid() && ::pread(file.Get(), header, sizeof header, 0) == ssize_t(sizeof header)
           && std::memcmp(header, magic, sizeof magic) == 0;
}

// Whether the name no longer leads to the file `db` has open: another run put its new
// file there after the open.
bool replacedSinceOpened(const CDaoDatabase &db)
{
    int moved = 0;
    return sqlite3_file_control(db.handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

// Opens the file under the name in `db` and takes its write lock there, in rollback mode.
// Empty when done, else why not, as a clause.
QString lockFileUnderName(const HeldPath &held, CDaoDatabase &db)
{
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        // Reading rolls a hot journal back; a log is written into the file as it leaves
        // log mode.
        db.OpenHeld(held);
        // The log and its index are found by the file's name: the new file would take them
        // over, with every connection still at the old one writing into them. The engine
        // lets the file leave log mode only while no other connection has it open.
        try {
            db.Execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        } catch (const CDaoException &) {
            if (sqlite3_errcode(db.handle()) == SQLITE_BUSY)
                return QStringLiteral("another program has it open in write-ahead-log mode");
            throw;
        }
        // Refused while another program holds it.
        db.Execute(QStringLiteral("BEGIN IMMEDIATE"));
        if (!replacedSinceOpened(db))
            return QString();
        db.Close();
    }
    return QStringLiteral("other programs replace it again and again");
}

// Empty when `db` holds the write lock of the file the walk `held` reached, or no
// database lies there; else why the file is not to be replaced now, as a clause. Whatever
// of another program's change was left beside the file is finished in it first; it is
// judged and finished through the folder held, never by its path again.
QString holdOldFile(const HeldPath &held, CDaoDatabase &db)
{
    const QByteArray database = held.ThroughFolder();
    // Nothing but the database's own journal or log is let at the old file, and the new
    // one is not put beside another user's.
    if (const QString refusal = DaoCompanionRefusal(database); !refusal.isEmpty())
        return held.Names().Shown(refusal);
    const bool changeLeft = hasChangeLeftBeside(database);
    if (!changeLeft && !isEngineFile(held))
        return QString();
    try {
        // The engine takes a journal it cannot read for none and removes it, even where
        // it then finds the file is no database. A file that cannot be read whole with
        // what lies beside it is refused before the engine is let at either: it is read
        // first as a reader reads it, through a private copy of both.
        if (changeLeft)
            CDaoDatabase().OpenHeld(held, true);
        if (const QString refusal = lockFileUnderName(held, db); !refusal.isEmpty())
            return refusal;
    } catch (const CDaoException &e) {
        // The layer's own messages are sentences, the engine's are not.
        QString reason = e.description();
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        return reason;
    }
    // No writer is at work while the lock is held: a journal whose header was never
    // written was left by one killed before it committed, and the engine, which takes it
    // for none, leaves it there. Beside the new file it stays none.
    const bool journalLeft = DaoCompanionHolds(database, kDaoJournalSuffix) && !DaoJournalHeaderUnwritten(database);
    return journalLeft || DaoCompanionHolds(database, kDaoLogSuffix) ? QStringLiteral("another program is changing it")
                                                                     : QString();
}

} // namespace

bool ReplaceDatabaseFile(const QString &target, const QByteArray &image, const FileReplacement::Hooks &hooks,
                         QString *error)
{
    FileReplacement replacement(target, hooks);
    return ReplaceDatabaseFile(replacement, image, error);
}

bool ReplaceDatabaseFile(FileReplacement &replacement, const QByteArray &image, QString *error)
{
    if (replacement.Open() && replacement.Write(image)) {
        // Held from before the rename until the new file is in place; its connection stays
        // at the old file, which no other program can change meanwhile.
        CDaoDatabase old;
        const QString refusal = holdOldFile(replacement.Held(), old);
        if (!refusal.isEmpty()) {
            *error = QStringLiteral("Cannot write '%1': %2.").arg(replacement.TargetPath(), refusal);
            return false;
        }
        if (replacement.Commit())
            return true;
    }
    *error = replacement.ErrorString();
    return false;
}
