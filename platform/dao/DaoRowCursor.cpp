#include "platform/dao/DaoRowCursor.h"

#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoSqlite.h"

#include <sqlite3.h>

#include <cstring>

CDaoRowCursor::CDaoRowCursor(const CDaoDatabase &database, DaoName source)
    : m_database(database)
{
    Prepare(QStringLiteral("SELECT * FROM ") + DaoQuoted(source));
}

CDaoRowCursor::CDaoRowCursor(const CDaoDatabase &database, DaoName source, DaoName column, const QVariant &value)
    : m_database(database)
{
    Prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(DaoQuoted(source), DaoQuoted(column)));
    DaoBindValue(m_statement, 1, value);
}

void CDaoRowCursor::Prepare(const QString &sql)
{
    m_statement = m_database.AcquireStatement(sql);
    m_connection = m_database.Connection();
    m_columnCount = sqlite3_column_count(m_statement);
}

CDaoRowCursor::~CDaoRowCursor()
{
    m_database.ReleaseStatement(m_statement);
}

bool CDaoRowCursor::Next()
{
    // The engine would start the statement again after its last row.
    if (m_done)
        return false;
    // The statement was prepared on a connection the database has closed since.
    if (m_database.Connection() != m_connection)
        throw CDaoException::objectInvalid();
    const int rc = sqlite3_step(m_statement);
    m_onRow = rc == SQLITE_ROW;
    m_done = !m_onRow;
    if (m_done && rc != SQLITE_DONE)
        m_database.throwEngineError(QString());
    return m_onRow;
}

QString CDaoRowCursor::ColumnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

QByteArrayView CDaoRowCursor::ColumnNameUtf8(int column) const
{
    return QByteArrayView(sqlite3_column_name(m_statement, column));
}

int CDaoRowCursor::ColumnIndex(const QString &name) const
{
    const QByteArray wanted = name.toUtf8();
    for (int column = 0; column < m_columnCount; ++column) {
        if (std::strcmp(sqlite3_column_name(m_statement, column), wanted.constData()) == 0)
            return column;
    }
    return -1;
}

QByteArray CDaoRowCursor::DeclaredType(int column) const
{
    return QByteArray(sqlite3_column_decltype(m_statement, column));
}

qint64 CDaoRowCursor::Integer(int column) const
{
    if (!HasValue(column))
        return 0;
    // The value is read before the cursor moves, on the connection's one thread.
    return DaoCellInteger(DaoCellOf(sqlite3_column_value(m_statement, column)));
}

QString CDaoRowCursor::Text(int column) const
{
    if (!HasValue(column))
        return QString();
    return DaoCellText(DaoCellOf(sqlite3_column_value(m_statement, column)));
}
