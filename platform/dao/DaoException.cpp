/*
 * Builds the exceptions the layer throws: the description is kept twice, as UTF-8 bytes for what()
 * and as the QString itself, and each factory pairs a fixed error number with its sentence.
 */
#include "platform/dao/DaoException.h"

CDaoException::CDaoException(int errorCode, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_errorCode(errorCode)
    , m_description(description)
{
}

// The column appears only in the text; errorCode() tells the cases apart.
CDaoException CDaoException::itemNotFound(const QString &column)
{
    return CDaoException(DaoErrorItemNotFound,
                         QStringLiteral("Item not found in this collection (column '%1').").arg(column));
}

CDaoException CDaoException::numericOverflow(const QString &column)
{
    return CDaoException(DaoErrorNumericOverflow, QStringLiteral("Numeric field overflow in column '%1'.").arg(column));
}

CDaoException CDaoException::objectInvalid()
{
    return CDaoException(DaoErrorObjectInvalid, QStringLiteral("Object invalid or no longer set."));
}
