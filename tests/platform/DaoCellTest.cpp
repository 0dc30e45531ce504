#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoColumnTable.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRowCursor.h"

#include "SqliteFile.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

// One cell read into a member of every type, by the row store.
class CCellMembers : public CDaoTableRecordset
{
public:
    explicit CCellMembers(CDaoDatabase *db);
    std::int32_t m_Long = 0;
    double m_Double = 0;
    QString m_Text;
    bool m_Yes = false;
};

using M = CCellMembers;
constexpr DaoColumn<M> kMemberColumns[] = {{"L", &M::m_Long}, {"D", &M::m_Double}, {"T", &M::m_Text}, {"B", &M::m_Yes}};
constexpr DaoColumnTableOf<M> kMembers{"Cells", DaoBinding::Fixed, {kMemberColumns}};

CCellMembers::CCellMembers(CDaoDatabase *db)
    : CDaoTableRecordset(db, kMembers)
{
}

constexpr qint64 kMax = std::numeric_limits<qint64>::max();

} // namespace

// Every reader of the layer reads a cell of any kind at another type by the same rule:
// the row store into members, GetFieldValue as a variant, the cursor as it goes.
TEST(DaoCell, EveryReaderConvertsACellByTheOneTable)
{
    const struct
    {
        const char *literal; // as the file holds it, in a column without a declared type
        qint64 integer;
        double real;
        const char *text; // nullptr: a null string
        QMetaType::Type variant;
    } cases[] = {
        {"NULL", 0, 0, nullptr, QMetaType::UnknownType},
        {"42", 42, 42, "42", QMetaType::LongLong},
        {"2.5", 3, 2.5, "2.5", QMetaType::Double},
        {"-2.5", -3, -2.5, "-2.5", QMetaType::Double},
        {"1e30", kMax, 1e30, "1e+30", QMetaType::Double},
        {"-9.3e18", std::numeric_limits<qint64>::min(), -9.3e18, "-9.3e+18", QMetaType::Double},
        {"'12'", 12, 12, "12", QMetaType::QString},
        {"' 12 '", 12, 12, " 12 ", QMetaType::QString},
        {"'12.7'", 13, 12.7, "12.7", QMetaType::QString},
        {"'1e3'", 1000, 1000, "1e3", QMetaType::QString},
        {"'12abc'", 0, 0, "12abc", QMetaType::QString},
        {"''", 0, 0, "", QMetaType::QString},
        {"x'3132'", 12, 12, "12", QMetaType::QByteArray},
        {"x'C3A9'", 0, 0, "\xC3\xA9", QMetaType::QByteArray},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.mdb"));
    execute(path, "CREATE TABLE Cells (L, D, T, B)");
    for (const auto &c : cases) {
        const QByteArray sql = QByteArray("INSERT INTO Cells VALUES (") + c.literal + ", " + c.literal + ", "
                               + c.literal + ", " + c.literal + ")";
        execute(path, sql.constData());
    }
    CDaoDatabase db;
    db.Open(path, false, true);
    CDaoRowCursor cursor(db, "Cells");
    CDaoRecordset values(&db);
    values.Open(CDaoRecordset::dbOpenSnapshot, QStringLiteral("SELECT * FROM Cells"));
    int row = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(values.GetFieldValue(0).typeId(), c.variant);
        values.MoveNext();
        const QString text = c.text ? QString::fromUtf8(c.text) : QString();
        ASSERT_TRUE(cursor.Next());
        EXPECT_EQ(cursor.Integer(0), c.integer);
        EXPECT_EQ(cursor.Text(2), text);
        EXPECT_EQ(cursor.Text(2).isNull(), text.isNull());

        CCellMembers members(&db);
        const bool fits = c.integer >= std::numeric_limits<std::int32_t>::min()
                          && c.integer <= std::numeric_limits<std::int32_t>::max();
        const QString select = QStringLiteral("SELECT * FROM Cells WHERE rowid = %1").arg(++row);
        if (!fits) {
            try {
                members.Open(CDaoRecordset::dbOpenSnapshot, select);
                ADD_FAILURE() << "a number beyond its member was read";
            } catch (const CDaoException &e) {
                EXPECT_EQ(e.errorCode(), DaoErrorNumericOverflow);
            }
            continue;
        }
        members.Open(CDaoRecordset::dbOpenSnapshot, select);
        EXPECT_EQ(members.m_Long, c.integer);
        EXPECT_DOUBLE_EQ(members.m_Double, c.real);
        EXPECT_EQ(members.m_Text, text);
        EXPECT_EQ(members.m_Yes, c.integer != 0);
    }
    EXPECT_FALSE(cursor.Next());
    // Not a number, which no file can hold, reads as no number.
    EXPECT_EQ(DaoCellInteger({.kind = DaoCellKind::Real, .real = std::nan("")}), 0);
}

// A value of a type the files have no column for (a date) is refused wherever it is
// bound, never stored as 0: the row holding 0 is not found by it.
TEST(DaoCell, AValueOfATypeTheFilesDoNotStoreIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.mdb"));
    execute(path, "CREATE TABLE Cells (L, D, T, B); INSERT INTO Cells VALUES (0, 0, '', 0)");
    CDaoDatabase db;
    db.Open(path, false, true);
    const auto refusal = [](const std::function<void()> &bind) {
        try {
            bind();
        } catch (const CDaoException &e) {
            return e.errorCode();
        }
        return int(DaoErrorNone);
    };
    const QVariant values[] = {QDate(2026, 12, 18), QDateTime(QDate(1899, 12, 30), QTime(0, 0)), QTime(0, 0)};
    for (const QVariant &value : values) {
        SCOPED_TRACE(value.typeName());
        CCellMembers rs(&db);
        EXPECT_EQ(refusal([&] { rs.OpenWhere("L", value); }), DaoErrorDataTypeMismatch);
        EXPECT_FALSE(rs.IsOpen());
        EXPECT_EQ(refusal([&] { CDaoRowCursor(db, "Cells", "L", value); }), DaoErrorDataTypeMismatch);
    }
}
