// Reading the pads and the kinds of pad communication at every database load.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/FieldValues.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRowCursor.h"

#include <cstring>

namespace {

const QString kName = QStringLiteral("Name");
const QString kAnalogValue = QStringLiteral("Analog Value");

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
    // Each table's collection takes its rows only when the whole table was read.
    try {
        CDaoRowCursor pads(database, "Pad Area");
        if (IsNewPadLayout(m_strDbVersion))
            ReadNewPadAreas(pads);
        else
            ReadPadAreas(pads);
    } catch (const CDaoException &) {
        return 0;
    }
    try {
        CDaoRowCursor comms(database, "Pad Comm");
        const int index = comms.ColumnIndex(QStringLiteral("Index"));
        const int type = comms.ColumnIndex(QStringLiteral("Comm Type"));
        PadCommMap read;
        while (comms.Next()) {
            auto comm = std::make_unique<CPadComm>();
            comm->m_nIndex = ShortValue(comms.Integer(index));
            comm->m_strCommType = comms.Text(type);
            read[comm->m_strCommType] = std::move(comm);
        }
        *m_pPadCommMap = std::move(read);
    } catch (const CDaoException &) {
        return 0;
    }
    return 1;
}

void CVorpex32App::ReadPadAreas(CDaoRowCursor &pads)
{
    QStringList fields;
    for (int column = 0; column < pads.ColumnCount(); ++column)
        fields << pads.ColumnName(column);
    PadAreaMap read;
    while (pads.Next()) {
        auto pad = std::make_unique<CPadArea>();
        for (int column = 0; column < pads.ColumnCount(); ++column) {
            const QString &field = fields.at(column);
            if (field == kAnalogValue)
                pad->m_nAnalogValue = ShortValue(pads.Integer(column));
            else if (field == kName)
                pad->m_strName = pads.Text(column);
            else
                pad->m_astrComms << pads.Text(column);
        }
        read[pad->m_strName] = std::move(pad);
    }
    *m_pPadMap = std::move(read);
}

void CVorpex32App::ReadNewPadAreas(CDaoRowCursor &pads)
{
    // The panels are the table's Yes/No columns, as its definition declares them; the
    // other columns beside the name and the analog value are the communications.
    const int name = pads.ColumnIndex(kName);
    const int analogValue = pads.ColumnIndex(kAnalogValue);
    std::vector<std::pair<int, std::unique_ptr<CNewPadArea>>> panels;
    std::vector<int> commColumns;
    for (int column = 0; column < pads.ColumnCount(); ++column) {
        if (qstricmp(pads.DeclaredType(column).constData(), "YESNO") == 0)
            panels.emplace_back(column, std::make_unique<CNewPadArea>());
        else if (column != name && column != analogValue)
            commColumns.push_back(column);
    }
    // Each row's pad is read once and goes to every panel whose column carries it.
    while (pads.Next()) {
        const QString padName = pads.Text(name);
        const int padValue = analogValue >= 0 ? ShortValue(pads.Integer(analogValue)) : -1;
        QStringList comms;
        for (const int column : commColumns)
            comms << pads.Text(column);
        for (auto &[column, entry] : panels) {
            if (!IsTrueValue(pads.Integer(column)))
                continue;
            entry->m_astrNames << padName;
            entry->m_pnAnalogValues.push_back(padValue);
            entry->m_aastrComms.push_back(comms);
        }
    }
    for (auto &[column, entry] : panels)
        (*m_pNewPadMap)[pads.ColumnName(column)] = std::move(entry);
}
