// The old format's reserved join lists, built for panels of the DOVREK compiler from
// the reserved-join tables of the joins database. A list is named for the panel or its
// family, as the tables' "(Public)" columns say, and holds the rows public for it.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DefinitionRecordset.h"
#include "vorpex32/FieldValues.h"
#include "vorpex32/JoinRowRules.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

namespace {

// Reading the lists opens a database file; a host with windows shows it is busy.
class WaitCursor
{
public:
    // The cast gives null for a console application and also when there is no application object,
    // so neither touches the cursor. The result is kept so that the destructor restores exactly
    // when the constructor has set.
    WaitCursor() : m_shown(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    // Override cursors form a stack. A copy would restore a second time and take off a cursor that
    // someone else had set.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_shown;
};

const QString kPublic = QStringLiteral("(Public)");

// The four tables must all be there for a digital list.
constexpr DaoName kDigitalTables[] = {"Interlock Reserved Joins", "MomentarToAnalog Reserved Joins",
                                      "Momentary Reserved Joins", "Toggle Reserved Joins"};

} // namespace

// Builds one list for the current panel and files it in the member map; the callers look in the
// map afterwards rather than at the result. Only 1 picks the analog list, any other number the
// digital one.
int CVorpex32App::LoadReservedList(int analog)
{
    const WaitCursor wait;
    std::unique_ptr<CDaoDatabase> database;
    try {
        database = OpenJoinsDatabase();
        if (!database)
            return 0;
        return analog == 1 ? LoadReservedAnalogList(*database) : LoadReservedDigitalList(*database);
    } catch (const CDaoException &error) {
        ShowEngineError(error);
        // An engine error shown to the user also answers 1, so 1 does not prove that a list was
        // stored.
        return 1;
    }
}

// Calls row for each row public for the current panel, in table order, and returns the name the
// list is to be filed under. Engine errors pass through to the caller.
QString CVorpex32App::ReadPublicRows(CDaoDatabase &database, DaoName table,
                                     const std::function<void(const QString &, const CDefinitionRecordset &)> &row) const
{
    CDefinitionRecordset rows(&database);
    rows.Open(CDaoRecordset::dbOpenTable, table);
    const QString listName = GetReservedJoinColumn(rows, m_strCurrentPanel);
    // For a list named X this is the column "X(Public)". Without that column no row is handed on,
    // yet the name is still returned, so the caller files an empty list.
    const int publicColumn = rows.FieldIndex(listName + kPublic);
    const int plainNames = rows.FieldIndex(QStringLiteral("Join Name"));
    const QString nameColumn = GetJoinNameColumn();
    const int familyNames = nameColumn.isEmpty() ? -1 : rows.FieldIndex(nameColumn);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (publicColumn < 0 || !IsTrueValue(rows.GetFieldValue(publicColumn)))
            continue;
        QString names = familyNames >= 0 ? rows.GetFieldValue(familyNames).toString() : QString();
        // The choice is made row by row: a row with an empty family name falls back on "Join
        // Name", while its neighbours keep their family names.
        if (names.isEmpty())
            names = rows.GetFieldValue(plainNames).toString();
        row(names, rows);
    }
    return listName;
}

