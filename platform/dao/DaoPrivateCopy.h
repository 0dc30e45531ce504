#pragma once

#include "platform/files/TemporaryPrivateFolder.h"
#include "platform/files/HeldPath.h"

#include <QByteArray>
#include <QString>

// A database file that cannot be read as it lies without writing into it or beside it: one
// another program left in the middle of a change, with the journal that undoes the change,
// or one in write-ahead-log mode, whose readers keep an index file beside it and leave it
// there. Such a file may be a dealer's document, on a read-only mount or in another user's
// folder, so it is copied with its journal or log into a folder of this process's own; the
// engine brings the copy to the state the other program's change started from (or, for a
// log, to its last committed change), and the copy is what is read. The file itself, and
// what lies beside it, stay exactly as they were.
//
// The copy costs what the files hold: their holes stay holes, an empty companion (which
// the engine takes for none) is not copied, and a file larger than any layout can be is
// refused.
class DaoPrivateCopy
{
public:
    // The largest file copied. Layouts were Access files, which that engine keeps below
    // 2 GiB, and the program's own layouts hold texts and one picture of a panel: a few
    // hundred kilobytes. The bound leaves every real layout and device database far
    // inside it and stops a crafted file from filling the temporary folder.
    static constexpr qint64 kLargestFile = qint64(2) << 30;

    // Copies the file the walk `file` reached, with its journal and log, from the folder the
    // walk holds, never by a path: a name that leads anywhere else by now (a link put in its
    // place, or another file) is refused. Throws CDaoException with the reason, naming files
    // through the held folder, when the file cannot be brought to a whole state.
    explicit DaoPrivateCopy(const HeldPath &file);

    // The copy, in rollback mode and with nothing beside it: a read-only connection creates
    // nothing there. Named through the folder's descriptor, so the engine must open it by
    // the layer's file system, which keeps a name as given (DaoEngineFileSystem).
    QString path() const { return m_folder.filePath(QStringLiteral("database")); }

private:
    void copyCompanion(const HeldPath &file, const char *suffix) const;
    void recover() const;

    // The file's name through the held folder.
    QByteArray m_original;
    TemporaryPrivateFolder m_folder;
};
