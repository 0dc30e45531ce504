// Reading the join data: the old format's join definitions (every panel's column at
// once), the new format's reserved joins (one panel's rows at a time), the reserved
// analog value ranges and the internal keyboard's joins.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DefinitionRecordset.h"
#include "vorpex32/FieldValues.h"

#include "platform/MessageService.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRowCursor.h"

#include <QDebug>

namespace {

const QString kJoinFunction = QStringLiteral("Join Function");

// Leaves an existing collection alone, so entries loaded earlier survive another load.
template<class Map>
void createWhenNone(std::unique_ptr<Map> &collection)
{
    if (!collection)
        collection = std::make_unique<Map>();
}

} // namespace

// A panel without a record answers 0, the same as one with another compiler type.
int CVorpex32App::IsDovrekCompilerPanel(const QString &name)
{
    const CPanelData *record = GetPanelData(name);
    return record && record->m_nCompilerType == ParseTypeCode(QStringLiteral("COMPILER_DOVREK")) ? 1 : 0;
}

// A null database ends the old-format route with 0, but LoadReservedJoins can open one for itself.
// Once the old format holds a digital map, a name absent from it is looked up among the reserved
// joins.
int CVorpex32App::LoadPanelJoins(const QString &name, CDaoDatabase *database)
{
    // The old format reads its definitions for all panels at once, and again only
    // while the digital table gave nothing.
    if (m_bNewFormat || m_pDigitalJoinMap) {
        if (!HasMapEntry(m_pDigitalJoinMap, name))
            return LoadReservedJoins(name, database);
        return 1;
    }
    return LoadJoinDefinitions(database);
}

int CVorpex32App::LoadJoinDefinitions(CDaoDatabase *database)
{
    if (!database)
        return 0;
    const bool digital = TableExists(*database, QStringLiteral("Digital Join Definitions"));
    const bool analog = TableExists(*database, QStringLiteral("Analog Join Definitions"));
    try {
        if (digital) {
            createWhenNone(m_pDigitalJoinMap);
            CDaoRowCursor table(*database, "Digital Join Definitions");
            ReadJoinDefinitionColumns(table, *m_pDigitalJoinMap);
        }
        // The digital columns are already stored here, so a failure in the analog table answers 0
        // without undoing them. A missing table is not a failure.
        if (!analog)
            return 1;
        createWhenNone(m_pAnalogJoinMap);
        CDaoRowCursor table(*database, "Analog Join Definitions");
        ReadJoinDefinitionColumns(table, *m_pAnalogJoinMap);
    } catch (const CDaoException &) {
        return 0;
    }
    return 1;
}

void CVorpex32App::ReadJoinDefinitionColumns(CDaoRowCursor &table, JoinMap &collection) const
{
    // One walk over the rows fills every panel's column at once. The columns share the
    // rows' names, each keeping the rows it numbers, and the collection takes them
    // only when the whole table was read.
    const int function = table.ColumnIndex(kJoinFunction);
    struct Column
    {
        int column;
        std::vector<int> rows;
        std::vector<int> joins;
    };
    std::vector<Column> panels;
    // Every column whose name does not contain "Join Function" counts as a panel, and its name
    // becomes the key. A column of any other kind added to the table would turn up as a panel.
    for (int column = 0; column < table.ColumnCount(); ++column) {
        if (!table.ColumnName(column).contains(kJoinFunction))
            panels.push_back({column, {}, {}});
    }
    QStringList names;
    while (table.Next()) {
        const int row = int(names.size());
        names << table.Text(function);
        for (Column &panel : panels) {
            // The zero test follows the cut to 16 bits, so a stored 65536 is skipped like 0. The
            // row's name is kept all the same, because the other columns may number it.
            const int join = ShortValue(table.Integer(panel.column));
            if (join == 0)
                continue;
            panel.rows.push_back(row);
            panel.joins.push_back(join);
        }
    }
    for (Column &panel : panels) {
        auto entry = std::make_unique<CJoinValue>();
        // With names a, b, c and a column holding 5, 0, 9, the rows are 0 and 2 and the joins 5
        // and 9. Position 1 then pairs c with 9.
        entry->AssignRows(names, std::move(panel.rows), std::move(panel.joins));
        entry->m_strKey = table.ColumnName(panel.column);
        // The key can still be read from entry here: std::move is just a cast, and the pointer is
        // emptied inside the assignment, after the map has looked up the key.
        collection[entry->m_strKey] = std::move(entry);
    }
}

