#include "platform/dao/ColumnTable.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoTransaction.h"

#include "SqliteFile.h"
#include "TestEnvironment.h"

#include <sqlite3.h>

#include <QFile>

namespace {

// A recordset over a small table of the kind the program reads.
class CFinishRecordset : public CDaoRecordset
{
public:
    explicit CFinishRecordset(CDaoDatabase *db, bool adaptive = false, int groupParam = -1)
        : CDaoRecordset(db), m_adaptive(adaptive), m_group(groupParam) {}

    static auto columns()
    {
        using R = CFinishRecordset;
        return std::tuple{column("Id", &R::m_Id), column("Name", &R::m_Name),
                          column("IsDefault", &R::m_IsDefault), column("Width", &R::m_Width),
                          column("Missing", &R::m_Missing)};
    }

    void DoFieldExchange(CDaoFieldExchange *pFX) override
    {
        if (m_adaptive)
            m_nFields = exchangePresentColumns(pFX, *this, columns());
        else
            exchangeColumns(pFX, *this, columns());
        if (m_group >= 0)
            exchangeParameter(pFX, "GroupParam", m_group);
    }

    std::int16_t m_Id = 0;
    QString m_Name;
    bool m_IsDefault = false;
    double m_Width = 0;
    std::int32_t m_Missing = -1;

private:
    bool m_adaptive;
    std::int32_t m_group;
};

class DaoFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("finishes.mdb");
        CDaoDatabase db;
        createEmpty(m_path);
        db.Open(m_path);
        db.Execute("CREATE TABLE Finishes (Id INTEGER, Name TEXT, IsDefault INTEGER, Width REAL, GroupId INTEGER);"
                   "INSERT INTO Finishes VALUES (1, 'Black', -1, 2.5, 10), (2, 'White', 0, 3.0, 10), (3, 'Red', 0, 1.0, 20);"
                   "CREATE VIEW GetFinishes AS SELECT Id, Name, IsDefault, Width, GroupId AS GroupParam FROM Finishes;");
    }

    static void createEmpty(const QString &path)
    {
        // The layer opens existing databases only.
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }

    QString writeFile(const char *name, const QByteArray &content) const
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // The fixture's database with everything after its file header overwritten.
    QByteArray damagedDatabase() const
    {
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray content = file.readAll();
        const qsizetype header = 100;
        content.replace(header, content.size() - header, QByteArray(content.size() - header, '\xa5'));
        return content;
    }

    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace

TEST_F(DaoFixture, RefusesFilesThatAreNotDatabases)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        bool engineReason; // refused when the schema is read, not by the header check
    };
    const Case cases[] = {
        {.name = "jet.mdb",
         .content = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, '\0'),
         .engineReason = false},
        {.name = "garbage.mdb", .content = QByteArray("this is a text file, not a database"), .engineReason = false},
        {.name = "empty.mdb", .content = QByteArray(), .engineReason = false},
        {.name = "damaged.mdb", .content = damagedDatabase(), .engineReason = true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(c.name, c.content);
        const QString refusal = QStringLiteral("Unrecognized database format '%1'.").arg(path);
        CDaoDatabase db;
        try {
            db.Open(path, false, true);
            ADD_FAILURE() << "the file was opened";
        } catch (const CDaoException &e) {
            EXPECT_EQ(e.errorCode(), DaoErrorUnrecognizedFormat);
            if (c.engineReason)
                EXPECT_TRUE(e.description().startsWith(refusal + QStringLiteral(" ("))) << e.description().toStdString();
            else
                EXPECT_EQ(e.description(), refusal);
        }
        EXPECT_FALSE(db.IsOpen());
    }

    CDaoDatabase db;
    try {
        db.Open(m_dir.filePath("nowhere.mdb"));
        ADD_FAILURE() << "a missing file was opened";
    } catch (const CDaoException &e) {
        EXPECT_EQ(e.errorCode(), DaoErrorFileNotFound);
    }
}

TEST_F(DaoFixture, EveryConnectionIsDefensiveAndTrustsNoSchema)
{
    struct Setting
    {
        const char *name;
        int option;
        int expected;
    };
    const Setting settings[] = {
        {.name = "defensive", .option = SQLITE_DBCONFIG_DEFENSIVE, .expected = 1},
        {.name = "trusted_schema", .option = SQLITE_DBCONFIG_TRUSTED_SCHEMA, .expected = 0},
    };
    for (const bool readOnly : {true, false}) {
        CDaoDatabase db;
        db.Open(m_path, false, readOnly);
        for (const Setting &s : settings) {
            int value = -1;
            ASSERT_EQ(sqlite3_db_config(db.handle(), s.option, -1, &value), SQLITE_OK) << s.name;
            EXPECT_EQ(value, s.expected) << s.name << (readOnly ? " read-only" : " read-write");
        }
    }
}

