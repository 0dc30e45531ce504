/*
 * Tests of the DAO layer that reads and writes SQLite files through recordsets bound to column
 * tables. A column table pairs source columns with members of a recordset class; opening a
 * recordset loads its first row into those members, moving reloads them, and AddNew or Edit
 * followed by Update writes them back. The fixture builds a small database file for a test, and
 * the tests open it through CDaoDatabase and check members, raw cells or the file itself through
 * SQLite. A recordset depends on its database staying open on the same file, so several tests
 * concern what happens when that ends.
 */
#include "platform/dao/DaoColumnTable.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRowCursor.h"
#include "platform/dao/DaoSqlite.h"
#include "platform/dao/DaoTableRecordset.h"
#include "platform/dao/DaoTransaction.h"

#include "SqliteFile.h"
#include "TestEnvironment.h"

#include <QFile>

#include <array>
#include <functional>
#include <typeinfo>

namespace {

// A recordset over a small table of the kind the program reads; the test picks its table.
class CFinishRecordset : public CDaoTableRecordset
{
public:
    CFinishRecordset(CDaoDatabase *db, const CDaoColumnTable &columns) : CDaoTableRecordset(db, columns) {}

    // Sixteen bits on purpose: a stored 70000 exceeds the largest value of 32767, which the test
    // of too large numbers relies on.
    std::int16_t m_Id = 0;
    QString m_Name;
    bool m_IsDefault = false;
    double m_Width = 0;
    // Finishes has no column of this name. The value stays -1 when an adaptive binding skips it,
    // and a fixed binding fails on it.
    std::int32_t m_Missing = -1;
    // Filled by the caller before Open, not read from a row; kGroupParameter passes it to
    // GetFinishes as the value to filter by.
    std::int32_t m_Group = -1;
};

using F = CFinishRecordset;
// Five entries have a member and count as fields. GroupId has none: the Key role only makes its
// name acceptable in conditions such as OpenWhere, so it adds nothing to m_nFields.
constexpr DaoColumn<F> kFinishColumns[] = {
    {"Id", &F::m_Id},
    {"Name", &F::m_Name},
    {"IsDefault", &F::m_IsDefault},
    {"Width", &F::m_Width},
    {"Missing", &F::m_Missing},
    {"GroupId", DaoColumnRole::Key},
};
constexpr DaoColumn<F> kGroupParameter[] = {{"GroupParam", &F::m_Group, DaoColumnRole::Parameter}};
// With a fixed binding, a listed column that the source lacks makes Open throw, and here that
// column is Missing.
constexpr DaoColumnTableOf<F> kFixed{"Finishes", DaoBinding::Fixed, {kFinishColumns}};
// With an adaptive binding, a column the result lacks is dropped from the fields and its member
// keeps the value it had.
constexpr DaoColumnTableOf<F> kAdaptive{"Finishes", DaoBinding::Adaptive, {kFinishColumns}};
// Reads the view instead of the table. The columns come from two arrays, so the parameter can be
// added without repeating the shared list.
constexpr DaoColumnTableOf<F> kByGroup{"GetFinishes", DaoBinding::Adaptive, {kFinishColumns, kGroupParameter}};

// A record of another class over the same table.
class CWidthRecordset : public CDaoTableRecordset
{
public:
    // Only declared here, because the column table it passes on takes the address of m_Width and
    // so has to follow the complete class.
    explicit CWidthRecordset(CDaoDatabase *db);
    double m_Width = 0;
};

// Lists Width alone although Finishes has more columns. The tests use that gap to show that names
// are checked against this list and not against the file.
constexpr DaoColumn<CWidthRecordset> kWidthColumns[] = {{"Width", &CWidthRecordset::m_Width}};
constexpr DaoColumnTableOf<CWidthRecordset> kWidths{"Finishes", DaoBinding::Fixed, {kWidthColumns}};

CWidthRecordset::CWidthRecordset(CDaoDatabase *db)
    : CDaoTableRecordset(db, kWidths)
{
}

// A record with a binary member.
class CPictureRecordset : public CDaoTableRecordset
{
public:
    explicit CPictureRecordset(CDaoDatabase *db);
    QString m_Name;
    QByteArray m_Data;
};

constexpr DaoColumn<CPictureRecordset> kPictureColumns[] = {
    {"Name", &CPictureRecordset::m_Name},
    {"Data", &CPictureRecordset::m_Data},
};
constexpr DaoColumnTableOf<CPictureRecordset> kPictures{"Pictures", DaoBinding::Fixed, {kPictureColumns}};

CPictureRecordset::CPictureRecordset(CDaoDatabase *db)
    : CDaoTableRecordset(db, kPictures)
{
}

// Walks from the current row to the end and leaves the recordset there, so a second call on it
// would return an empty list.
QList<int> ids(CFinishRecordset &rs)
{
    QList<int> found;
    for (; !rs.IsEOF(); rs.MoveNext())
        found << rs.m_Id;
    return found;
}

class DaoFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The temporary directory belongs to the fixture object, and GoogleTest makes a new one
        // for each test, so rows written by one test do not reach the next.
        m_path = m_dir.filePath("finishes.mdb");
        // A yes is stored as -1, not 1. The three widths are all different so that ordering by
        // them has one possible result: 3, 1, 2. The view gives GroupId the name GroupParam, the
        // name by which the parameter entry finds the column to filter.
        execute(m_path, "CREATE TABLE Finishes (Id INTEGER, Name TEXT, IsDefault INTEGER, Width REAL, GroupId INTEGER);"
                        "INSERT INTO Finishes VALUES (1, 'Black', -1, 2.5, 10), (2, 'White', 0, 3.0, 10),"
                        " (3, 'Red', 0, 1.0, 20);"
                        "CREATE VIEW GetFinishes AS SELECT Id, Name, IsDefault, Width, GroupId AS GroupParam FROM Finishes");
    }

    // The file is closed, and its content flushed, when the local QFile goes out of scope, so the
    // returned path can be opened at once.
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
        // An SQLite file starts with a header of 100 bytes. Leaving it whole lets the file pass a
        // check of the header, so the failure comes later, when the engine reads the schema from
        // the overwritten part of the first page.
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
    // The first content needs its length spelled out because it holds zero bytes: 4 bytes, 15
    // characters and a final zero make 20. Without the length, the text would end at its very
    // first byte.
    const Case cases[] = {
        {.name = "jet.mdb",
         .content = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, '\0'),
         .engineReason = false},
        {.name = "garbage.mdb", .content = QByteArray("this is a text file, not a database"), .engineReason = false},
        {.name = "empty.mdb", .content = QByteArray(), .engineReason = false},
        {.name = "damaged.mdb", .content = damagedDatabase(), .engineReason = true},
    };
    for (const Case &c : cases) {
        const QString path = writeFile(c.name, c.content);
        const QString refusal = QStringLiteral("Unrecognized database format '%1'.").arg(path);
        // Both ways of opening have to refuse the file with the same error code and message.
        for (const bool toRead : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (toRead ? " to read" : ""));
            CDaoDatabase db;
            try {
                toRead ? db.OpenToRead(path) : db.Open(path, false, true);
                ADD_FAILURE() << "the file was opened";
            } catch (const CDaoException &e) {
                EXPECT_EQ(e.errorCode(), DaoErrorUnrecognizedFormat);
                // When the engine gives the reason, its own text follows in brackets. Only the
                // part before it is compared, so the test does not depend on the engine's wording.
                if (c.engineReason)
                    EXPECT_TRUE(e.description().startsWith(refusal + QStringLiteral(" (")))
                        << e.description().toStdString();
                else
                    EXPECT_EQ(e.description(), refusal);
            }
            EXPECT_FALSE(db.IsOpen());
        }
    }

    // A missing file has an error code of its own and is not reported as an unrecognized format.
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
            // Passing -1 as the new setting makes SQLite report the current one without changing
            // it. The variable starts at -1, which matches neither expected value, so a result
            // that was never written would fail the check.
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
    CFinishRecordset rs(&db, kFixed);
    // The table's columns; its key and parameter entries bind nothing.
    EXPECT_EQ(rs.m_nFields, 5);
    try {
        rs.Open();
        ADD_FAILURE() << "a fixed binding opened without its column";
    } catch (const CDaoException &e) {
        // The error names the column that was not found, and the failed Open leaves the recordset
        // closed.
        EXPECT_EQ(e.errorCode(), DaoErrorItemNotFound);
        EXPECT_TRUE(e.description().contains("Missing"));
    }
    EXPECT_FALSE(rs.IsOpen());
}

