#include "platform/dao/DaoException.h"

CDaoException::CDaoException(int errorCode, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_errorCode(errorCode)
    , m_description(description)
{
}
