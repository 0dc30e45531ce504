#include "platform/dao/DaoFieldExchange.h"

#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRecordset.h"

#include <limits>
#include <type_traits>

namespace {

QString plainName(const char *name)
{
    QString text = QString::fromUtf8(name);
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        text = text.mid(1, text.size() - 2);
    return text;
}

template <class T>
T fromVariant(const QVariant &value, const QString &column)
{
    if constexpr (std::is_same_v<T, QString>) {
        return value.toString();
    } else if constexpr (std::is_same_v<T, bool>) {
        // Yes/No columns hold -1 for yes; anything non-zero counts.
        return value.toLongLong() != 0;
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value.toDouble());
    } else {
        const qint64 number = value.toLongLong();
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
            throw CDaoException(DaoErrorNumericOverflow,
                                QStringLiteral("Numeric field overflow in column '%1'.").arg(column));
        return static_cast<T>(number);
    }
}

template <class T>
QVariant toVariant(const T &value)
{
    if constexpr (std::is_same_v<T, bool>)
        return QVariant(value ? -1 : 0);
    else if constexpr (std::is_same_v<T, float>)
        return QVariant(static_cast<double>(value));
    else
        return QVariant::fromValue(value);
}

template <class T>
void exchange(CDaoFieldExchange *pFX, const char *name, T &value)
{
    CDaoRecordset &rs = *pFX->m_prs;
    const QString column = plainName(name);
    if (pFX->m_nFieldType == CDaoFieldExchange::param) {
        if (pFX->m_nOperation == CDaoFieldExchange::BindParam)
            rs.addParameter(column, toVariant(value));
        return;
    }
    if (pFX->m_nFieldType != CDaoFieldExchange::outputColumn)
        return;
    switch (pFX->m_nOperation) {
    case CDaoFieldExchange::BindParam:
        break;
    case CDaoFieldExchange::BindField:
        rs.bindColumn(column);
        break;
    case CDaoFieldExchange::Fixup:
        value = fromVariant<T>(rs.currentValue(column), column);
        break;
    case CDaoFieldExchange::Store:
        rs.storeValue(column, toVariant(value));
        break;
    }
}

} // namespace

void DFX_Text(CDaoFieldExchange *pFX, const char *name, QString &value, int)
{
    exchange(pFX, name, value);
}

void DFX_Short(CDaoFieldExchange *pFX, const char *name, std::int16_t &value)
{
    exchange(pFX, name, value);
}

void DFX_Long(CDaoFieldExchange *pFX, const char *name, std::int32_t &value)
{
    exchange(pFX, name, value);
}

void DFX_Bool(CDaoFieldExchange *pFX, const char *name, bool &value)
{
    exchange(pFX, name, value);
}

void DFX_Double(CDaoFieldExchange *pFX, const char *name, double &value)
{
    exchange(pFX, name, value);
}

void DFX_Single(CDaoFieldExchange *pFX, const char *name, float &value)
{
    exchange(pFX, name, value);
}