TEST_F(DaoFixture, AdaptiveBindingKeepsDefaultsAndWalksBothWays)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    CFinishRecordset rs(&db, kAdaptive);
    // The count is five before Open and four after it, since the query returns no column called
    // Missing.
    EXPECT_EQ(rs.m_nFields, 5);
    rs.Open(CDaoRecordset::dbOpenDynaset, QStringLiteral("SELECT Id, Name, IsDefault, Width FROM Finishes ORDER BY Id"));
    EXPECT_EQ(rs.m_nFields, 4);
    EXPECT_EQ(rs.GetRecordCount(), 3);
    EXPECT_EQ(rs.m_Name, "Black");
    EXPECT_TRUE(rs.m_IsDefault);
    EXPECT_DOUBLE_EQ(rs.m_Width, 2.5);
    EXPECT_EQ(rs.m_Missing, -1);
    rs.MoveLast();
    EXPECT_EQ(rs.m_Id, 3);
    // One step past the last row reaches the end and does not throw.
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(DaoFixture, EachCellIsReadAtItsMembersTypeWhateverTheEngineHoldsAndKeptForBothWays)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    CFinishRecordset rs(&db, kAdaptive);
    // The literals give cells whose kinds differ from the members. In the first row the text '12'
    // becomes the number 12, 3.5 becomes the text "3.5", NULL becomes false and the integer 4
    // becomes 4.0. In the second, the blob x'4869' becomes "Hi", '-1' becomes true and 'x', which
    // is no number, becomes 0.0.
    rs.Open(CDaoRecordset::dbOpenDynaset, QStringLiteral("SELECT '12' AS Id, 3.5 AS Name, NULL AS IsDefault, 4 AS Width"
                                                         " UNION ALL SELECT 7, x'4869', '-1', 'x'"));
    struct Row
    {
        std::int16_t id;
        const char *name;
        bool isDefault;
        double width;
        // The kinds the engine delivered, in column order. GetFieldValue keeps them even though
        // the members were converted; UnknownType stands for NULL.
        std::array<QMetaType::Type, 4> cells;
    };
    using T = QMetaType;
    const Row first{12, "3.5", false, 4.0, {T::QString, T::Double, T::UnknownType, T::LongLong}};
    const Row second{7, "Hi", true, 0.0, {T::LongLong, T::QByteArray, T::QString, T::QString}};
    const auto expectRow = [&rs](const Row &row) {
        EXPECT_EQ(rs.m_Id, row.id);
        EXPECT_EQ(rs.m_Name, row.name);
        EXPECT_EQ(rs.m_IsDefault, row.isDefault);
        EXPECT_DOUBLE_EQ(rs.m_Width, row.width);
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(rs.GetFieldValue(column).typeId(), row.cells[column]) << "column " << column;
        // The result has four columns, 0 to 3, so index 4 yields an invalid value and not an
        // error.
        EXPECT_FALSE(rs.GetFieldValue(4).isValid());
    };
    expectRow(first);
    rs.MoveNext();
    expectRow(second);
    EXPECT_EQ(rs.GetFieldValue(1).toByteArray(), "Hi");
    // Back to a row read before: its cells were kept.
    rs.MovePrev();
    expectRow(first);
}

