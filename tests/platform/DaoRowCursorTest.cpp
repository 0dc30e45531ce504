/*
 * Checks that a cursor reads a table's rows as a recordset does, and that the statements kept
 * behind cursors neither lock the file nor outlive the connection. The fixture writes eight rows
 * into a temporary database and opens it; the tests then run cursors on that connection or on one
 * of their own. A cursor stands before its first row until Next is called, and its columns count
 * from 0. Two helpers check from the side: one counts the process's descriptors on the file, the
 * other counts the rows through a recordset.
 */
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoRowCursor.h"

#include "SqliteFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A table whose "Value" column holds every kind of value a file can bring.
class RowCursorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("cells.mdb");
        // SQLite gives a column declared YesNo numeric affinity, so '-1' is stored as the integer
        // -1, while '12abc' stays text and the blob keeps its bytes.
        execute(m_path, "CREATE TABLE Cells (Name TEXT, Value YesNo);"
                        "INSERT INTO Cells VALUES ('integer', 42), ('yes', -1), ('yes as text', '-1'),"
                        " ('text with digits first', '12abc'), ('real', 2.5), ('null', NULL), ('blob', x'3132'),"
                        " ('it''s', 7)");
        m_db.Open(m_path, false, true);
    }

    // Declared before m_db and so destroyed after it: the database object is gone before the
    // folder and its file are deleted.
    QTemporaryDir m_dir;
    QString m_path;
    CDaoDatabase m_db;
};

} // namespace

TEST_F(RowCursorFixture, ReadsEveryValueAsARecordsetsVariantConvertsIt)
{
    CDaoRecordset oracle(&m_db);
    oracle.Open(CDaoRecordset::dbOpenSnapshot, QStringLiteral("SELECT * FROM Cells"));
    CDaoRowCursor cells(m_db, "Cells");
    ASSERT_EQ(cells.ColumnCount(), 2);
    int rows = 0;
    // The recordset stands on its first row once opened, but the cursor needs Next to get there,
    // so one moves in the condition and the other after each round. Neither query sorts, so both
    // must give the table's own order.
    for (; cells.Next(); oracle.MoveNext(), ++rows) {
        ASSERT_FALSE(oracle.IsEOF());
        SCOPED_TRACE(cells.Text(0).toStdString());
        const QVariant value = oracle.GetFieldValue(1);
        EXPECT_EQ(cells.Integer(1), value.toLongLong());
        EXPECT_EQ(cells.Text(1), value.toString());
        // QString's == takes a null and an empty string as equal, so the null row needs this check
        // of its own.
        EXPECT_EQ(cells.Text(1).isNull(), value.toString().isNull());
        // A column the result does not have reads as null.
        for (const int outside : {-1, 2}) {
            EXPECT_EQ(cells.Integer(outside), 0);
            EXPECT_TRUE(cells.Text(outside).isNull());
        }
    }
    EXPECT_EQ(rows, 8);
    EXPECT_TRUE(oracle.IsEOF());
    // The end stays the end: the statement is not run again.
    EXPECT_FALSE(cells.Next());
    EXPECT_TRUE(cells.Text(0).isNull());
}

TEST_F(RowCursorFixture, ChoosesRowsByABoundValueAndFindsColumnsByTheirExactName)
{
    // The quote in the name would end a literal pasted into the SQL; bound, it picks the one row
    // holding 7.
    CDaoRowCursor row(m_db, "Cells", "Name", QStringLiteral("it's"));
    EXPECT_EQ(row.ColumnIndex(QStringLiteral("Value")), 1);
    EXPECT_EQ(row.ColumnIndex(QStringLiteral("value")), -1);
    EXPECT_EQ(row.ColumnName(0), QStringLiteral("Name"));
    EXPECT_EQ(row.DeclaredType(1), QByteArray("YesNo"));
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Integer(1), 7);
    EXPECT_FALSE(row.Next());

    // Pasted into the SQL, this text would make the condition true for every row; bound, it is a
    // name that no row has.
    CDaoRowCursor none(m_db, "Cells", "Name", QStringLiteral("' OR 1 = 1 --"));
    EXPECT_FALSE(none.Next());
}

TEST_F(RowCursorFixture, AMissingSourceIsAnError)
{
    try {
        // The constructor itself has to throw, before any call of Next; otherwise the next line
        // fails the test.
        CDaoRowCursor missing(m_db, "Nowhere");
        ADD_FAILURE() << "a missing table was read";
    } catch (const CDaoException &e) {
        EXPECT_EQ(e.errorCode(), DaoErrorInputTableNotFound);
    }
}

