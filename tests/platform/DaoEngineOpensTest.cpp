#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

#include "ForeignCompanion.h"
#include "InterruptedWriter.h"
#include "OtherUser.h"
#include "SqliteFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

// The layer's guard is its own file system's: once the layer has opened a database, a
// connection a host program makes by the engine's default file system opens what plain
// SQLite opens, and the default file system's open(2) is still the engine's own. Here the
// host's database lies in a folder where everyone may make files, with a journal another
// user laid beside it, which plain SQLite applies, and a named pipe, which plain SQLite's
// open(2) opens.
TEST(DaoEngineOpensTest, TheHostsOwnConnectionsAreNotGuarded)
{
    QTemporaryDir folder;
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
    const QString layout = folder.filePath(QStringLiteral("Dealer.egr"));
    execute(layout, "CREATE TABLE t(x); INSERT INTO t VALUES (1)");
    CDaoDatabase layer;
    layer.Open(layout, false, true);

    if (OtherUser::CanActAsOther()) {
        const QString hosts = folder.filePath(QStringLiteral("Host.db"));
        execute(hosts, "CREATE TABLE t(x TEXT); INSERT INTO t VALUES ('host')");
        ASSERT_EQ(ForeignCompanion::Plant(OtherUser::kNobody, hosts + QStringLiteral("-journal"),
                                          ForeignCompanion::Crafted(hosts, "-journal", "t", "x", "planted")),
                  0);
        EXPECT_EQ(scalarOpenedAs(QFile::encodeName(hosts), SQLITE_OPEN_READWRITE, "SELECT count(*) FROM t WHERE x = 'planted'"),
                  1);
    }

    const QByteArray pipe = QFile::encodeName(folder.filePath(QStringLiteral("pipe")));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    sqlite3_vfs *engines = sqlite3_vfs_find(nullptr);
    ASSERT_STREQ(engines->zName, "unix");
    const auto open = reinterpret_cast<int (*)(const char *, int, int)>(engines->xGetSystemCall(engines, "open"));
    const int opened = open(pipe.constData(), O_RDWR | O_CLOEXEC, 0);
    EXPECT_GE(opened, 0) << std::strerror(errno);
    if (opened >= 0)
        ::close(opened);
}

// Another user's link planted as the journal of an open database of the dealer's, in a
// folder where everyone may make files, once the look beside the database is done: it
// leads to a journal of the dealer's own that would roll the database back to rows of
// another user's choosing. The engine finds it at its next read or write and neither
// follows it nor changes the journal or the database.
TEST(DaoEngineOpensTest, ALinkPlantedAsAJournalAfterTheOpenIsNotFollowed)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    QTemporaryDir sticky;
    QTemporaryDir dealers;
    ASSERT_EQ(::chmod(QFile::encodeName(sticky.path()).constData(), 01777), 0);
    const QString path = sticky.filePath(QStringLiteral("Dealer.egr"));
    execute(path, "CREATE TABLE t(x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                  "WHERE i < 400) INSERT INTO t SELECT printf('%0200d', i) FROM n");
    const QString journal = dealers.filePath(QStringLiteral("Other.egr-journal"));
    QFile own(journal);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(ForeignCompanion::Crafted(path, "-journal", "t", "x", "planted"));
    own.close();
    const ForeignCompanion::Left dealersJournal = ForeignCompanion::LeftAt(journal);
    const QByteArray target = QFile::encodeName(journal);
    const QByteArray link = QFile::encodeName(path + QStringLiteral("-journal"));

    for (const bool writing : {false, true}) {
        SCOPED_TRACE(writing ? "writing" : "reading");
        CDaoDatabase db;
        db.Open(path, false, !writing);
        ASSERT_EQ(OtherUser::Run(OtherUser::kNobody, [&] { return ::symlink(target.constData(), link.constData()) == 0; }),
                  0);
        try {
            db.Execute(writing ? QStringLiteral("UPDATE t SET x = 'dealer' WHERE rowid = 1")
                               : QStringLiteral("SELECT count(*) FROM t"));
        } catch (const CDaoException &) {
        }
        db.Close();

        EXPECT_EQ(ForeignCompanion::LeftAt(journal), dealersJournal);
        EXPECT_EQ(InterruptedWriter::ScalarAsItLies(path, "SELECT count(*) FROM t WHERE x = 'planted'"), 0);
        struct stat planted = {};
        EXPECT_EQ(::lstat(link.constData(), &planted), 0);
        EXPECT_TRUE(S_ISLNK(planted.st_mode));
        ::unlink(link.constData());
    }
}
