#pragma once

#include "platform/dao/DaoName.h"
#include "platform/dao/DaoStatement.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>

class CDaoDatabase;

// Reads the rows of a table or saved query one at a time, each value at the type its
// reader asks for. Nothing of a row is kept once the cursor moves on, so a loader that
// turns every row of a wide table into records of its own pays for the reading only,
// where a recordset first holds a variant for every cell of the result. Values convert
// as a recordset's variants do: a text read as a number, a number read as text.
class CDaoRowCursor
{
public:
    // Every row of `source`, or the rows whose `column` holds `value`, bound as a value.
    // Throws CDaoException when the source is missing.
    CDaoRowCursor(const CDaoDatabase &database, DaoName source);
    CDaoRowCursor(const CDaoDatabase &database, DaoName source, DaoName column, const QVariant &value);
    CDaoRowCursor(const CDaoRowCursor &) = delete;
    CDaoRowCursor &operator=(const CDaoRowCursor &) = delete;

    // Moves to the next row, the first at the first call; false after the last. Throws
    // CDaoException when the engine fails on the way, or when the database was closed
    // (or opened again) since the cursor was made.
    bool Next();

    int ColumnCount() const { return m_columnCount; }
    QString ColumnName(int column) const;
    // The name as the engine holds it, valid while the cursor lasts.
    QByteArrayView ColumnNameUtf8(int column) const;
    // The position of the column named exactly `name`, letter case included; -1 when none.
    int ColumnIndex(const QString &name) const;
    // The column's type as the source's definition writes it (UTF-8); empty when it
    // declares none.
    QByteArray DeclaredType(int column) const;

    // The current row's value of `column`; a column outside the result reads as null.
    qint64 Integer(int column) const;
    QString Text(int column) const;

private:
    DaoStatement m_statement;
    int m_columnCount = 0;
};