TEST_F(DaoFixture, FixedBindingReadsEveryRowAndRefusesAMissingColumn)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    CFinishRecordset rs(&db);
    try {
        rs.Open(CDaoRecordset::dbOpenDynaset, "[Finishes]");
        ADD_FAILURE() << "a fixed binding opened without its column";
    } catch (const CDaoException &e) {
        EXPECT_EQ(e.errorCode(), DaoErrorItemNotFound);
        EXPECT_TRUE(e.description().contains("Missing"));
    }
    EXPECT_FALSE(rs.IsOpen());
}

TEST_F(DaoFixture, AdaptiveBindingKeepsDefaultsAndWalksBothWays)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    CFinishRecordset rs(&db, true);
    rs.Open(CDaoRecordset::dbOpenDynaset, "SELECT Id, Name, IsDefault, Width FROM Finishes ORDER BY Id");
    EXPECT_EQ(rs.m_nFields, 4);
    EXPECT_EQ(rs.GetRecordCount(), 3);
    EXPECT_EQ(rs.m_Name, "Black");
    EXPECT_TRUE(rs.m_IsDefault);
    EXPECT_DOUBLE_EQ(rs.m_Width, 2.5);
    EXPECT_EQ(rs.m_Missing, -1);
    rs.MoveLast();
    EXPECT_EQ(rs.m_Id, 3);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(DaoFixture, SavedQueryParametersFilterTheColumnOfTheirName)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    EXPECT_TRUE(db.HasQuery("getfinishes"));
    EXPECT_FALSE(db.HasTable("GetFinishes"));
    CFinishRecordset rs(&db, true, 20);
    rs.Open(CDaoRecordset::dbOpenDynaset, "[GetFinishes]");
    ASSERT_EQ(rs.GetRecordCount(), 1);
    EXPECT_EQ(rs.m_Name, "Red");
}

TEST_F(DaoFixture, TextIsBoundAsAValueNeverAsSql)
{
    CDaoDatabase db;
    db.Open(m_path, false, false);
    CFinishRecordset writer(&db, true);
    writer.Open(CDaoRecordset::dbOpenTable, "[Finishes]");
    writer.AddNew();
    writer.m_Id = 9;
    writer.m_Name = "x'); DROP TABLE Finishes; --";
    writer.m_IsDefault = true;
    writer.Update();

    CFinishRecordset reader(&db, true);
    reader.Open(CDaoRecordset::dbOpenDynaset, "SELECT * FROM Finishes WHERE Id = 9");
    ASSERT_EQ(reader.GetRecordCount(), 1);
    EXPECT_EQ(reader.m_Name, writer.m_Name);
    EXPECT_TRUE(reader.m_IsDefault);
}

TEST_F(DaoFixture, WritesYesAsMinusOneAndEditsTheCurrentRow)
{
    CDaoDatabase db;
    db.Open(m_path, false, false);
    CFinishRecordset rs(&db, true);
    rs.Open(CDaoRecordset::dbOpenTable, "Finishes");
    rs.MoveNext();
    rs.Edit();
    rs.m_IsDefault = true;
    rs.m_Name = "Ivory";
    rs.Update();

    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db.handle(), "SELECT Name, IsDefault FROM Finishes WHERE Id = 2", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), "Ivory");
    EXPECT_EQ(sqlite3_column_int(stmt, 1), -1);
    sqlite3_finalize(stmt);
}

TEST_F(DaoFixture, AReadOnlyDatabaseRefusesWrites)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    CFinishRecordset rs(&db, true);
    rs.Open(CDaoRecordset::dbOpenTable, "Finishes");
    EXPECT_THROW(rs.AddNew(), CDaoException);
    EXPECT_THROW(db.Execute("DELETE FROM Finishes"), CDaoException);
}

TEST_F(DaoFixture, ANumberTooLargeForItsMemberIsAnError)
{
    CDaoDatabase db;
    db.Open(m_path, false, false);
    db.Execute("UPDATE Finishes SET Id = 70000 WHERE Id = 3");
    CFinishRecordset rs(&db, true);
    EXPECT_THROW(rs.Open(CDaoRecordset::dbOpenDynaset, "SELECT Id FROM Finishes WHERE Id = 70000"),
                 CDaoException);
}

TEST_F(DaoFixture, ATransactionKeepsItsRowsOnlyWhenCommitted)
{
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "left uncommitted");
        ScratchCopy file(m_path);
        {
            CDaoDatabase db;
            db.Open(file.path());
            {
                CDaoTransaction transaction(db);
                db.Execute("INSERT INTO Finishes (Id, Name) VALUES (4, 'Grey')");
                if (commit)
                    transaction.Commit();
            }
            // Written after the transaction has ended, so kept only if it really has.
            db.Execute("INSERT INTO Finishes (Id, Name) VALUES (5, 'Blue')");
        }
        EXPECT_EQ(scalar(file.path(), "SELECT count(*) FROM Finishes WHERE Name = 'Grey'"), commit ? 1 : 0);
        EXPECT_EQ(scalar(file.path(), "SELECT count(*) FROM Finishes WHERE Name = 'Blue'"), 1);
    }
}
