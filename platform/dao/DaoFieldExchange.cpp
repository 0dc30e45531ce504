#include "platform/dao/DaoFieldExchange.h"

#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoRecordset.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// How much of a text a column of at most `limit` characters holds (0: no limit).
qsizetype keptLength(const QString &text, int limit)
{
    return limit > 0 ? std::min<qsizetype>(text.size(), limit) : text.size();
}

} // namespace

QString DaoLimitedText(const QString &text, int textLimit)
{
    return text.left(keptLength(text, textLimit));
}

QVariant DaoStoredValue(DaoFieldRef field, int textLimit)
{
    switch (field.type) {
    case DaoFieldType::Text: return DaoLimitedText(*field.text, textLimit);
    case DaoFieldType::Short: return QVariant::fromValue(*field.shortValue);
    case DaoFieldType::Long: return QVariant::fromValue(*field.longValue);
    case DaoFieldType::Bool: return QVariant(DaoStoredYes(*field.boolValue));
    case DaoFieldType::Double: return QVariant(*field.doubleValue);
    case DaoFieldType::Single: return QVariant(static_cast<double>(*field.singleValue));
    case DaoFieldType::Blob: return QVariant(*field.bytes);
    }
    return QVariant();
}

void DaoBindFields(sqlite3_stmt *statement, std::span<const std::pair<int, DaoFieldRef>> fields, int textLimit)
{
    int index = 1;
    for (const auto &[column, field] : fields) {
        switch (field.type) {
        case DaoFieldType::Text: {
            const QByteArray utf8 = QStringView(*field.text).first(keptLength(*field.text, textLimit)).toUtf8();
            sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        case DaoFieldType::Short: sqlite3_bind_int(statement, index, *field.shortValue); break;
        case DaoFieldType::Long: sqlite3_bind_int(statement, index, *field.longValue); break;
        case DaoFieldType::Bool: sqlite3_bind_int(statement, index, DaoStoredYes(*field.boolValue)); break;
        case DaoFieldType::Double: sqlite3_bind_double(statement, index, *field.doubleValue); break;
        case DaoFieldType::Single: sqlite3_bind_double(statement, index, static_cast<double>(*field.singleValue)); break;
        case DaoFieldType::Blob:
            sqlite3_bind_blob(statement, index, field.bytes->constData(), int(field.bytes->size()), SQLITE_TRANSIENT);
            break;
        }
        ++index;
    }
}

void DFX_Field(CDaoFieldExchange *pFX, DaoName name, DaoFieldRef field)
{
    CDaoRecordset &rs = *pFX->m_prs;
    if (pFX->m_nFieldType == CDaoFieldExchange::param) {
        if (pFX->m_nOperation == CDaoFieldExchange::BindParam)
            rs.addParameter(name, DaoStoredValue(field, 0));
        return;
    }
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
