#include "ForeignCompanion.h"
#include "InterruptedWriter.h"
#include "FolderSwap.h"
#include "OtherProgram.h"
#include "OtherUser.h"
#include "SqliteFile.h"
#include "TestEnvironment.h"

#include "platform/dao/DaoFileReplacement.h"
#include "platform/files/FileReplacement.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Step = FileReplacement::Step;

void writeFile(const QString &path, const QByteArray &bytes, mode_t mode = 0644)
{
    ASSERT_TRUE(writeBytes(path, bytes)) << path.toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// A database of twenty rows that all hold `value`, as bytes.
QByteArray databaseOf(const char *value)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("made.db"));
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    const QByteArray sql = QByteArray("CREATE TABLE t(x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                      "WHERE i < 20) INSERT INTO t SELECT '")
                           + value + "' FROM n;";
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return fileBytes(path);
}

// The distinct values of the database at `path`, read as the program reads it: the
// engine finishes a change left beside it first.
QStringList valuesOf(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt *stmt = nullptr;
    QStringList values;
    if (sqlite3_prepare_v2(db, "SELECT DISTINCT x FROM t UNION ALL SELECT * FROM pragma_integrity_check", -1, &stmt, nullptr)
        == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return values;
}

} // namespace

// A folder other users may write (a project folder shared by a group, without the
// sticky bit).
class FileReplacementTest : public ::testing::Test
{
protected:
    FileReplacementTest() { ::chmod(QFile::encodeName(folder.path()).constData(), 0777); }

    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    QTemporaryDir outside;
    QString target = folder.filePath(QStringLiteral("Hall.egr"));
};

// Another user renames the private folder away and puts in its place a folder of his own
// holding a link to a private file of the saver's, at the moment before the rename and
// earlier; he cannot write into the private folder itself. The file under the target's
// name is the file written, and the private file stays as it was.
TEST_F(FileReplacementTest, AnotherUserActingInTheFolderCannotRedirectTheReplacement)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    const QString notes = outside.filePath(QStringLiteral("notes"));
    ASSERT_NO_FATAL_FAILURE(writeFile(notes, "the dealer's notes", 0600));
    const QByteArray notesName = QFile::encodeName(notes);

    for (const Step acting : {Step::Opened, Step::Written, Step::Replacing}) {
        SCOPED_TRACE(int(acting));
        ASSERT_NO_FATAL_FAILURE(writeFile(target, "old"));
        int other = -1;
        FileReplacement::Hooks hooks;
        hooks.step = [&](Step step, const QString &privateFolder) {
            if (step != acting)
                return;
            other = OtherUser::RedirectPrivateFolder(QFile::encodeName(privateFolder), "Hall.egr", notesName);
        };
        FileReplacement replacement(target, hooks);
        ASSERT_TRUE(replacement.Open()) << replacement.ErrorString().toStdString();
        ASSERT_TRUE(replacement.Write("new"));

        EXPECT_TRUE(replacement.Commit()) << replacement.ErrorString().toStdString();

        EXPECT_EQ(other, 0) << "the other user's steps";
        struct stat named = {};
        ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &named), 0);
        EXPECT_TRUE(S_ISREG(named.st_mode));
        EXPECT_EQ(fileBytes(target), "new");
        EXPECT_EQ(fileBytes(notes), "the dealer's notes");
    }
}