TEST_F(DaoFixture, ARowLimitStopsReadingAnEndlessResult)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    CFinishRecordset rs(&db, kAdaptive);
    // Has to be set before Open. The query counts up from 1 without end, so reading to its last
    // row would never finish; with the limit, the fiftieth row is the last.
    rs.m_nMaxRows = 50;
    rs.Open(CDaoRecordset::dbOpenDynaset,
            QStringLiteral("WITH RECURSIVE n(Id) AS (SELECT 1 UNION ALL SELECT Id + 1 FROM n) SELECT Id FROM n"));
    EXPECT_EQ(rs.GetRecordCount(), 50);
    rs.MoveLast();
    EXPECT_EQ(rs.m_Id, 50);
}

TEST_F(DaoFixture, ATableIsFoundWhateverTheCaseAndNeitherAViewNorTheEnginesOwnCountsAsOne)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    for (const char *table : {"Finishes", "FINISHES", "finishes"})
        EXPECT_TRUE(db.HasTable(table)) << table;
    // A view is a saved query here, found by HasQuery and not by HasTable. The engine's schema
    // tables are left out under either of their names and in any case.
    for (const char *other : {"GetFinishes", "sqlite_master", "SQLITE_SCHEMA", "Missing", ""})
        EXPECT_FALSE(db.HasTable(other)) << other;
    EXPECT_EQ(db.GetTableNames(), QStringList{"Finishes"});
}

