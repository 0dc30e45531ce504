#include "platform/dao/DaoFieldExchange.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRecordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace {

// How much of a text a column of at most `limit` characters holds (0: no limit).
qsizetype keptLength(const QString &text, int limit)
{
    return limit > 0 ? std::min<qsizetype>(text.size(), limit) : text.size();
}

QString limited(const QString &text, int limit)
{
    return text.left(keptLength(text, limit));
}

// Yes is stored as -1.
int storedYes(bool value)
{
    return value ? -1 : 0;
}

// Integer cells arrive as 64-bit values; only other types go through the variant's conversion.
qint64 integerOf(const QVariant &value)
{
    return value.typeId() == QMetaType::LongLong ? *static_cast<const qlonglong *>(value.constData())
                                                 : value.toLongLong();
}

template <class T>
T checkedNumber(const QVariant &value, DaoName column)
{
    const qint64 number = integerOf(value);
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
        throw CDaoException(DaoErrorNumericOverflow,
                            QStringLiteral("Numeric field overflow in column '%1'.").arg(column.toString()));
    return static_cast<T>(number);
}

void setValue(DaoFieldRef field, const QVariant &value, DaoName column, int textLimit)
{
    switch (field.type) {
    case DaoFieldType::Text: *field.text = limited(value.toString(), textLimit); break;
    case DaoFieldType::Short: *field.shortValue = checkedNumber<std::int16_t>(value, column); break;
    case DaoFieldType::Long: *field.longValue = checkedNumber<std::int32_t>(value, column); break;
    // Yes/No columns hold -1 for yes; anything non-zero counts.
    case DaoFieldType::Bool: *field.boolValue = integerOf(value) != 0; break;
    case DaoFieldType::Double: *field.doubleValue = value.toDouble(); break;
    case DaoFieldType::Single: *field.singleValue = static_cast<float>(value.toDouble()); break;
    }
}

} // namespace

QVariant DaoStoredValue(DaoFieldRef field, int textLimit)
{
    switch (field.type) {
    case DaoFieldType::Text: return limited(*field.text, textLimit);
    case DaoFieldType::Short: return QVariant::fromValue(*field.shortValue);
    case DaoFieldType::Long: return QVariant::fromValue(*field.longValue);
    case DaoFieldType::Bool: return QVariant(storedYes(*field.boolValue));
    case DaoFieldType::Double: return QVariant(*field.doubleValue);
    case DaoFieldType::Single: return QVariant(static_cast<double>(*field.singleValue));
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
        case DaoFieldType::Bool: sqlite3_bind_int(statement, index, storedYes(*field.boolValue)); break;
        case DaoFieldType::Double: sqlite3_bind_double(statement, index, *field.doubleValue); break;
        case DaoFieldType::Single: sqlite3_bind_double(statement, index, static_cast<double>(*field.singleValue)); break;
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
        setValue(field, rs.currentValue(name), name, rs.m_pDatabase->TextLimit());
        break;
    case CDaoFieldExchange::Store:
        rs.storeField(name, field);
        break;
    }
}
