/*
 * Routes one record member per DFX_Field call: the exchange's field type and operation decide
 * whether the recordset gets a parameter, binds a column, loads the member or stores it.
 * DaoFieldCell turns a member into a cell by its type tag, for parameters and for the statement
 * values DaoBindFields binds.
 */
#include "platform/dao/DaoFieldExchange.h"

#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoStatement.h"

#include <algorithm>

namespace {

// How much of a text a column of at most `limit` characters holds (0: no limit).
qsizetype keptLength(const QString &text, int limit)
{
    // Counted in UTF-16 units: 60 units under a limit of 50 keep 50, under 0 all 60.
    return limit > 0 ? std::min<qsizetype>(text.size(), limit) : text.size();
}

} // namespace

QString DaoLimitedText(const QString &text, int textLimit)
{
    return text.left(keptLength(text, textLimit));
}

DaoCell DaoFieldCell(DaoFieldRef field, int textLimit)
{
    DaoCell cell;
    switch (field.type) {
    case DaoFieldType::Text:
        cell.kind = DaoCellKind::Text;
        cell.text = DaoLimitedText(*field.text, textLimit);
        break;
    case DaoFieldType::Short:
        cell.kind = DaoCellKind::Integer;
        cell.integer = *field.shortValue;
        break;
    case DaoFieldType::Long:
        cell.kind = DaoCellKind::Integer;
        cell.integer = *field.longValue;
        break;
    case DaoFieldType::Bool:
        cell.kind = DaoCellKind::Integer;
        cell.integer = DaoStoredYes(*field.boolValue);
        break;
    case DaoFieldType::Double:
        cell.kind = DaoCellKind::Real;
        cell.real = *field.doubleValue;
        break;
    case DaoFieldType::Single:
        cell.kind = DaoCellKind::Real;
        // Widening is exact but shows the float's rounding: 0.1f becomes about 0.100000001.
        cell.real = static_cast<double>(*field.singleValue);
        break;
    case DaoFieldType::Blob:
        cell.kind = DaoCellKind::Blob;
        cell.bytes = *field.bytes;
        break;
    }
    return cell;
}

void DaoBindFields(DaoStatement &statement, std::span<const std::pair<int, DaoFieldRef>> fields, int textLimit)
{
    // Position alone picks the placeholder; each pair's number is not used, so the SQL must list
    // its values in the same order.
    int index = 1;
    for (const auto &stored : fields)
        statement.Bind(index++, DaoFieldCell(stored.second, textLimit));
}

void DFX_Field(CDaoFieldExchange *pFX, DaoName name, DaoFieldRef field)
{
    CDaoRecordset &rs = *pFX->m_prs;
    if (pFX->m_nFieldType == CDaoFieldExchange::param) {
        // Limit 0 passes a parameter's text uncut.
        if (pFX->m_nOperation == CDaoFieldExchange::BindParam)
            rs.addParameter(name, DaoCellVariant(DaoFieldCell(field, 0)));
        return;
    }
    // The type starts as none, so members exchanged before SetFieldType are skipped.
    if (pFX->m_nFieldType != CDaoFieldExchange::outputColumn)
        return;
    switch (pFX->m_nOperation) {
    case CDaoFieldExchange::BindParam:
        break;
    case CDaoFieldExchange::BindField:
        rs.bindColumn(name);
        break;
    case CDaoFieldExchange::Fixup:
        rs.loadField(name, field);
        break;
    case CDaoFieldExchange::Store:
        rs.storeField(name, field);
        break;
    }
}
