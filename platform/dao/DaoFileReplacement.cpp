#include "platform/dao/DaoFileReplacement.h"

#include "platform/dao/DaoCompanionFiles.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

namespace {

bool hasChangeLeftBeside(const QByteArray &database)
{
    return DaoCompanionHolds(database, kDaoJournalSuffix) || DaoCompanionHolds(database, kDaoLogSuffix);
}

// Empty when nothing of another program's change is left beside the file the walk `held`
// reached, else why not, as a clause: it is judged and finished through the folder held,
// never by its path again.
QString finishChangeLeftBeside(const HeldPath &held)
{
    const QByteArray database = held.ThroughFolder();
    // Nothing but the database's own journal or log is let at the old file, and the new
    // one is not put beside another user's.
    if (const QString refusal = DaoCompanionRefusal(database); !refusal.isEmpty())
        return held.Names().Shown(refusal);
    if (!hasChangeLeftBeside(database))
        return QString();
    bool deadJournal = false;
    try {
        // The engine takes a journal it cannot read for none and removes it, even where
        // it then finds the file is no database. A file that cannot be read whole with
        // what lies beside it is refused before the engine is let at either: it is read
        // first as a reader reads it, through a private copy of both.
        CDaoDatabase().OpenHeld(held, true);
        CDaoDatabase db;
        // Reading rolls a hot journal back; the write lock is refused while another
        // program holds it; the last connection's close writes a log into the file.
        db.OpenHeld(held);
        db.Execute(QStringLiteral("BEGIN IMMEDIATE"));
        // No writer is at work while the lock is held: a journal whose header was never
        // written was left by one killed before it committed, and the engine, which takes
        // it for none, leaves it there. Beside the new file it stays none.
        deadJournal = DaoJournalHeaderUnwritten(database);
        db.Execute(QStringLiteral("ROLLBACK"));
    } catch (const CDaoException &e) {
        // The layer's own messages are sentences, the engine's are not.
        QString reason = e.description();
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        return reason;
    }
    const bool journalLeft = DaoCompanionHolds(database, kDaoJournalSuffix)
                             && !(deadJournal && DaoJournalHeaderUnwritten(database));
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
        const QString unfinished = finishChangeLeftBeside(replacement.Held());
        if (!unfinished.isEmpty()) {
            *error = QStringLiteral("Cannot write '%1': %2.").arg(replacement.TargetPath(), unfinished);
            return false;
        }
        if (replacement.Commit())
            return true;
    }
    *error = replacement.ErrorString();
    return false;
}
