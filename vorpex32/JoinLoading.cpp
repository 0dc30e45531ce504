// Reading the join data: the old format's join definitions (every panel's column at
// once), the new format's reserved joins (one panel's rows at a time), the reserved
// analog value ranges and the internal keyboard's joins.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DefinitionRecordset.h"
#include "vorpex32/FieldValues.h"

#include "platform/MessageService.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

#include <QDebug>

namespace {

const QString kJoinFunction = QStringLiteral("Join Function");

template<class Map>
void createWhenNone(std::unique_ptr<Map> &collection)
{
    if (!collection)
        collection = std::make_unique<Map>();
}

} // namespace

int CVorpex32App::IsDovrekCompilerPanel(const QString &name)
{
    const CPanelData *record = GetPanelData(name);
    return record && record->m_nCompilerType == ParseTypeCode(QStringLiteral("COMPILER_DOVREK")) ? 1 : 0;
}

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
            CDefinitionRecordset table(database);
            table.Open(CDaoRecordset::dbOpenTable, DaoName("Digital Join Definitions"));
            ReadJoinDefinitionColumns(table, *m_pDigitalJoinMap);
        }
        if (!analog)
            return 1;
        createWhenNone(m_pAnalogJoinMap);
        CDefinitionRecordset table(database);
        table.Open(CDaoRecordset::dbOpenTable, DaoName("Analog Join Definitions"));
        ReadJoinDefinitionColumns(table, *m_pAnalogJoinMap);
    } catch (const CDaoException &) {
        return 0;
    }
    return 1;
}

void CVorpex32App::ReadJoinDefinitionColumns(CDefinitionRecordset &table, JoinMap &collection) const
{
    // One walk over the rows fills every panel's column at once.
    const int function = table.FieldIndex(kJoinFunction);
    std::vector<std::pair<int, std::unique_ptr<CJoinValue>>> panels;
    for (int column = 0; column < table.GetFieldCount(); ++column) {
        if (table.GetFieldName(column).contains(kJoinFunction))
            continue;
        auto entry = std::make_unique<CJoinValue>();
        entry->Reserve(table.GetRecordCount());
        panels.emplace_back(column, std::move(entry));
    }
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
        const QString name = table.GetFieldValue(function).toString();
        for (auto &[column, entry] : panels) {
            const int join = ShortValue(table.GetFieldValue(column));
            if (join != 0)
                entry->Append(name, join);
        }
    }
    for (auto &[column, entry] : panels) {
        entry->m_strKey = table.GetFieldName(column);
        collection[entry->m_strKey] = std::move(entry);
    }
}

int CVorpex32App::LoadReservedJoins(const QString &name, CDaoDatabase *database)
{
    const bool digitalHeld = HasMapEntry(m_pDigitalJoinMap, name);
    const bool analogHeld = HasMapEntry(m_pAnalogJoinMap, name);
    if (digitalHeld && analogHeld)
        return 1;
    std::unique_ptr<CDaoDatabase> opened;
    if (!database) {
        opened = OpenRegistryDatabase();
        database = opened.get();
        if (!database)
            return 1;
    }
    int result = 1;
    if (!digitalHeld && TableExists(*database, QStringLiteral("Digital Reserved Joins")))
        result &= ReadReservedJoinRows(*database, name, 0);
    if (!analogHeld && TableExists(*database, QStringLiteral("Analog Reserved Joins")))
        result &= ReadReservedJoinRows(*database, name, 1);
    return result;
}

int CVorpex32App::ReadReservedJoinRows(CDaoDatabase &database, const QString &name, int analog)
{
    try {
        CDefinitionRecordset rows(&database);
        if (analog)
            rows.OpenPanelRows("Analog Reserved Joins", name, "PANEL NAME");
        else
            rows.OpenPanelRows("Digital Reserved Joins", name, "PANEL NAME");
        // A panel without rows gets no entry, so the next question reads again.
        if (rows.IsEOF())
            return 1;
        const int number = rows.FieldIndex(QStringLiteral("JOIN NUMBER"));
        const int title = rows.FieldIndex(QStringLiteral("QUARN/Kelvo Name"));
        std::unique_ptr<CJoinList> entry;
        if (analog) {
            auto values = std::make_unique<CAnalogReservedJoinData>();
            const int max = rows.FieldIndex(QStringLiteral("Max Value"));
            const int min = rows.FieldIndex(QStringLiteral("Min Value"));
            const int fallback = rows.FieldIndex(QStringLiteral("Default Value"));
            const int flag = rows.FieldIndex(QStringLiteral("Flag"));
            for (; !rows.IsEOF(); rows.MoveNext()) {
                values->Append(rows.GetFieldValue(title).toString(), ShortValue(rows.GetFieldValue(number)));
                values->m_pnMax.push_back(ShortValue(rows.GetFieldValue(max)));
                values->m_pnMin.push_back(ShortValue(rows.GetFieldValue(min)));
                values->m_pnDefault.push_back(ShortValue(rows.GetFieldValue(fallback)));
                values->m_pnFlags.push_back(ShortValue(rows.GetFieldValue(flag)));
            }
            entry = std::move(values);
        } else {
            entry = std::make_unique<CDigitalReservedJoinData>();
            for (; !rows.IsEOF(); rows.MoveNext())
                entry->Append(rows.GetFieldValue(title).toString(), ShortValue(rows.GetFieldValue(number)));
        }
        entry->m_strKey = name;
        std::unique_ptr<JoinMap> &collection = analog ? m_pAnalogJoinMap : m_pDigitalJoinMap;
        createWhenNone(collection);
        (*collection)[name] = std::move(entry);
    } catch (const CDaoException &) {
        return 0;
    }
    return 1;
}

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
    createWhenNone(m_pAnalogValueMap);
    const int join = table.FieldIndex(QStringLiteral("Join"));
    const int min = table.FieldIndex(QStringLiteral("Min Value"));
    const int max = table.FieldIndex(QStringLiteral("Max Value"));
    const int flag = table.FieldIndex(QStringLiteral("Flag"));
    for (; !table.IsEOF(); table.MoveNext()) {
        auto value = std::make_unique<CAnalogResJoins>();
        value->m_nJoin = quint16(ShortValue(table.GetFieldValue(join)));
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
        if ((join & 0xFFFF) == 0)
            continue;
        keyboard->Append(table.GetFieldValue(name).toString(), join);
        keyboard->m_pnTypes.push_back(KeyboardJoinType(table.GetFieldValue(type).toString()));
    }
    keyboard->m_strKey = QStringLiteral("Keyboard");
    (*m_pKeyboardJoinMap)[keyboard->m_strKey] = std::move(keyboard);
}

void CVorpex32App::ShowEngineError(const CDaoException &error) const
{
    if (m_pMessages)
        m_pMessages->show(error.description(), QStringLiteral("Vorpex32"), MessageIcon::Warning, MessageButtons::Ok);
    else
        qWarning().noquote() << "Vorpex32:" << error.description();
}