TEST_F(DaoFixture, AReadTransactionKeepsItsViewOfTheFileUntilTheConnectionCloses)
{
    CDaoDatabase db;
    // Unlike Open, this leaves a read transaction open for as long as the connection lives, which
    // is what holds the other writer back below.
    db.OpenToRead(m_path);
    EXPECT_EQ(db.GetTableNames(), QStringList{"Finishes"});

    // No other connection changes the file, and so its tables, while the reader holds it.
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.toUtf8().constData(), &writer), SQLITE_OK);
    // The same statement runs twice. The first attempt ends with SQLITE_BUSY and creates nothing,
    // so the second can succeed once the reader has closed.
    const char *create = "CREATE TABLE Later (Id INTEGER)";
    EXPECT_EQ(sqlite3_exec(writer, create, nullptr, nullptr, nullptr), SQLITE_BUSY);
    db.Close();
    EXPECT_EQ(sqlite3_exec(writer, create, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    db.OpenToRead(m_path);
    EXPECT_EQ(db.GetTableNames(), (QStringList{"Finishes", "Later"}));
    EXPECT_FALSE(db.CanUpdate());
}

TEST_F(DaoFixture, SavedQueryParametersFilterTheColumnOfTheirName)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    EXPECT_TRUE(db.HasQuery("getfinishes"));
    EXPECT_FALSE(db.HasTable("GetFinishes"));
    CFinishRecordset rs(&db, kByGroup);
    // The parameter is taken when the recordset opens, so it has to be set first. Group 20 holds
    // one row, Red.
    rs.m_Group = 20;
    rs.Open();
    ASSERT_EQ(rs.GetRecordCount(), 1);
    EXPECT_EQ(rs.m_Name, "Red");
}

TEST_F(DaoFixture, ReadersChooseRowsByTheColumnsOfTheirTable)
{
    struct Case
    {
        const char *name;
        std::function<void(CFinishRecordset &)> open;
        QList<int> ids;
    };
    // The expected ids follow from the fixture's rows. Rows 2 and 3 are not default and have
    // widths 3.0 and 1.0, so ordering by Width gives 3, 2. OpenWhereIn returns 1, 3 although it
    // was given 3, 1: the list selects rows and does not order them.
    const Case cases[] = {
        {.name = "a key column, named in any case",
         .open = [](F &rs) { rs.OpenWhere("groupid", 10); },
         .ids = {1, 2}},
        {.name = "every condition, in order",
         .open = [](F &rs) { rs.OpenWhere({{"GroupId", 10}, {"IsDefault", 0}, {"Id", 2}}); },
         .ids = {2}},
        {.name = "ordered", .open = [](F &rs) { rs.OpenWhere({{"IsDefault", 0}}, "Width"); }, .ids = {3, 2}},
        {.name = "ordered only", .open = [](F &rs) { rs.OpenOrdered("Width"); }, .ids = {3, 1, 2}},
        {.name = "a yes", .open = [](F &rs) { rs.OpenWhereNonZero("IsDefault"); }, .ids = {1}},
        {.name = "one of", .open = [](F &rs) { rs.OpenWhereIn("Id", {3, 1}); }, .ids = {1, 3}},
        {.name = "a value is never SQL", .open = [](F &rs) { rs.OpenWhere("Name", "x' OR '1'='1"); }, .ids = {}},
    };
    CDaoDatabase db;
    db.Open(m_path, false, true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new recordset for each case, so no condition or position carries over from the one
        // before.
        CFinishRecordset rs(&db, kAdaptive);
        c.open(rs);
        EXPECT_EQ(ids(rs), c.ids);
    }
}

