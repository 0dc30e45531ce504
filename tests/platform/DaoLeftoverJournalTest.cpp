#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoStatement.h"

#include "InterruptedWriter.h"
#include "SqliteFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The answer of `sql` read through the layer.
qint64 layerScalar(CDaoDatabase &db, const char *sql)
{
    DaoStatement statement(db, QString::fromUtf8(sql));
    return statement.Next() ? DaoCellInteger(statement.Cell(0)) : -1;
}

// How each read-only open reads.
const std::function<void(CDaoDatabase &, const QString &)> kReadOnlyOpens[] = {
    [](CDaoDatabase &db, const QString &path) { db.Open(path, false, true); },
    [](CDaoDatabase &db, const QString &path) { db.OpenToRead(path); },
};

} // namespace

// A file of several pages that other programs change and are killed at; the layer reads it
// read-only.
class DaoLeftoverJournalTest : public ::testing::Test
{
protected:
    DaoLeftoverJournalTest()
    {
        execute(path, "CREATE TABLE t(x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                      "WHERE i < 400) INSERT INTO t SELECT printf('%0200d', i) FROM n");
    }

    qint64 changedRows(CDaoDatabase &db) { return layerScalar(db, "SELECT count(*) FROM t WHERE x = 'changed'"); }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Dealer.egr"));
};

TEST_F(DaoLeftoverJournalTest, AFileLeftMidChangeIsReadAsBeforeTheChangeAndLeftAsItLies)
{
    ASSERT_NO_FATAL_FAILURE(InterruptedWriter::KillMidChange(path, "UPDATE t SET x = 'changed'"));
    // The file itself holds the change: read as it lies, without its journal, it is changed.
    ASSERT_GT(InterruptedWriter::ScalarAsItLies(path, "SELECT count(*) FROM t WHERE x = 'changed'"), 0);
    const auto left = InterruptedWriter::FolderContents(folder.path());

    for (const auto &open : kReadOnlyOpens) {
        CDaoDatabase db;
        open(db, path);
        EXPECT_EQ(db.GetName(), path);
        EXPECT_EQ(changedRows(db), 0);
        EXPECT_EQ(layerScalar(db, "SELECT count(*) FROM t"), 400);
        db.Close();
        EXPECT_EQ(InterruptedWriter::FolderContents(folder.path()), left);
    }
}

// A reader of a file in log mode leaves nothing beside it, whether the file was closed as it
// should be or its writer was killed with changes in the log.
TEST_F(DaoLeftoverJournalTest, AFileInLogModeIsReadWithItsLogAndNothingIsMadeBesideIt)
{
    execute(path, "PRAGMA journal_mode = WAL; UPDATE t SET x = 'changed' WHERE rowid <= 10");
    ASSERT_EQ(InterruptedWriter::FolderContents(folder.path()).keys(), QStringList{"Dealer.egr"});
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed writer" : "closed file");
        if (killed) {
            ASSERT_NO_FATAL_FAILURE(InterruptedWriter::KillAfterLogCommit(path, "UPDATE t SET x = 'changed' WHERE rowid <= 30"));
        }
        const auto left = InterruptedWriter::FolderContents(folder.path());
        for (const auto &open : kReadOnlyOpens) {
            CDaoDatabase db;
            open(db, path);
            EXPECT_EQ(changedRows(db), killed ? 30 : 10);
            db.Close();
            EXPECT_EQ(InterruptedWriter::FolderContents(folder.path()), left);
        }
    }
}

// A folder no one but the administrator may write stands for a read-only mount, which a test
// cannot make: the reader is a child process of another user (or of this one, when it is not
// the administrator).
TEST_F(DaoLeftoverJournalTest, FilesInAFolderTheReaderMayNotWriteOpenInEitherMode)
{
    const QString shut = folder.filePath(QStringLiteral("shut"));
    const QString scratch = folder.filePath(QStringLiteral("scratch"));
    ASSERT_TRUE(QDir().mkpath(shut) && QDir().mkpath(scratch));
    const QString plain = shut + QStringLiteral("/Plain.egr");
    const QString logged = shut + QStringLiteral("/Logged.egr");
    ASSERT_TRUE(QFile::copy(path, plain) && QFile::copy(path, logged));
    execute(logged, "PRAGMA journal_mode = WAL");
    for (const QString &file : {plain, logged})
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(shut).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(scratch).constData(), 01777), 0);

    for (const QString &file : {plain, logged}) {
        SCOPED_TRACE(file.toStdString());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            constexpr gid_t kNobody = 65534;
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(3);
            qputenv("TMPDIR", QFile::encodeName(scratch));
            try {
                CDaoDatabase db;
                db.Open(file, false, true);
                ::_exit(layerScalar(db, "SELECT count(*) FROM t") == 400 ? 0 : 1);
            } catch (const CDaoException &) {
                ::_exit(2);
            }
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(QDir(shut).entryList(QDir::Files | QDir::Hidden), (QStringList{"Logged.egr", "Plain.egr"}));
    }
    ::chmod(QFile::encodeName(shut).constData(), 0755);
}

// Where no private copy can be made, the open says why, and still writes nothing.
TEST_F(DaoLeftoverJournalTest, AFileThatCannotBeCopiedToBeMadeWholeIsRefusedWithTheReason)
{
    ASSERT_NO_FATAL_FAILURE(InterruptedWriter::KillMidChange(path, "UPDATE t SET x = 'changed'"));
    const auto left = InterruptedWriter::FolderContents(folder.path());
    const QByteArray temporary = qgetenv("TMPDIR");
    // A file where the folder for temporary files should be.
    qputenv("TMPDIR", QFile::encodeName(path));

    CDaoDatabase db;
    try {
        db.Open(path, false, true);
        ADD_FAILURE() << "the file opened";
    } catch (const CDaoException &e) {
        EXPECT_TRUE(e.description().contains(QLatin1String("in the middle of a change"))) << e.what();
    }
    qputenv("TMPDIR", temporary);
    EXPECT_EQ(InterruptedWriter::FolderContents(folder.path()), left);
}