// A kill at any step of replacing a database, also beside a journal or log another
// program left: the old file whole as it was before that program's change, or the new
// one. The next replacement removes what the killed run left.
TEST_F(FileReplacementTest, AKillAtAnyStepLeavesTheOldDatabaseWholeOrTheNewOne)
{
    const QByteArray old = databaseOf("old");
    const QByteArray fresh = databaseOf("new");
    const std::function<void()> leaveBehind[] = {
        [] {},
        [&] { InterruptedWriter::KillMidChange(target, "UPDATE t SET x = 'changed'"); },
        [&] { InterruptedWriter::KillAfterLogCommit(target, "UPDATE t SET x = 'logged'"); },
    };
    const char *left[] = {"nothing", "journal", "log"};
    for (int kind = 0; kind < 3; ++kind) {
        for (const Step killed : {Step::Opened, Step::Written, Step::Replacing, Step::Replaced}) {
            SCOPED_TRACE(testing::Message() << left[kind] << " beside it, killed at step " << int(killed));
            ASSERT_NO_FATAL_FAILURE(writeFile(target, old));
            ASSERT_NO_FATAL_FAILURE(leaveBehind[kind]());
            FileReplacement::Hooks hooks;
            hooks.step = [killed](Step step, const QString &) {
                if (step == killed)
                    ::raise(SIGKILL);
            };

            ASSERT_TRUE(InterruptedWriter::KilledWhile([&] {
                QString error;
                ReplaceDatabaseFile(target, fresh, hooks, &error);
            }));

            // A change the other program committed into its log is the old file's content.
            const QString before = kind == 2 ? QStringLiteral("logged") : QStringLiteral("old");
            const QStringList expected{killed == Step::Replaced ? QStringLiteral("new") : before, QStringLiteral("ok")};
            EXPECT_EQ(valuesOf(target), expected);
            QString error;
            ASSERT_TRUE(ReplaceDatabaseFile(target, fresh, {}, &error)) << error.toStdString();
            EXPECT_EQ(entries(), QStringList{"Hall.egr"});
            QFile::remove(target);
        }
    }
}

// Before the rename the engine finishes the old file's interrupted change in the file
// itself: nothing is set aside, and the old file read as it lies is whole.
TEST_F(FileReplacementTest, TheOldFilesInterruptedChangeIsFinishedInItBeforeTheRename)
{
    ASSERT_NO_FATAL_FAILURE(writeFile(target, databaseOf("old")));
    ASSERT_NO_FATAL_FAILURE(InterruptedWriter::KillMidChange(target, "UPDATE t SET x = 'changed'"));
    QStringList atTheRename;
    qint64 changedAtTheRename = -1;
    FileReplacement::Hooks hooks;
    hooks.step = [&](Step step, const QString &) {
        if (step != Step::Replacing)
            return;
        atTheRename = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        changedAtTheRename = InterruptedWriter::ScalarAsItLies(target, "SELECT count(*) FROM t WHERE x = 'changed'");
    };
    QString error;
    ASSERT_TRUE(ReplaceDatabaseFile(target, databaseOf("new"), hooks, &error)) << error.toStdString();
    EXPECT_EQ(atTheRename, QStringList{"Hall.egr"});
    EXPECT_EQ(changedAtTheRename, 0);
}

