#include "FolderSwap.h"
#include "OtherUser.h"
#include "SqliteFile.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void makeDatabase(const QString &path, const QByteArray &value)
{
    execute(path, QByteArray("CREATE TABLE t(x TEXT); INSERT INTO t VALUES('" + value + "');").constData());
}

QString valueIn(const CDaoDatabase &db)
{
    sqlite3_stmt *stmt = nullptr;
    QString value;
    if (sqlite3_prepare_v2(db.handle(), "SELECT x FROM t", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return value;
}

const struct
{
    const char *name;
    std::function<void(CDaoDatabase &, const QString &)> open;
    bool onlyReads;
} kPathOpens[] = {
    {"read-only", [](CDaoDatabase &db, const QString &path) { db.Open(path, false, true); }, true},
    {"read-write", [](CDaoDatabase &db, const QString &path) { db.Open(path); }, false},
    {"to read", [](CDaoDatabase &db, const QString &path) { db.OpenToRead(path); }, true},
};

} // namespace

// A project folder others may write, without the sticky bit, holding a folder per
// customer; and a private folder of the dealer's.
class DaoOpenPathTest : public ::testing::Test
{
protected:
    DaoOpenPathTest() { ::chmod(QFile::encodeName(shared.path()).constData(), 0777); }

    QTemporaryDir shared;
    QTemporaryDir dealers;
};

// Once the path is judged, another user renames the customer's folder away and puts in its
// place his link to the dealer's private folder, which holds a database of the same name:
// every open reads the layout it judged, through the folder it holds.
TEST_F(DaoOpenPathTest, AFolderSwappedOnTheWayAfterTheCheckDoesNotRedirectTheOpen)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    const QString customer = shared.filePath(QStringLiteral("customer"));
    const QString path = customer + QStringLiteral("/Hall.egr");
    makeDatabase(dealers.filePath(QStringLiteral("Hall.egr")), "private");
    for (const auto &opening : kPathOpens) {
        SCOPED_TRACE(opening.name);
        ASSERT_TRUE(QDir().mkpath(customer));
        makeDatabase(path, "layout");
        const FolderSwapAfterCheck swap(path, customer, dealers.path());
        CDaoDatabase db;

        ASSERT_NO_THROW(opening.open(db, path));

        EXPECT_EQ(swap.Outcome(), 0) << "the other user's steps";
        EXPECT_EQ(valueIn(db), QStringLiteral("layout"));
        db.Close();
        ASSERT_TRUE(QFile::remove(customer));
        ASSERT_TRUE(QDir(swap.Moved()).removeRecursively());
    }
}

// In a shared sticky folder, a link another user made on the way is refused by every
// open, as the kernel refuses it there, which names that link, also when the dealer's own
// link leads to it.
TEST_F(DaoOpenPathTest, ALinkAnotherUserMadeInAStickyFolderIsRefusedByName)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    const QString notes = dealers.filePath(QStringLiteral("notes.db"));
    makeDatabase(notes, "private");
    const QString planted = shared.filePath(QStringLiteral("Hall.egr"));
    const QByteArray notesName = QFile::encodeName(notes);
    const QByteArray plantedName = QFile::encodeName(planted);
    ASSERT_EQ(OtherUser::Run(OtherUser::kNobody, [&] { return ::symlink(notesName.constData(), plantedName.constData()) == 0; }),
              0);
    const QString own = shared.filePath(QStringLiteral("Mine.egr"));
    ASSERT_TRUE(QFile::link(planted, own));
    for (const auto &opening : kPathOpens) {
        for (const QString &path : {planted, own}) {
            SCOPED_TRACE(testing::Message() << opening.name << " " << path.toStdString());
            CDaoDatabase db;
            try {
                opening.open(db, path);
                ADD_FAILURE() << "opened, reading " << valueIn(db).toStdString();
            } catch (const CDaoException &e) {
                EXPECT_EQ(e.description(), QStringLiteral("Cannot open '%1': %2 is a link made by another user.")
                                               .arg(path, planted));
            }
        }
    }
}

