#pragma once

#include "platform/files/FileReplacement.h"

#include <QByteArray>
#include <QString>

// Replaces the database file at `target` with `image`, a whole database's bytes (as
// CDaoDatabase::Serialize gives them), through FileReplacement.
//
// Another program may have the old file open through the engine (a database tool, a
// script). Before the rename the old file's write lock is taken, whatever lies beside it,
// and held until the new file is in place, so that no change of that program is under way
// in the file replaced. A file in write-ahead-log mode leaves it first, which the engine
// allows only while no other connection has the file open: its log and the log's index
// are found by the file's name, and every connection at the old file would go on writing
// into them beside the new one. A program that only reads a file in rollback mode goes on
// reading the old file, whole. Where another program holds the lock or has the file open
// in log mode, the file is not replaced.
//
// A journal or log another program left beside the old file belongs to it; once the new
// file holds the name, the engine would apply them to the new one. So before the rename
// the engine finishes that change in the old file, as any program that writes the file
// would: it rolls a hot journal back, or writes the log into the file, and removes them.
// A kill at any moment leaves the old file whole as it was before the other program's
// change, or the new file. Nor is the file replaced where anything lies beside it that is
// not the old file's own journal or log (DaoCompanionRefusal): another user's would be
// written into the old file, and stay beside the new one. False with the reason in `error`.
bool ReplaceDatabaseFile(const QString &target, const QByteArray &image, const FileReplacement::Hooks &hooks,
                         QString *error);
// The same through a replacement its caller has judged already, so that the path is
// walked once and the file lands in the folder that was judged.
bool ReplaceDatabaseFile(FileReplacement &replacement, const QByteArray &image, QString *error);