// A live writer holds the old file's lock: its change is not the save's to finish or drop.
TEST_F(FileReplacementTest, ADatabaseAnotherProgramIsChangingIsNotReplaced)
{
    ASSERT_NO_FATAL_FAILURE(writeFile(target, databaseOf("old")));
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(target).constData(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; UPDATE t SET x = 'changing'", nullptr, nullptr, nullptr), SQLITE_OK);

    QString error;
    EXPECT_FALSE(ReplaceDatabaseFile(target, databaseOf("new"), {}, &error));
    EXPECT_EQ(error, QStringLiteral("Cannot write '%1': database is locked.").arg(target));

    EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    EXPECT_EQ(valuesOf(target), (QStringList{"changing", "ok"}));
    EXPECT_EQ(entries(), QStringList{"Hall.egr"});
}

// Another program has the old file open on a connection of its own, in log mode or holding
// the write lock, and has written nothing beside it yet: the file is not replaced, and what
// that program does next lands whole in the file it changes. A log and its index are found
// by the file's name, so in log mode any connection stops the replacement, an idle one too;
// in rollback mode one that only reads does not (it keeps reading the old file whole), and
// the new file stays as it was written, whatever that program does after.
TEST_F(FileReplacementTest, ADatabaseAnotherProgramHoldsIsNotReplacedUnderIt)
{
    const QString openInLogMode = QStringLiteral("another program has it open in write-ahead-log mode");
    const struct
    {
        const char *kind;
        const char *mode;
        const char *before;
        const char *after;
        QString refusal;
    } cases[] = {
        {"a change it has not committed, in log mode", "WAL", "BEGIN; UPDATE t SET x = 'theirs'", "COMMIT",
         openInLogMode},
        {"an idle connection in log mode", "WAL", "SELECT count(*) FROM t", "UPDATE t SET x = 'theirs'",
         openInLogMode},
        {"the write lock in rollback mode", "DELETE", "BEGIN IMMEDIATE", "UPDATE t SET x = 'theirs'; COMMIT",
         QStringLiteral("database is locked")},
        {"an idle reader in rollback mode", "DELETE", "SELECT count(*) FROM t", "UPDATE t SET x = 'theirs'", {}},
    };
    const QByteArray fresh = databaseOf("new");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NO_FATAL_FAILURE(writeFile(target, databaseOf("old")));
        execute(target, (QByteArray("PRAGMA journal_mode = ") + c.mode).constData());
        QString error;
        {
            OtherProgram other(target);
            ASSERT_EQ(other.Run(c.before), "");

            const bool replaced = ReplaceDatabaseFile(target, fresh, {}, &error);

            EXPECT_EQ(replaced, c.refusal.isEmpty()) << error.toStdString();
            const std::string answer = other.Run(c.after);
            if (!replaced) {
                EXPECT_EQ(error, QStringLiteral("Cannot write '%1': %2.").arg(target, c.refusal));
                EXPECT_EQ(answer, "");
            }
        }
        EXPECT_EQ(valuesOf(target).join(QLatin1Char('|')).toStdString(), c.refusal.isEmpty() ? "new|ok" : "theirs|ok");
        EXPECT_EQ(entries(), QStringList{"Hall.egr"});
        QFile::remove(target);
    }
}

// Two runs replace one database at once, over and over: each replacement goes through, and
// the file under the name is always one of theirs, whole.
TEST_F(FileReplacementTest, TwoRunsReplacingOneDatabaseAtOnceAllGoThroughWhole)
{
    ASSERT_NO_FATAL_FAILURE(writeFile(target, databaseOf("old")));
    const QByteArray images[] = {databaseOf("first"), databaseOf("second")};
    const QStringList whole[] = {{"first", "ok"}, {"second", "ok"}};
    pid_t runs[2] = {-1, -1};
    for (int run = 0; run < 2; ++run) {
        runs[run] = ::fork();
        ASSERT_GE(runs[run], 0);
        if (runs[run] != 0)
            continue;
        int failed = 0;
        for (int i = 0; i < 200; ++i) {
            QString error;
            if (!ReplaceDatabaseFile(target, images[run], {}, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                ++failed;
            }
            const QStringList values = valuesOf(target);
            failed += values != whole[0] && values != whole[1];
        }
        ::_exit(std::min(failed, 100));
    }
    for (const pid_t run : runs) {
        int status = 0;
        ASSERT_EQ(::waitpid(run, &status, 0), run);
        EXPECT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed or files found not whole";
    }
    EXPECT_EQ(entries(), QStringList{"Hall.egr"});
}

// In a folder where everyone may make files (sticky), user nobody lays beside a dealer's
// database a journal or log crafted to put his rows in it. The dealer's replacement, which
// first lets the engine finish a change left beside the old file, is refused naming the
// file and its owner: the old file never holds his rows, and his file stays as he left it.
TEST_F(FileReplacementTest, AJournalOrLogAnotherUserLaidBesideTheOldFileIsNotRolledIntoIt)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    // The dealer is no administrator: he may not remove another user's file in the folder.
    constexpr uid_t kDealer = 4242;
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
    const QByteArray fresh = databaseOf("new");
    for (const char *suffix : {"-journal", "-wal"}) {
        SCOPED_TRACE(suffix);
        ASSERT_NO_FATAL_FAILURE(writeFile(target, databaseOf("old")));
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), kDealer, kDealer), 0);
        const QString companion = target + QLatin1String(suffix);
        ASSERT_EQ(ForeignCompanion::Plant(OtherUser::kNobody, companion,
                                          ForeignCompanion::Crafted(target, suffix, "t", "x", "planted")),
                  0);
        const ForeignCompanion::Left his = ForeignCompanion::LeftAt(companion);
        const QString refusal =
            QStringLiteral("Cannot write '%1': %2.").arg(target, ForeignCompanion::Refusal(companion));

        EXPECT_EQ(OtherUser::Run(kDealer, [&] {
                      QString error;
                      return !ReplaceDatabaseFile(target, fresh, {}, &error) && error == refusal;
                  }),
                  0);

        EXPECT_EQ(InterruptedWriter::ScalarAsItLies(target, "SELECT count(*) FROM t WHERE x <> 'old'"), 0);
        EXPECT_EQ(ForeignCompanion::LeftAt(companion), his);
        EXPECT_EQ(entries(), (QStringList{QStringLiteral("Hall.egr"), QFileInfo(companion).fileName()}));
        QFile::remove(companion);
    }
}