// Counts the rows of all panels, not just the public ones. With 5 interlock names and 3, 4 and 2
// rows in the other tables the total is 5 + 6 + 4 + 2 = 17; the caller only compares it with 0.
int CVorpex32App::CountReservedDigitalJoins(CDaoDatabase &database)
{
    // The count only says whether there is a list: the list grows as it is read.
    for (const DaoName table : kDigitalTables) {
        if (!TableExists(database, table.toString()))
            return 0;
    }
    qint64 total = 0;
    try {
        CDefinitionRecordset interlock(&database);
        interlock.Open(CDaoRecordset::dbOpenTable, kDigitalTables[0]);
        int names = -1;
        // The loop stops at the first column whose name begins with "Join Name", so a family's
        // column serves as well as the plain one.
        for (int i = 0; i < interlock.GetFieldCount() && names < 0; ++i) {
            if (interlock.GetFieldName(i).startsWith(QLatin1String("Join Name")))
                names = i;
        }
        for (; !interlock.IsEOF(); interlock.MoveNext())
            total += CountInterlockNames(interlock.GetFieldValue(names).toString());
    } catch (const CDaoException &) {
        return 0;
    }
    // Without interlock names there is no digital list, even if the other three tables have rows.
    if (total == 0)
        return 0;
    // A row of this table names up to two joins, hence the factor 2.
    total += 2 * qint64(GetTableRecordCount(database, kDigitalTables[1]));
    total += GetTableRecordCount(database, kDigitalTables[2]);
    total += GetTableRecordCount(database, kDigitalTables[3]);
    // The sum is kept in 64 bits and capped, so a huge run length in the file cannot turn the
    // count negative.
    return int(std::min<qint64>(total, INT32_MAX));
}

// Reads the four tables one after another into one list; that order is the order in which the
// joins are later enumerated.
int CVorpex32App::LoadReservedDigitalList(CDaoDatabase &database)
{
    if (CountReservedDigitalJoins(database) == 0)
        return 0;
    auto list = std::make_unique<CJoinValue>();
    CJoinList &joins = *list;
    // The name found in the interlock table files the whole list; the names returned by the three
    // later reads are not used.
    const QString listName = ReadPublicRows(database, kDigitalTables[0], [&joins](const QString &names, const CDefinitionRecordset &row) {
        AppendInterlockRow(joins, names, row.FieldValue(QStringLiteral("Join")).toString());
    });
    ReadPublicRows(database, kDigitalTables[1], [&joins](const QString &names, const CDefinitionRecordset &row) {
        AppendMomentarToAnalogRow(joins, names, row.FieldValue(QStringLiteral("Join")).toString());
    });
    ReadPublicRows(database, kDigitalTables[2], [&joins](const QString &names, const CDefinitionRecordset &row) {
        AppendMomentaryRow(joins, names, ShortValue(row.FieldValue(QStringLiteral("Join"))));
    });
    ReadPublicRows(database, kDigitalTables[3], [&joins](const QString &names, const CDefinitionRecordset &row) {
        AppendToggleRow(joins, names, row.FieldValue(QStringLiteral("Join")).toString());
    });
    // The key must be set before the list is moved into the map. An engine error in the reads
    // above leaves before this point, so the lists already held stay as they were.
    list->m_strKey = listName;
    if (!m_pReservedDigitalMap)
        m_pReservedDigitalMap = std::make_unique<JoinMap>();
    (*m_pReservedDigitalMap)[listName] = std::move(list);
    return 1;
}

// Unlike the digital map, which gains one list per name, the analog map is made anew, and pointers
// into the former one end with it.
int CVorpex32App::LoadReservedAnalogList(CDaoDatabase &database)
{
    if (!TableExists(database, QStringLiteral("Analog Reserved Joins Value")))
        return 0;
    // Only the last list built is kept.
    m_pReservedAnalogMap = std::make_unique<JoinMap>();
    auto list = std::make_unique<CJoinValue>();
    CJoinList &joins = *list;
    QString listName;
    try {
        listName = ReadPublicRows(database, "Analog Reserved Joins Value", [&joins](const QString &names, const CDefinitionRecordset &row) {
            const int join = ShortValue(row.FieldValue(QStringLiteral("Join")));
            // Rows whose number is 0 are left out, since 0 is also the answer for a join that was
            // not found.
            if (join != 0)
                joins.Append(names, join);
        });
    } catch (const CDaoException &) {
        // The new map stays in place, empty, so NeedsReservedList does not ask for another read.
        return 0;
    }
    list->m_strKey = listName;
    (*m_pReservedAnalogMap)[listName] = std::move(list);
    return 1;
}