TEST_F(DaoFixture, ANameOutsideTheTableNeverReachesTheStatement)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    // The source has each of these columns; the widths' table has none of them.
    CWidthRecordset rs(&db);
    // The last entry begins with a real column name, but the whole text has to match a listed
    // name, so it is refused like the others. The refusal comes before anything opens, and the
    // same recordset can be tried again.
    const std::function<void()> opens[] = {
        [&] { rs.OpenWhere("Name", "Black"); },
        [&] { rs.OpenWhereNonZero("IsDefault"); },
        [&] { rs.OpenWhereIn("Id", {1}); },
        [&] { rs.OpenOrdered("Id"); },
        [&] { rs.OpenWhere("Width = Width OR Width", 1); },
    };
    for (const auto &open : opens) {
        try {
            open();
            ADD_FAILURE() << "opened by a name the table does not have";
        } catch (const CDaoException &e) {
            EXPECT_EQ(e.errorCode(), DaoErrorItemNotFound);
        }
        EXPECT_FALSE(rs.IsOpen());
    }
}

TEST_F(DaoFixture, CopyTakesEveryMemberOfTheTableAndOnlyFromItsOwnClass)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    CFinishRecordset live(&db, kByGroup);
    live.m_Group = 10;
    live.Open();
    live.MoveNext();

    // Copying works on members alone, so the target needs no database and stays closed. The
    // parameter member is copied too, which is why m_Group arrives as 10.
    CFinishRecordset copy(nullptr, kByGroup);
    copy.CopyColumns(live);
    EXPECT_EQ(copy.m_Id, 2);
    EXPECT_EQ(copy.m_Name, "White");
    EXPECT_DOUBLE_EQ(copy.m_Width, 3.0);
    EXPECT_EQ(copy.m_Group, 10);
    EXPECT_FALSE(copy.IsOpen());

    // The class is checked on both sides: a wider record cannot take from a narrower one, nor the
    // other way round.
    CWidthRecordset other(nullptr);
    EXPECT_THROW(copy.CopyColumns(other), std::bad_cast);
    EXPECT_THROW(other.CopyColumns(live), std::bad_cast);
}

TEST_F(DaoFixture, TextIsBoundAsAValueNeverAsSql)
{
    CDaoDatabase db;
    db.Open(m_path, false, false);
    CFinishRecordset writer(&db, kAdaptive);
    writer.Open(CDaoRecordset::dbOpenTable);
    writer.AddNew();
    writer.m_Id = 9;
    // The quote would end a text literal if the name were pasted into the statement. Reading the
    // same text back shows that it was stored as plain data.
    writer.m_Name = "x'); DROP TABLE Finishes; --";
    writer.m_IsDefault = true;
    writer.Update();

    CFinishRecordset reader(&db, kAdaptive);
    reader.Open(CDaoRecordset::dbOpenDynaset, QStringLiteral("SELECT * FROM Finishes WHERE Id = 9"));
    ASSERT_EQ(reader.GetRecordCount(), 1);
    EXPECT_EQ(reader.m_Name, writer.m_Name);
    EXPECT_TRUE(reader.m_IsDefault);
}

TEST_F(DaoFixture, WritesYesAsMinusOneAndEditsTheCurrentRow)
{
    CDaoDatabase db;
    db.Open(m_path, false, false);
    CFinishRecordset rs(&db, kAdaptive);
    rs.Open(CDaoRecordset::dbOpenTable);
    // Open stands on the first row, so one step makes row 2 current, the row Edit and Update then
    // change.
    rs.MoveNext();
    rs.Edit();
    rs.m_IsDefault = true;
    rs.m_Name = "Ivory";
    rs.Update();

    // Read through SQLite directly, because a recordset would turn any stored yes into true and
    // hide whether it was -1.
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db.handle(), "SELECT Name, IsDefault FROM Finishes WHERE Id = 2", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), "Ivory");
    EXPECT_EQ(sqlite3_column_int(stmt, 1), -1);
    sqlite3_finalize(stmt);
}