namespace {

// How many descriptors of the process have `path` open.
int openDescriptors(const QString &path)
{
    // The links in /proc/self/fd name resolved paths, so the path is resolved too. The file must
    // still exist, as a missing one resolves to an empty string.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
        count += fd.symLinkTarget() == target;
    return count;
}

// Opens a new recordset at each call, so the count is that of the moment. Throws CDaoException
// once the table is gone.
qint64 cellCount(CDaoDatabase &db)
{
    CDaoRecordset rs(&db);
    rs.Open(CDaoRecordset::dbOpenSnapshot, QStringLiteral("SELECT count(*) FROM Cells"));
    return rs.GetFieldValue(0).toLongLong();
}

} // namespace

TEST_F(RowCursorFixture, AStatementInUseIsNeverHandedOutTwice)
{
    {
        CDaoRowCursor first(m_db, "Cells");
        ASSERT_TRUE(first.Next());
        int rows = 0;
        {
            // Both cursors read the same table at once: on a shared statement, running this one to
            // its end would take the first one off its row.
            CDaoRowCursor second(m_db, "Cells");
            while (second.Next())
                ++rows;
        }
        EXPECT_EQ(rows, 8);
        // The first cursor goes on where it was.
        EXPECT_EQ(first.Text(0), QStringLiteral("integer"));
        ASSERT_TRUE(first.Next());
        EXPECT_EQ(first.Text(0), QStringLiteral("yes"));
    }
    // A statement given back halfway starts again from the first row at its next use.
    CDaoRowCursor again(m_db, "Cells");
    // The first cursor was dropped on its second row. A statement that kept its place would go on
    // with 'yes as text' here.
    ASSERT_TRUE(again.Next());
    EXPECT_EQ(again.Text(0), QStringLiteral("integer"));
}

TEST_F(RowCursorFixture, AKeptStatementHoldsNoLockAndReadsTheFileAsItNowIs)
{
    CDaoDatabase db;
    db.Open(m_path);
    EXPECT_EQ(cellCount(db), 8);
    {
        // A cursor left after its first row.
        CDaoRowCursor cells(db, "Cells");
        ASSERT_TRUE(cells.Next());
    }
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.toUtf8().constData(), &writer), SQLITE_OK);
    // In rollback-journal mode a statement stopped between rows keeps a shared lock, and this
    // insert would then fail as busy.
    EXPECT_EQ(sqlite3_exec(writer, "INSERT INTO Cells VALUES ('later', 1)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    EXPECT_EQ(cellCount(db), 9);

    // The layer's own changes of the schema are seen, and no kept statement stops them.
    EXPECT_FALSE(db.HasQuery(QStringLiteral("AllCells")));
    db.Execute(QStringLiteral("CREATE VIEW AllCells AS SELECT * FROM Cells"));
    EXPECT_TRUE(db.HasQuery(QStringLiteral("allcells")));
    db.Execute(QStringLiteral("DROP VIEW AllCells"));
    // SQLite refuses to drop a table while a read on the same connection is unfinished, so the
    // cursor's statement must have been reset by now.
    db.Execute(QStringLiteral("DROP TABLE Cells"));
    EXPECT_FALSE(db.HasQuery(QStringLiteral("AllCells")));
    EXPECT_THROW(cellCount(db), CDaoException);
}

TEST_F(RowCursorFixture, ClosingTheDatabaseLetsGoOfTheFile)
{
    EXPECT_EQ(cellCount(m_db), 8);
    CDaoRowCursor(m_db, "Cells").Next();
    // Shows that the helper does find the open file, without which the zero below would prove
    // nothing.
    EXPECT_GT(openDescriptors(m_path), 0);
    // SQLite does not let go of a connection while one of its statements is unfinalized, so the
    // kept ones have to be finalized as well.
    m_db.Close();
    EXPECT_EQ(openDescriptors(m_path), 0);
}

TEST_F(RowCursorFixture, ACursorOfAClosedOrReopenedDatabaseReadsNoMore)
{
    for (const bool reopen : {false, true}) {
        CDaoRowCursor cells(m_db, "Cells");
        ASSERT_TRUE(cells.Next());
        m_db.Close();
        if (reopen)
            m_db.Open(m_path, false, true);
        // With reopen set, the same database object is open on the same file again, yet the cursor
        // belongs to the earlier connection and must still throw.
        EXPECT_THROW(cells.Next(), CDaoException) << reopen;
        m_db.Open(m_path, false, true);
    }
}
