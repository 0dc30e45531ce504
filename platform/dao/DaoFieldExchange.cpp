#include "platform/dao/DaoFieldExchange.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRecordset.h"

#include <limits>

namespace {

// A text as a column of at most `limit` characters holds it (0: no limit).
QString limited(const QString &text, int limit)
{
    return limit > 0 && text.size() > limit ? text.left(limit) : text;
}

QVariant valueOf(DaoFieldRef field, int textLimit = 0)
{
    switch (field.type) {
    case DaoFieldType::Text: return limited(*field.text, textLimit);
    case DaoFieldType::Short: return QVariant::fromValue(*field.shortValue);
    case DaoFieldType::Long: return QVariant::fromValue(*field.longValue);
    case DaoFieldType::Bool: return QVariant(*field.boolValue ? -1 : 0);
    case DaoFieldType::Double: return QVariant(*field.doubleValue);
    case DaoFieldType::Single: return QVariant(static_cast<double>(*field.singleValue));
    }
    return QVariant();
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

void DFX_Field(CDaoFieldExchange *pFX, DaoName name, DaoFieldRef field)
{
    CDaoRecordset &rs = *pFX->m_prs;
    if (pFX->m_nFieldType == CDaoFieldExchange::param) {
        if (pFX->m_nOperation == CDaoFieldExchange::BindParam)
            rs.addParameter(name, valueOf(field));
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
        rs.storeValue(name, valueOf(field, rs.m_pDatabase->TextLimit()));
        break;
    }
}