TEST_F(DaoFixture, EachMemberIsWrittenAtItsOwnTypeAndATextCutToTheLimit)
{
    CDaoDatabase db;
    db.Open(m_path, false, false);
    // Cuts text to three characters when it is written, so Silver is stored as Sil and Bronze as
    // Bro.
    db.SetTextLimit(3);
    CFinishRecordset rs(&db, kAdaptive);
    rs.Open(CDaoRecordset::dbOpenTable);
    rs.AddNew();
    rs.m_Id = 7;
    rs.m_Name = QStringLiteral("Silver");
    rs.m_IsDefault = true;
    rs.m_Width = 2.25;
    rs.Update();
    // An edit writes the same way and leaves the current row as the file now holds it.
    rs.MoveFirst();
    rs.Edit();
    rs.m_Name = QStringLiteral("Bronze");
    rs.Update();
    EXPECT_EQ(rs.GetFieldValue(1).toString(), "Bro");

    // typeof shows the storage kind of each cell, so a number written as text would be noticed
    // even where its value looks the same.
    const char *sql = "SELECT typeof(Id), Id, typeof(Name), Name, typeof(IsDefault), IsDefault, typeof(Width), Width"
                      " FROM Finishes WHERE Id IN (1, 7) ORDER BY Id";
    EXPECT_EQ(queryRows(m_path, QString::fromLatin1(sql)).join(QLatin1Char(' ')).toStdString(),
              "integer|1|text|Bro|integer|-1|real|2.5 integer|7|text|Sil|integer|-1|real|2.25");
}

TEST_F(DaoFixture, AReadOnlyDatabaseRefusesWrites)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    CFinishRecordset rs(&db, kAdaptive);
    rs.Open(CDaoRecordset::dbOpenTable);
    // The refusal comes from AddNew itself, before any member is set or Update is called.
    EXPECT_THROW(rs.AddNew(), CDaoException);
    EXPECT_THROW(db.Execute("DELETE FROM Finishes"), CDaoException);
}

TEST_F(DaoFixture, ANumberTooLargeForItsMemberIsAnError)
{
    CDaoDatabase db;
    db.Open(m_path, false, false);
    // An SQLite integer column holds 70000 without trouble; the limit lies in the 16-bit member.
    // Open already throws, since it loads the first row.
    db.Execute("UPDATE Finishes SET Id = 70000 WHERE Id = 3");
    CFinishRecordset rs(&db, kAdaptive);
    EXPECT_THROW(rs.Open(CDaoRecordset::dbOpenDynaset, QStringLiteral("SELECT Id FROM Finishes WHERE Id = 70000")),
                 CDaoException);
}

