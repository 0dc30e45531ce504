#pragma once

#include "SqliteFile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

#include <csignal>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

// Another program writing a database file through the engine, killed (SIGKILL) before it
// ends: a child process, so that what it leaves beside the file is what the engine really
// leaves.

namespace InterruptedWriter {

// Runs `sql` in the child, then kills it. The child exits with 1 when a statement fails.
inline void run(const QString &path, const char *pragmas, const char *sql, bool flushChanges)
{
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3 *db = nullptr;
        if (sqlite3_open(name.constData(), &db) != SQLITE_OK || sqlite3_exec(db, pragmas, nullptr, nullptr, nullptr) != SQLITE_OK
            || sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK
            || (flushChanges && sqlite3_db_cacheflush(db) != SQLITE_OK))
            ::_exit(1);
        ::raise(SIGKILL);
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended with " << status;
}

// Runs `write` in a child, which a step of it kills; true when the child died so.
template <class Write>
bool KilledWhile(Write &&write)
{
    const pid_t child = ::fork();
    if (child == 0) {
        write();
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// `sql` changes the file in a transaction that never ends. The changed pages are written
// into the file itself before the kill: only the journal left beside it can undo them.
inline void KillMidChange(const QString &path, const char *sql)
{
    run(path, "BEGIN", sql, true);
    ASSERT_TRUE(QFile::exists(path + QStringLiteral("-journal")));
}

// The file is put in write-ahead-log mode and `sql` committed into the log; the kill comes
// before the log is written back, leaving the log and its index beside the file.
inline void KillAfterLogCommit(const QString &path, const char *sql)
{
    run(path, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0", sql, false);
    ASSERT_TRUE(QFile::exists(path + QStringLiteral("-wal")));
}

// The first column of the first row of `sql` read from the file as it lies, past any
// journal or log beside it; -1 when there is none.
inline qint64 ScalarAsItLies(const QString &path, const char *sql)
{
    return scalarOpenedAs(QStringLiteral("file:%1?immutable=1").arg(path).toUtf8(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, sql);
}

// Every file of `folder`, hidden ones included, with its bytes: what the writer left, to
// compare with what lies there after a reader has been at it.
inline QMap<QString, QByteArray> FolderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return contents;
}

} // namespace InterruptedWriter