int CVorpex32App::LoadReservedJoins(const QString &name, CDaoDatabase *database)
{
    // The digital and analog halves are checked and loaded separately, so a panel with one of them
    // held has just the other read.
    const bool digitalHeld = HasMapEntry(m_pDigitalJoinMap, name);
    const bool analogHeld = HasMapEntry(m_pAnalogJoinMap, name);
    if (digitalHeld && analogHeld)
        return 1;
    // Owns a database opened here and closes it on return. One passed in stays the caller's.
    std::unique_ptr<CDaoDatabase> opened;
    if (!database) {
        opened = OpenRegistryDatabase();
        database = opened.get();
        if (!database)
            return 1;
    }
    int result = 1;
    // Combining with &= keeps a failure of either half without stopping the other: digital 0 and
    // analog 1 give 0, yet the analog entry is stored.
    if (!digitalHeld && TableExists(*database, QStringLiteral("Digital Reserved Joins")))
        result &= ReadReservedJoinRows(*database, name, 0);
    if (!analogHeld && TableExists(*database, QStringLiteral("Analog Reserved Joins")))
        result &= ReadReservedJoinRows(*database, name, 1);
    return result;
}

int CVorpex32App::ReadReservedJoinRows(CDaoDatabase &database, const QString &name, int analog)
{
    try {
        // The cursor gets the panel column and name, so the loops below take each row it yields
        // without comparing names.
        CDaoRowCursor rows(database, analog ? DaoName("Analog Reserved Joins") : DaoName("Digital Reserved Joins"),
                           "PANEL NAME", name);
        const int number = rows.ColumnIndex(QStringLiteral("JOIN NUMBER"));
        const int title = rows.ColumnIndex(QStringLiteral("QUARN/Kelvo Name"));
        std::unique_ptr<CJoinList> entry;
        if (analog) {
            // Held by its own type while it is filled, since the four value lists do not exist in
            // CJoinList. Each row must append to all of them, or the later values shift to the
            // wrong join.
            auto values = std::make_unique<CAnalogReservedJoinData>();
            const int max = rows.ColumnIndex(QStringLiteral("Max Value"));
            const int min = rows.ColumnIndex(QStringLiteral("Min Value"));
            const int fallback = rows.ColumnIndex(QStringLiteral("Default Value"));
            const int flag = rows.ColumnIndex(QStringLiteral("Flag"));
            while (rows.Next()) {
                values->Append(rows.Text(title), ShortValue(rows.Integer(number)));
                values->m_pnMax.push_back(ShortValue(rows.Integer(max)));
                values->m_pnMin.push_back(ShortValue(rows.Integer(min)));
                values->m_pnDefault.push_back(ShortValue(rows.Integer(fallback)));
                values->m_pnFlags.push_back(ShortValue(rows.Integer(flag)));
            }
            entry = std::move(values);
        } else {
            entry = std::make_unique<CDigitalReservedJoinData>();
            while (rows.Next())
                entry->Append(rows.Text(title), ShortValue(rows.Integer(number)));
        }
        // A panel without rows gets no entry, so the next question reads again.
        if (entry->Count() == 0)
            return 1;
        entry->m_strKey = name;
        std::unique_ptr<JoinMap> &collection = analog ? m_pAnalogJoinMap : m_pDigitalJoinMap;
        createWhenNone(collection);
        (*collection)[name] = std::move(entry);
    } catch (const CDaoException &) {
        return 0;
    }
    return 1;
}

// Turns an engine exception into a message and a null result, so the two loaders below need to
// test just the pointer.
std::unique_ptr<CDaoDatabase> CVorpex32App::OpenJoinsDatabaseReporting() const
{
    try {
        return OpenJoinsDatabase();
    } catch (const CDaoException &error) {
        ShowEngineError(error);
        return nullptr;
    }
}