// In a project folder of a group (2775), a colleague links the current job and the latest
// year's folder. An open that only reads follows his links, as any program does there; one
// that writes the file where it lies refuses them, as a save does.
TEST_F(DaoOpenPathTest, AnOpenThatOnlyReadsFollowsAColleaguesLinkInAGroupFolder)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    constexpr uid_t kColleague = 4244;
    constexpr gid_t kTeam = 54320;
    const QByteArray team = QFile::encodeName(shared.path());
    ASSERT_EQ(::chown(team.constData(), 0, kTeam), 0);
    ASSERT_EQ(::chmod(team.constData(), 02775), 0);
    ASSERT_TRUE(QDir(shared.path()).mkdir(QStringLiteral("2026")));
    makeDatabase(shared.filePath(QStringLiteral("2026/job.egr")), "job");
    for (const char *link : {"current.egr", "latest"}) {
        const QByteArray linkName = team + '/' + link;
        ASSERT_EQ(::symlink(*link == 'c' ? "2026/job.egr" : "2026", linkName.constData()), 0);
        ASSERT_EQ(::lchown(linkName.constData(), kColleague, kTeam), 0);
    }
    for (const auto &opening : kPathOpens) {
        for (const char *link : {"current.egr", "latest/job.egr"}) {
            SCOPED_TRACE(testing::Message() << opening.name << " " << link);
            const QString path = shared.filePath(QString::fromLatin1(link));
            CDaoDatabase db;
            try {
                opening.open(db, path);
                EXPECT_TRUE(opening.onlyReads);
                EXPECT_EQ(valueIn(db), QStringLiteral("job"));
            } catch (const CDaoException &e) {
                EXPECT_FALSE(opening.onlyReads) << e.description().toStdString();
            }
        }
    }
}

// The dealer's own link leads to a database of a name that is no UTF-8 (a Latin-1
// "caf\xe9"), beside one of the name that decoding it as text would give: every open reads
// the one the link names, as the engine's own open of the path does.
TEST_F(DaoOpenPathTest, AnOpenThroughALinkReadsTheFileItNamesByItsBytes)
{
    const QByteArray folder = QFile::encodeName(dealers.path());
    for (const char *name : {"caf\xe9.egr", "caf\xef\xbf\xbd.egr"}) {
        makeDatabase(dealers.filePath(QStringLiteral("made.egr")), name[3] == '\xe9' ? "latin" : "decoded");
        ASSERT_EQ(::rename((folder + "/made.egr").constData(), (folder + '/' + name).constData()), 0);
    }
    const QString path = dealers.filePath(QStringLiteral("Hall.egr"));
    ASSERT_EQ(::symlink("caf\xe9.egr", QFile::encodeName(path).constData()), 0);
    for (const auto &opening : kPathOpens) {
        SCOPED_TRACE(opening.name);
        CDaoDatabase db;

        ASSERT_NO_THROW(opening.open(db, path));

        EXPECT_EQ(valueIn(db), QStringLiteral("latin"));
    }
}

TEST_F(DaoOpenPathTest, ALoopOfLinksIsToldAsALoop)
{
    const QByteArray folder = QFile::encodeName(dealers.path());
    ASSERT_EQ(::symlink("b.egr", (folder + "/a.egr").constData()), 0);
    ASSERT_EQ(::symlink("a.egr", (folder + "/b.egr").constData()), 0);
    for (const auto &opening : kPathOpens) {
        SCOPED_TRACE(opening.name);
        CDaoDatabase db;
        try {
            opening.open(db, dealers.filePath(QStringLiteral("a.egr")));
            ADD_FAILURE() << "opened";
        } catch (const CDaoException &e) {
            EXPECT_TRUE(e.description().contains(QStringLiteral("a link in a loop of links")))
                << e.description().toStdString();
        }
    }
}