TEST_F(DaoFixture, ATransactionKeepsItsRowsOnlyWhenCommitted)
{
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "left uncommitted");
        // Both passes expect exactly one Blue row, which holds only if each starts from a file
        // without the rows of the other.
        ScratchCopy file(m_path);
        {
            CDaoDatabase db;
            db.Open(file.path());
            {
                // Leaving this inner block without Commit undoes the insert of Grey. The block has
                // to close before Blue is written, or that row would belong to the same
                // transaction and be lost with it. The outer block then closes the database before
                // the counts are read.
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

TEST_F(DaoFixture, RowsWrittenOneAfterAnotherKeepTheirOwnValuesAndARefusedRowStopsNoOther)
{
    CDaoDatabase db;
    db.Open(m_path, false, false);
    // Makes the engine itself reject one particular row, so Update fails in the middle of a series
    // of inserts that are otherwise valid.
    db.Execute("CREATE TRIGGER Refuse BEFORE INSERT ON Finishes WHEN NEW.Id = 666 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CFinishRecordset rs(&db, kAdaptive);
    rs.Open(CDaoRecordset::dbOpenTable);
    // An edit of the current row, then inserts, each with its own values.
    rs.Edit();
    rs.m_Name = QStringLiteral("Edited");
    rs.Update();
    for (const int id : {4, 5}) {
        rs.AddNew();
        rs.m_Id = std::int16_t(id);
        rs.m_Name = QStringLiteral("Row %1").arg(id);
        rs.Update();
    }
    rs.AddNew();
    rs.m_Id = 666;
    EXPECT_THROW(rs.Update(), CDaoException);
    // After the failed Update a new AddNew starts over with its own values, and row 6 is stored as
    // if 666 had not been tried.
    rs.AddNew();
    rs.m_Id = 6;
    rs.m_Name = QStringLiteral("Row 6");
    rs.Update();

    CFinishRecordset reader(&db, kAdaptive);
    // Rowid follows the order of insertion here, so the list shows that the edit stayed in place
    // and the inserts came in sequence.
    reader.Open(CDaoRecordset::dbOpenDynaset, QStringLiteral("SELECT * FROM Finishes ORDER BY rowid"));
    QStringList names;
    for (; !reader.IsEOF(); reader.MoveNext())
        names << QString::number(reader.m_Id) + QLatin1Char(' ') + reader.m_Name;
    EXPECT_EQ(names, (QStringList{"1 Edited", "2 White", "3 Red", "4 Row 4", "5 Row 5", "6 Row 6"}));
}

TEST(DaoSameName, MatchesAColumnByItsWholeNameWithOrWithoutCase)
{
    struct Case
    {
        const char *column;
        const char *name;
        Qt::CaseSensitivity cs;
        bool same;
    };
    // Near misses differ by one thing at a time: the name two characters longer, the column one
    // character longer, or equal length with another last letter. In the last groups, Größe has 5
    // characters but 7 bytes in UTF-8, so lengths in the two encodings cannot be compared
    // directly. Folding case does not turn ß into ss, so Grosse stays different.
    const Case cases[] = {
        {"ButtonGroupId", "ButtonGroupId", Qt::CaseSensitive, true},
        {"ButtonGroupId", "buttongroupid", Qt::CaseSensitive, false},
        {"ButtonGroupId", "buttongroupid", Qt::CaseInsensitive, true},
        {"ButtonGroup", "ButtonGroupId", Qt::CaseInsensitive, false},
        {"ButtonGroupIds", "ButtonGroupId", Qt::CaseInsensitive, false},
        {"ButtonGroupIx", "ButtonGroupId", Qt::CaseInsensitive, false},
        {"Button_GroupId", "BUTTON_GROUPID", Qt::CaseInsensitive, true},
        {"Button_GroupId", "BUTTON_GROUPID", Qt::CaseSensitive, false},
        // The Kelvin sign folds onto an ASCII letter.
        {"\u212Aelvin", "kelvin", Qt::CaseInsensitive, true},
        // A name beyond ASCII takes more bytes than the column has characters.
        {"Größe", "Größe", Qt::CaseSensitive, true},
        {"Größe", "GRÖßE", Qt::CaseInsensitive, true},
        {"Größe", "Grosse", Qt::CaseInsensitive, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DaoSameName(QString::fromUtf8(c.column), QUtf8StringView(c.name), c.cs), c.same)
            << c.column << " / " << c.name;
}

// A recordset of a database that closed, or opened another file, neither reads nor
// writes: nothing reaches either file, and each write fails.
TEST_F(DaoFixture, ClosingOrReopeningTheDatabaseClosesItsRecordsets)
{
    const QString other = m_dir.filePath("other.mdb");
    // Copied before the database is opened, so the second file holds the three original rows and
    // not row 8.
    ASSERT_TRUE(QFile::copy(m_path, other));
    CDaoDatabase db;
    db.Open(m_path);
    CFinishRecordset rs(&db, kAdaptive);
    rs.Open(CDaoRecordset::dbOpenTable);
    rs.AddNew();
    rs.m_Id = 8;
    rs.Update();
    // Left pending on purpose: the new row has no Update yet when the database is closed, and it
    // must not end up in either file.
    rs.AddNew();
    // The first way closes the database, the second opens a file over the one still open. Both
    // have to close the recordset.
    const std::function<void(CDaoDatabase &)> ends[] = {[](CDaoDatabase &d) { d.Close(); },
                                                        [&other](CDaoDatabase &d) { d.Open(other); }};
    for (const auto &end : ends) {
        end(db);
        // Even with a database open again, the old recordset stays closed until it is opened
        // itself.
        db.Open(other);
        EXPECT_FALSE(rs.IsOpen());
        rs.m_Id = 9;
        EXPECT_THROW(rs.Update(), CDaoException);
        EXPECT_THROW(rs.AddNew(), CDaoException);
        EXPECT_THROW(rs.Edit(), CDaoException);
        EXPECT_THROW(rs.MoveFirst(), CDaoException);
        // Opened again, it writes to the file the database now holds.
        rs.Open(CDaoRecordset::dbOpenTable);
        // Starts another row without Update, so the next pass also ends the database in the middle
        // of an insert. After the last pass, Close drops the pending row, which leaves the second
        // file at 1,2,3.
        rs.AddNew();
    }
    rs.Close();
    EXPECT_EQ(column(m_path, "SELECT group_concat(Id) FROM Finishes"), QStringList{"1,2,3,8"});
    EXPECT_EQ(column(other, "SELECT group_concat(Id) FROM Finishes"), QStringList{"1,2,3"});
}

// A yes a reader chooses rows by is bound as -1, as the files hold it.
TEST_F(DaoFixture, YesIsBoundAsMinusOneOnEveryPath)
{
    CDaoDatabase db;
    db.Open(m_path, false, true);
    CFinishRecordset rs(&db, kAdaptive);
    // Bound as 1, the value would match no row, since the fixture stores -1. The cursor below
    // takes the same value by another path and has to find the same single row.
    rs.OpenWhere("IsDefault", true);
    EXPECT_EQ(ids(rs), QList<int>{1});
    CDaoRowCursor cursor(db, "Finishes", "IsDefault", true);
    ASSERT_TRUE(cursor.Next());
    EXPECT_EQ(cursor.Integer(0), 1);
    EXPECT_FALSE(cursor.Next());
}

// Bytes are written as a blob, every byte kept; a cell of another kind reads as the bytes
// of its text.
TEST_F(DaoFixture, ABinaryMemberKeepsEveryByte)
{
    // A BLOB column converts nothing it is given, so the three rows really hold a text, an integer
    // and a NULL.
    execute(m_path, "CREATE TABLE Pictures (Name TEXT, Data BLOB);"
                    "INSERT INTO Pictures VALUES ('text', 'caf\xc3\xa9'), ('number', 12), ('null', NULL)");
    CDaoDatabase db;
    db.Open(m_path, false, false);
    // The length is given because the third byte is zero and would otherwise end the array after
    // two bytes.
    const QByteArray bytes("\xFF\xD8\0\x01", 4);
    CPictureRecordset writer(&db);
    writer.Open(CDaoRecordset::dbOpenTable);
    for (const QByteArray &data : {bytes, QByteArray()}) {
        writer.AddNew();
        writer.m_Name = data.isEmpty() ? QStringLiteral("empty") : QStringLiteral("bytes");
        writer.m_Data = data;
        writer.Update();
    }
    // The three rows made at the start have rowids 1 to 3, so only the two written by the
    // recordset are looked at. The empty array is stored as a blob of length 0, not as NULL.
    EXPECT_EQ(queryRows(m_path, QStringLiteral("SELECT typeof(Data), length(Data) FROM Pictures WHERE rowid > 3")),
              (QStringList{"blob|4", "blob|0"}));

    CPictureRecordset reader(&db);
    reader.OpenOrdered("Name");
    QStringList read;
    for (; !reader.IsEOF(); reader.MoveNext())
        read << reader.m_Name + QLatin1Char('=') + QString::fromLatin1(reader.m_Data.toHex());
    // Sorted by name. The integer 12 is read as the characters 1 and 2, bytes 31 and 32, and both
    // the empty blob and the NULL come back as no bytes.
    EXPECT_EQ(read, (QStringList{"bytes=ffd80001", "empty=", "null=", "number=3132", "text=636166c3a9"}));
}
