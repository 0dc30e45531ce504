/*
 * Runs one SQLite statement borrowed from the database's store of prepared ones. The constructor
 * acquires it by its UTF-8 text and the destructor hands it back under that same text; in between
 * the holder binds values, then calls Run, or Next until it gives false. Both go through step,
 * which compares the connection number noted at construction with the database's present one
 * before it touches the statement.
 */
#include "platform/dao/DaoStatement.h"

#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

#include <sqlite3.h>

#include <utility>

DaoStatement::DaoStatement(const CDaoDatabase &database, const QString &sql)
    : DaoStatement(database, sql.toUtf8())
{
}

// Members are initialised in the order the class declares them, so m_text must stay declared ahead
// of m_statement, which is acquired by it.
DaoStatement::DaoStatement(const CDaoDatabase &database, QByteArray utf8)
    : m_database(database)
    , m_text(std::move(utf8))
    , m_statement(database.AcquireStatement(m_text))
    , m_connection(database.Connection())
{
}

DaoStatement::~DaoStatement()
{
    m_database.ReleaseStatement(m_statement, m_text);
}

void DaoStatement::Bind(int index, const DaoCell &cell)
{
    DaoBindCell(m_statement, index, cell);
}

void DaoStatement::Bind(int index, const QVariant &value)
{
    DaoBindCell(m_statement, index, DaoCellFromVariant(value));
}

int DaoStatement::ParameterIndex(const char *name) const
{
    return sqlite3_bind_parameter_index(m_statement, name);
}

int DaoStatement::step()
{
    // The statement was prepared on a connection the database has closed since.
    if (m_database.Connection() != m_connection)
        throw CDaoException::objectInvalid();
    return sqlite3_step(m_statement);
}

void DaoStatement::Run()
{
    if (step() != SQLITE_DONE)
        m_database.throwEngineError(QString());
}

bool DaoStatement::Next()
{
    if (m_done)
        return false;
    const int rc = step();
    m_onRow = rc == SQLITE_ROW;
    m_done = !m_onRow;
    // m_done is already set when this throws, so a later Next gives false instead of stepping a
    // failed statement again.
    if (m_done && rc != SQLITE_DONE)
        m_database.throwEngineError(QString());
    return m_onRow;
}

int DaoStatement::ColumnCount() const
{
    return sqlite3_column_count(m_statement);
}

DaoCell DaoStatement::Cell(int column) const
{
    if (!m_onRow || column < 0 || column >= ColumnCount())
        return DaoCell();
    // The value is read before the statement moves, on the connection's one thread.
    return DaoCellOf(sqlite3_column_value(m_statement, column));
}