// A folder on the way lies in the shared folder: once the path is judged, another user
// renames it away and puts in its place his link to a private folder of the saver's that
// holds a file of the same name. The file lands in the folder that was judged, under the
// name it has now, and the private file stays as it was.
TEST_F(FileReplacementTest, AFolderSwappedOnTheWayAfterTheCheckDoesNotRedirectTheReplacement)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    const QString customer = folder.filePath(QStringLiteral("customer"));
    for (const char *below : {"Hall.egr", "sub/Hall.egr"}) {
        SCOPED_TRACE(below);
        ASSERT_TRUE(QDir(customer).mkpath(QStringLiteral("sub")));
        ASSERT_TRUE(QDir(outside.path()).mkpath(QStringLiteral("sub")));
        const QString name = QString::fromLatin1(below);
        ASSERT_NO_FATAL_FAILURE(writeFile(outside.filePath(name), "the dealer's private file", 0600));
        const QString path = customer + QLatin1Char('/') + name;
        ASSERT_NO_FATAL_FAILURE(writeFile(path, "old"));
        const FolderSwapAfterCheck swap(path, customer, outside.path());
        QString reason;

        EXPECT_TRUE(FileReplacement::Replace(path, "new", &reason)) << reason.toStdString();

        EXPECT_EQ(swap.Outcome(), 0) << "the other user's steps";
        EXPECT_EQ(fileBytes(outside.filePath(name)), "the dealer's private file");
        EXPECT_EQ(fileBytes(swap.Moved() + QLatin1Char('/') + name), "new");
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"Hall.egr", "sub"}));
        ASSERT_TRUE(QFile::remove(customer));
        ASSERT_TRUE(QDir(swap.Moved()).removeRecursively());
    }
}

// The saver is not the administrator: a link is followed where the saver, the
// administrator or the owner of the folder holding it made it, and refused where a third
// user did. The refusal names that link, also when the saver's own link leads to it.
TEST_F(FileReplacementTest, ALinkIsFollowedWhereItsMakerMayLeadTheSaver)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    constexpr uid_t kThirdUser = OtherUser::kNobody - 1;
    const QByteArray shared = QFile::encodeName(folder.path());
    ASSERT_EQ(::chown(shared.constData(), OtherUser::kNobody, OtherUser::kNobody), 0);
    const QString real = folder.filePath(QStringLiteral("real.egr"));
    const QString own = folder.filePath(QStringLiteral("Mine.egr"));
    const struct {
        uid_t maker;
        bool followed;
    } cases[] = {{0, true}, {OtherUser::kNobody, true}, {kThirdUser, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "made by " << c.maker);
        ASSERT_NO_FATAL_FAILURE(writeFile(real, "old"));
        ASSERT_EQ(::chown(QFile::encodeName(real).constData(), OtherUser::kNobody, OtherUser::kNobody), 0);
        QFile::remove(target);
        ASSERT_TRUE(QFile::link(QStringLiteral("real.egr"), target));
        ASSERT_EQ(::lchown(QFile::encodeName(target).constData(), c.maker, c.maker), 0);
        QFile::remove(own);
        ASSERT_TRUE(QFile::link(QStringLiteral("Hall.egr"), own));
        ASSERT_EQ(::lchown(QFile::encodeName(own).constData(), OtherUser::kNobody, OtherUser::kNobody), 0);
        const QString refused = QStringLiteral("%1 is a link made by another user").arg(target);

        for (const QString &path : {target, own}) {
            SCOPED_TRACE(path.toStdString());
            const int saver = OtherUser::Run(OtherUser::kNobody, [&] {
                FileReplacement replacement(path);
                const bool replaced = replacement.Open() && replacement.Write("new") && replacement.Commit();
                return replaced == c.followed && (c.followed || replacement.Reason() == refused);
            });
            EXPECT_EQ(saver, 0) << "the saver's outcome";
        }

        EXPECT_EQ(fileBytes(real), c.followed ? "new" : "old");
    }
}

