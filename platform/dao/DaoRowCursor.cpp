/*
 * Steps through a source with one prepared statement, which the constructors build from quoted
 * names. Next must have returned true before Integer or Text is called, since they convert the
 * cell of the row the statement stands on. The column names and types come from the statement
 * itself and need no row.
 */
#include "platform/dao/DaoRowCursor.h"

#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoSqlite.h"

#include <sqlite3.h>

#include <cstring>

CDaoRowCursor::CDaoRowCursor(const CDaoDatabase &database, DaoName source)
    : m_statement(database, QStringLiteral("SELECT * FROM ") + DaoQuoted(source))
    , m_columnCount(m_statement.ColumnCount())
{
}

CDaoRowCursor::CDaoRowCursor(const CDaoDatabase &database, DaoName source, DaoName column, const QVariant &value)
    : m_statement(database, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(DaoQuoted(source), DaoQuoted(column)))
    , m_columnCount(m_statement.ColumnCount())
{
    // The value is bound once, ahead of the first Next, and holds for the whole run.
    m_statement.Bind(1, value);
}

bool CDaoRowCursor::Next()
{
    return m_statement.Next();
}

QString CDaoRowCursor::ColumnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement.handle(), column));
}

QByteArrayView CDaoRowCursor::ColumnNameUtf8(int column) const
{
    return QByteArrayView(sqlite3_column_name(m_statement.handle(), column));
}

int CDaoRowCursor::ColumnIndex(const QString &name) const
{
    const QByteArray wanted = name.toUtf8();
    for (int column = 0; column < m_columnCount; ++column) {
        // This compares bytes, so "Code" does not find "code", unlike a recordset's lookup.
        if (std::strcmp(sqlite3_column_name(m_statement.handle(), column), wanted.constData()) == 0)
            return column;
    }
    return -1;
}

QByteArray CDaoRowCursor::DeclaredType(int column) const
{
    // SQLite gives a null pointer for a column without a declared type, such as an expression in a
    // view, and QByteArray turns it into an empty array.
    return QByteArray(sqlite3_column_decltype(m_statement.handle(), column));
}

qint64 CDaoRowCursor::Integer(int column) const
{
    return DaoCellInteger(m_statement.Cell(column));
}

QString CDaoRowCursor::Text(int column) const
{
    return DaoCellText(m_statement.Cell(column));
}
