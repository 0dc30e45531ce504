#pragma once

#include <QString>

#include <stdexcept>

// Error numbers in the style of the desktop database engine the program was written
// for, so that callers can tell "not there" from "not readable".
enum DaoError : int {
    DaoErrorNone = 0,
    DaoErrorFileNotFound = 3024,
    DaoErrorNoCurrentRecord = 3021,
    DaoErrorInputTableNotFound = 3078,
    DaoErrorItemNotFound = 3265,
    DaoErrorNotUpdatable = 3027,
    DaoErrorUnrecognizedFormat = 3343,
    DaoErrorNumericOverflow = 3349,
    DaoErrorDataTypeMismatch = 3464,
    DaoErrorEngine = 3146,
    DaoErrorObjectInvalid = 3420,
};

class CDaoException : public std::runtime_error
{
public:
    CDaoException(int errorCode, const QString &description);

    // A column the recordset asked for that its source or its table does not have.
    static CDaoException itemNotFound(const QString &column);
    // A stored value the column's field cannot hold.
    static CDaoException numericOverflow(const QString &column);
    // A recordset or cursor used after its database closed.
    static CDaoException objectInvalid();

    int errorCode() const { return m_errorCode; }
    const QString &description() const { return m_description; }

private:
    int m_errorCode;
    QString m_description;
};
