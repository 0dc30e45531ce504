#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoRowCursor.h"

#include "SqliteFile.h"

#include <QTemporaryDir>

namespace {

// A table whose "Value" column holds every kind of value a file can bring.
class RowCursorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("cells.mdb");
        execute(m_path, "CREATE TABLE Cells (Name TEXT, Value YesNo);"
                        "INSERT INTO Cells VALUES ('integer', 42), ('yes', -1), ('yes as text', '-1'),"
                        " ('text with digits first', '12abc'), ('real', 2.5), ('null', NULL), ('blob', x'3132'),"
                        " ('it''s', 7)");
        m_db.Open(m_path, false, true);
    }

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
    for (; cells.Next(); oracle.MoveNext(), ++rows) {
        ASSERT_FALSE(oracle.IsEOF());
        SCOPED_TRACE(cells.Text(0).toStdString());
        const QVariant value = oracle.GetFieldValue(1);
        EXPECT_EQ(cells.Integer(1), value.toLongLong());
        EXPECT_EQ(cells.Text(1), value.toString());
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
    CDaoRowCursor row(m_db, "Cells", "Name", QStringLiteral("it's"));
    EXPECT_EQ(row.ColumnIndex(QStringLiteral("Value")), 1);
    EXPECT_EQ(row.ColumnIndex(QStringLiteral("value")), -1);
    EXPECT_EQ(row.ColumnName(0), QStringLiteral("Name"));
    EXPECT_EQ(row.DeclaredType(1), QByteArray("YesNo"));
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Integer(1), 7);
    EXPECT_FALSE(row.Next());

    CDaoRowCursor none(m_db, "Cells", "Name", QStringLiteral("' OR 1 = 1 --"));
    EXPECT_FALSE(none.Next());
}

TEST_F(RowCursorFixture, AMissingSourceIsAnError)
{
    try {
        CDaoRowCursor missing(m_db, "Nowhere");
        ADD_FAILURE() << "a missing table was read";
    } catch (const CDaoException &e) {
        EXPECT_EQ(e.errorCode(), DaoErrorInputTableNotFound);
    }
}