void CVorpex32App::LoadAnalogValues()
{
    const std::unique_ptr<CDaoDatabase> database = OpenJoinsDatabaseReporting();
    if (!database || !TableExists(*database, QStringLiteral("Analog Reserved Joins Value")))
        return;
    CDefinitionRecordset table(database.get());
    try {
        table.Open(CDaoRecordset::dbOpenTable, DaoName("Analog Reserved Joins Value"));
    } catch (const CDaoException &) {
        return;
    }
    // Created after the table has opened, so a failed open leaves the collection as it was, null
    // included.
    createWhenNone(m_pAnalogValueMap);
    const int join = table.FieldIndex(QStringLiteral("Join"));
    const int min = table.FieldIndex(QStringLiteral("Min Value"));
    const int max = table.FieldIndex(QStringLiteral("Max Value"));
    const int flag = table.FieldIndex(QStringLiteral("Flag"));
    // Entries are keyed by join number, so when a join is listed twice the later row replaces the
    // earlier one.
    for (; !table.IsEOF(); table.MoveNext()) {
        auto value = std::make_unique<CAnalogResJoins>();
        // The detour through a signed value loses nothing: 65000 becomes -536 and then 65000
        // again.
        value->m_nJoin = quint16(ShortValue(table.GetFieldValue(join)));
        // The limits are read as 32-bit values, so a maximum of 65535 gives "0;65535" with a
        // minimum of 0; a 16-bit read would turn it into -1.
        value->m_strRange = JoinRangeText(LongValue(table.GetFieldValue(min)), LongValue(table.GetFieldValue(max)));
        value->m_nFlag = ShortValue(table.GetFieldValue(flag));
        (*m_pAnalogValueMap)[value->m_nJoin] = std::move(value);
    }
}

void CVorpex32App::LoadKeyboardJoins()
{
    const std::unique_ptr<CDaoDatabase> database = OpenJoinsDatabaseReporting();
    if (!database)
        return;
    // A database without the table leaves the collection empty, and it is not read again.
    m_pKeyboardJoinMap = std::make_unique<KeyboardJoinMap>();
    if (!TableExists(*database, QStringLiteral("Internal Keyboard Reserved Joins")))
        return;
    try {
        CDefinitionRecordset table(database.get());
        table.Open(CDaoRecordset::dbOpenTable, DaoName("Internal Keyboard Reserved Joins"));
        ReadKeyboardJoins(table);
    } catch (const CDaoException &) {
        // The keyboard offers no joins.
    }
}

void CVorpex32App::ReadKeyboardJoins(CDefinitionRecordset &table)
{
    const int name = table.FieldIndex(QStringLiteral("Join Name"));
    const int number = table.FieldIndex(QStringLiteral("Join"));
    const int type = table.FieldIndex(QStringLiteral("Join Type"));
    auto keyboard = std::make_unique<CJoinValue>();
    for (; !table.IsEOF(); table.MoveNext()) {
        const int join = LongValue(table.GetFieldValue(number));
        // The test looks at the low 16 bits but the whole value is stored: 65536 is skipped, while
        // 65537 is kept as 65537.
        if ((join & 0xFFFF) == 0)
            continue;
        keyboard->Append(table.GetFieldValue(name).toString(), join);
        // Each kept row adds one type beside its join, which keeps the positions level for
        // CJoinValue::IndexOf.
        keyboard->m_pnTypes.push_back(KeyboardJoinType(table.GetFieldValue(type).toString()));
    }
    // The whole keyboard is one entry under this fixed key, stored after the loop, so an error
    // midway leaves the collection empty.
    keyboard->m_strKey = QStringLiteral("Keyboard");
    (*m_pKeyboardJoinMap)[keyboard->m_strKey] = std::move(keyboard);
}

// Without a message service the text goes to the log, so loading also works where no dialog can be
// shown.
void CVorpex32App::ShowEngineError(const CDaoException &error) const
{
    if (m_pMessages)
        m_pMessages->show(error.description(), QStringLiteral("Vorpex32"), MessageIcon::Warning, MessageButtons::Ok);
    else
        qWarning().noquote() << "Vorpex32:" << error.description();
}
