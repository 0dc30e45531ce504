// Reading the pads and the kinds of pad communication at every database load.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DefinitionRecordset.h"
#include "vorpex32/FieldValues.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

#include <QHash>
#include <QSet>

#include <cstring>

namespace {

const QString kName = QStringLiteral("Name");
const QString kAnalogValue = QStringLiteral("Analog Value");

// The Yes/No columns of "Pad Area": the panels of the new layout.
QStringList yesNoColumns(CDaoDatabase &database)
{
    CDaoRecordset columns(&database);
    columns.Open(CDaoRecordset::dbOpenSnapshot,
                 QStringLiteral("SELECT name FROM pragma_table_info('Pad Area') WHERE upper(type) = 'YESNO'"));
    QStringList names;
    for (; !columns.IsEOF(); columns.MoveNext())
        names << columns.GetFieldValue(0).toString();
    return names;
}

} // namespace

bool IsNewPadLayout(const QString &version)
{
    // Compared as the C library's strcmp compares, character by character.
    return !version.isEmpty() && std::strcmp(version.toUtf8().constData(), "1.003.005") >= 0;
}

int CVorpex32App::LoadPads(CDaoDatabase &database)
{
    if (!TableExists(database, QStringLiteral("Pad Area")) || !TableExists(database, QStringLiteral("Pad Comm")))
        return 1;
    m_pPadMap = std::make_unique<PadAreaMap>();
    m_pNewPadMap = std::make_unique<NewPadAreaMap>();
    m_pPadCommMap = std::make_unique<PadCommMap>();
    m_nPadTypePosition = -1;
    try {
        CDefinitionRecordset pads(&database);
        pads.Open(CDaoRecordset::dbOpenTable, DaoName("Pad Area"));
        if (IsNewPadLayout(m_strDbVersion))
            ReadNewPadAreas(pads, yesNoColumns(database));
        else
            ReadPadAreas(pads);
    } catch (const CDaoException &) {
        return 0;
    }
    try {
        CDefinitionRecordset comms(&database);
        comms.Open(CDaoRecordset::dbOpenTable, DaoName("Pad Comm"));
        const int index = comms.FieldIndex(QStringLiteral("Index"));
        const int type = comms.FieldIndex(QStringLiteral("Comm Type"));
        for (; !comms.IsEOF(); comms.MoveNext()) {
            auto comm = std::make_unique<CPadComm>();
            comm->m_nIndex = ShortValue(comms.GetFieldValue(index));
            comm->m_strCommType = comms.GetFieldValue(type).toString();
            (*m_pPadCommMap)[comm->m_strCommType] = std::move(comm);
        }
    } catch (const CDaoException &) {
        return 0;
    }
    return 1;
}

void CVorpex32App::ReadPadAreas(CDefinitionRecordset &pads)
{
    for (; !pads.IsEOF(); pads.MoveNext()) {
        auto pad = std::make_unique<CPadArea>();
        for (int column = 0; column < pads.GetFieldCount(); ++column) {
            const QString field = pads.GetFieldName(column);
            const QVariant value = pads.GetFieldValue(column);
            if (field == kAnalogValue)
                pad->m_nAnalogValue = ShortValue(value);
            else if (field == kName)
                pad->m_strName = value.toString();
            else
                pad->m_astrComms << value.toString();
        }
        (*m_pPadMap)[pad->m_strName] = std::move(pad);
    }
}

void CVorpex32App::ReadNewPadAreas(CDefinitionRecordset &pads, const QStringList &panels)
{
    // The columns are sorted once: a table has a column for every panel, each found by
    // its name as the first column of that name.
    const int name = pads.FieldIndex(kName);
    const int analogValue = pads.FieldIndex(kAnalogValue);
    const QSet<QString> panelNames(panels.cbegin(), panels.cend());
    QHash<QString, int> columnOf;
    std::vector<int> commColumns;
    for (int column = 0; column < pads.GetFieldCount(); ++column) {
        const QString field = pads.GetFieldName(column);
        if (!columnOf.contains(field))
            columnOf.insert(field, column);
        if (column != name && column != analogValue && !panelNames.contains(field))
            commColumns.push_back(column);
    }
    // Each row's pad is read once; every panel then takes the rows its column carries.
    struct Pad
    {
        QString name;
        int analogValue;
        QStringList comms;
    };
    std::vector<Pad> rows;
    for (pads.MoveFirst(); !pads.IsEOF(); pads.MoveNext()) {
        Pad pad{pads.GetFieldValue(name).toString(),
                analogValue >= 0 ? ShortValue(pads.GetFieldValue(analogValue)) : -1, {}};
        for (const int column : commColumns)
            pad.comms << pads.GetFieldValue(column).toString();
        rows.push_back(std::move(pad));
    }
    for (const QString &panel : panels) {
        const int carries = columnOf.value(panel, -1);
        auto entry = std::make_unique<CNewPadArea>();
        auto row = rows.cbegin();
        for (pads.MoveFirst(); !pads.IsEOF(); pads.MoveNext(), ++row) {
            if (!IsTrueValue(pads.GetFieldValue(carries)))
                continue;
            entry->m_astrNames << row->name;
            entry->m_pnAnalogValues.push_back(row->analogValue);
            entry->m_aastrComms.push_back(row->comms);
        }
        (*m_pNewPadMap)[panel] = std::move(entry);
    }
}