// The dealer's own link leads to a name that is no UTF-8 (a Latin-1 "caf\xe9"), beside a
// file of the name that decoding it as text would give: the save replaces the file the
// link names, as the kernel reads it, and the other stays as it was. One given up before
// its commit leaves nothing behind.
TEST_F(FileReplacementTest, ASaveThroughALinkReplacesTheFileItNamesByItsBytes)
{
    const QByteArray latin = QFile::encodeName(folder.path()) + "/caf\xe9.egr";
    const QByteArray decoded = QFile::encodeName(folder.path()) + "/caf\xef\xbf\xbd.egr";
    for (const QByteArray &file : {latin, decoded}) {
        const int made = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(made, 0);
        ASSERT_EQ(::write(made, "old", 3), 3);
        ::close(made);
    }
    ASSERT_EQ(::symlink("caf\xe9.egr", QFile::encodeName(target).constData()), 0);
    const QStringList before = entries();
    {
        FileReplacement givenUp(target);
        ASSERT_TRUE(givenUp.Open() && givenUp.Write("given up")) << givenUp.ErrorString().toStdString();
    }
    EXPECT_EQ(entries(), before);
    QString reason;

    EXPECT_TRUE(FileReplacement::Replace(target, "new", &reason)) << reason.toStdString();

    EXPECT_EQ(fileBytes(target), "new");
    EXPECT_EQ(fileBytes(QFile::decodeName(decoded)), "old");
    EXPECT_EQ(entries(), before);
}

// Links that lead round to themselves are refused as the loop they are.
TEST_F(FileReplacementTest, ALoopOfLinksIsToldAsALoop)
{
    ASSERT_TRUE(QFile::link(QStringLiteral("Loop.egr"), target));
    ASSERT_TRUE(QFile::link(QStringLiteral("Hall.egr"), folder.filePath(QStringLiteral("Loop.egr"))));
    QString reason;

    EXPECT_FALSE(FileReplacement::Replace(target, "new", &reason));

    EXPECT_EQ(reason, QStringLiteral("%1 is a link in a loop of links").arg(target));
}

// A write through the device that failed part-way (here past a file size limit, as on a
// full disk) is kept: the commit is refused and the old file stays whole, even after a
// later write went through.
TEST_F(FileReplacementTest, AWriteThroughTheDeviceThatFailedRefusesTheCommit)
{
    ASSERT_NO_FATAL_FAILURE(writeFile(target, "old"));
    FileReplacement replacement(target);
    ASSERT_TRUE(replacement.Open()) << replacement.ErrorString().toStdString();
    {
        struct rlimit before = {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        struct rlimit limited = before;
        limited.rlim_cur = 4096;
        const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        replacement.Device().write(QByteArray(8192, 'x'));
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signalBefore);
    }
    replacement.Device().write("the rest");

    EXPECT_FALSE(replacement.Commit());

    EXPECT_EQ(replacement.ErrorString(), QStringLiteral("Cannot write '%1': File too large.").arg(target));
    EXPECT_EQ(fileBytes(target), "old");
}
