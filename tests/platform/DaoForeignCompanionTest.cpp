#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoStatement.h"

#include "ForeignCompanion.h"
#include "InterruptedWriter.h"
#include "OtherUser.h"
#include "SqliteFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Open = std::function<void(CDaoDatabase &, const QString &)>;

const std::pair<const char *, Open> kEveryOpen[] = {
    {"read-only", [](CDaoDatabase &db, const QString &path) { db.Open(path, false, true); }},
    {"to read", [](CDaoDatabase &db, const QString &path) { db.OpenToRead(path); }},
    {"read-write", [](CDaoDatabase &db, const QString &path) { db.Open(path); }},
    {"held", [](CDaoDatabase &db, const QString &path) { db.OpenHeld(HeldPath::Walk(path, HeldPath::LastName::Followed)); }},
};

const char *const kJournalAndLog[] = {"-journal", "-wal"};

constexpr const char *kPlantedRows = "SELECT count(*) FROM t WHERE x = 'planted'";

// The planted rows as the layer reads them.
qint64 plantedRowsRead(CDaoDatabase &db)
{
    DaoStatement statement(db, QString::fromUtf8(kPlantedRows));
    return statement.Next() ? DaoCellInteger(statement.Cell(0)) : -1;
}

} // namespace

// The administrator's database of many pages in a folder where everyone may make files
// (sticky, as /tmp): user nobody may not write the database, but may lay a journal or a
// log of his own beside it, crafted to put 'planted' in every row.
class DaoForeignCompanionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!OtherUser::CanActAsOther())
            GTEST_SKIP() << "needs the administrator, to act as another user";
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
        makeDatabase();
    }

    void makeDatabase()
    {
        QFile::remove(path);
        execute(path, "CREATE TABLE t(x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                      "WHERE i < 400) INSERT INTO t SELECT printf('%0200d', i) FROM n");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    }

    // Nobody's crafted `suffix` beside the database; its name.
    QString plant(const char *suffix)
    {
        const QString companion = path + QLatin1String(suffix);
        const QByteArray crafted = ForeignCompanion::Crafted(path, suffix, "t", "x", "planted");
        EXPECT_FALSE(crafted.isEmpty());
        EXPECT_EQ(ForeignCompanion::Plant(OtherUser::kNobody, companion, crafted), 0);
        return companion;
    }

    QStringList entries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Dealer.egr"));
};

// Every open refuses at once, naming the file and its owner: the engine neither writes his
// pages into the database nor shows them, nor opens his file (which the administrator's
// engine would make the database owner's).
TEST_F(DaoForeignCompanionTest, AJournalOrLogAnotherUserLaidBesideADatabaseRefusesEveryOpen)
{
    for (const char *suffix : kJournalAndLog) {
        for (const auto &[name, open] : kEveryOpen) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(suffix), QLatin1String(name)).toStdString());
            ASSERT_NO_FATAL_FAILURE(makeDatabase());
            const QString companion = plant(suffix);
            const ForeignCompanion::Left his = ForeignCompanion::LeftAt(companion);

            CDaoDatabase db;
            try {
                open(db, path);
                ADD_FAILURE() << "opened, reading " << scalar(path, kPlantedRows) << " planted rows";
            } catch (const CDaoException &e) {
                EXPECT_EQ(e.description(),
                          QStringLiteral("Cannot open '%1': %2.").arg(path, ForeignCompanion::Refusal(companion)));
            }
            db.Close();

            EXPECT_EQ(ForeignCompanion::LeftAt(companion), his);
            EXPECT_EQ(InterruptedWriter::ScalarAsItLies(path, kPlantedRows), 0);
            EXPECT_EQ(entries(), (QStringList{QStringLiteral("Dealer.egr"), QFileInfo(companion).fileName()}));
            QFile::remove(companion);
        }
    }
}

// Laid beside a database already open (the device database stays open while the program
// runs), where the engine looks again at each read or write it begins: the read or write
// fails, and his file stays his and the database as it was.
TEST_F(DaoForeignCompanionTest, AJournalOrLogLaidBesideAnOpenDatabaseIsNeitherAppliedNorTouched)
{
    for (const char *suffix : kJournalAndLog) {
        for (const bool writing : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(suffix), writing ? "writing" : "reading").toStdString());
            ASSERT_NO_FATAL_FAILURE(makeDatabase());
            CDaoDatabase db;
            db.Open(path, false, !writing);
            const QString companion = plant(suffix);
            const ForeignCompanion::Left his = ForeignCompanion::LeftAt(companion);

            EXPECT_THROW(db.Execute(writing ? QStringLiteral("UPDATE t SET x = 'dealer' WHERE rowid = 1")
                                            : QStringLiteral("SELECT count(*) FROM t")),
                         CDaoException);
            db.Close();

            EXPECT_EQ(ForeignCompanion::LeftAt(companion), his);
            EXPECT_EQ(InterruptedWriter::ScalarAsItLies(path, kPlantedRows), 0);
            QFile::remove(companion);
            QFile::remove(path + QStringLiteral("-shm"));
        }
    }
}

// A user who may write the database may have left its journal or log: its owner, one its
// mode lets write it through his group or as anyone else, one its access list names or
// whose group it names. His file is then the database's own, and read as the database's own
// journal is; anyone else's refuses the open.
TEST_F(DaoForeignCompanionTest, ACompanionIsTheDatabasesOwnWhenItsOwnerMayWriteTheDatabase)
{
    struct Rights
    {
        const char *given;
        // Whether nobody may write the database so.
        bool own;
        // Gives the database its owner and group, its mode, or its access list.
        uid_t owner;
        gid_t group;
        mode_t mode;
        const char *list;
    };
    const Rights cases[] = {
        {"his own file", true, OtherUser::kNobody, 0, 0644, nullptr},
        {"his group may write", true, 0, OtherUser::kNobody, 0664, nullptr},
        {"anyone may write", true, 0, 0, 0666, nullptr},
        {"his group may not, though anyone else may", false, 0, OtherUser::kNobody, 0646, nullptr},
        {"only its owner may write", false, 0, 0, 0644, nullptr},
        {"the access list names him", true, 0, 0, 0, "u::rw-,u:nobody:rw-,g::r--,m::rw-,o::r--"},
        {"the access list's mask withholds it", false, 0, 0, 0, "u::rw-,u:nobody:rw-,g::r--,m::r--,o::r--"},
        {"the access list names his group", true, 0, 0, 0, "u::rw-,g::r--,g:nogroup:rw-,m::rw-,o::r--"},
    };
    for (const Rights &rights : cases) {
        SCOPED_TRACE(rights.given);
        ASSERT_NO_FATAL_FAILURE(makeDatabase());
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), rights.owner, rights.group), 0);
        if (rights.list) {
            acl_t acl = acl_from_text(rights.list);
            const bool set = acl && acl_set_file(name.constData(), ACL_TYPE_ACCESS, acl) == 0;
            acl_free(acl);
            if (!set)
                GTEST_SKIP() << "this file system keeps no access lists";
        } else {
            ASSERT_EQ(::chmod(name.constData(), rights.mode), 0);
        }
        const QString companion = plant("-journal");
        CDaoDatabase db;
        try {
            db.Open(path, false, true);
            EXPECT_TRUE(rights.own) << "opened";
            EXPECT_EQ(plantedRowsRead(db), 400);
        } catch (const CDaoException &e) {
            EXPECT_FALSE(rights.own) << e.what();
        }
        db.Close();
        QFile::remove(companion);
    }
}
