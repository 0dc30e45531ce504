/*
 * Reads a whole result into memory and writes edits back one row at a time. An open runs
 * startOpen, then builds and binds its statement, then readRows copies the rows and bindRows moves
 * to the first one. The derived class's DoFieldExchange is run at each stage with another
 * operation: BindParam before the statement is built, BindField once the columns are known, Fixup
 * on each move onto a row, and Store inside Update. Column positions count from 0 in m_columns and
 * m_rows alike, without the rowid that a table's SELECT puts in front.
 */
#include "platform/dao/DaoRecordset.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoFieldExchange.h"
#include "platform/dao/DaoSqlite.h"
#include "platform/dao/DaoStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace {

// A count of 3 gives "?,?,?". A count of 0 gives an empty text, and SQLite takes the resulting "IN
// ()" as a test that no row passes.
QString placeholders(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(QLatin1Char(','));
}

[[noreturn]] void throwNotUpdatable()
{
    throw CDaoException(DaoErrorNotUpdatable, QStringLiteral("Cannot update. Database or object is read-only."));
}

} // namespace

CDaoRecordset::CDaoRecordset(CDaoDatabase *database)
    : m_pDatabase(database)
{
}

CDaoRecordset::~CDaoRecordset() = default;

void CDaoRecordset::DoFieldExchange(CDaoFieldExchange *)
{
}

void CDaoRecordset::runExchange(int operation)
{
    // Each exchange names its columns from the top again, so the lookup in columnIndex must start
    // over with it to hit at the first try.
    m_nextKnownColumn = 0;
    CDaoFieldExchange fx(static_cast<CDaoFieldExchange::Operation>(operation), this);
    DoFieldExchange(&fx);
}

void CDaoRecordset::startOpen(int openType)
{
    // Closing comes before the checks, so an open that fails leaves the recordset closed and not
    // showing the rows of the earlier one.
    Close();
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        throw CDaoException(DaoErrorEngine, QStringLiteral("The recordset has no open database."));
    if (openType != AFX_DAO_USE_DEFAULT_TYPE)
        m_nDefaultType = openType;
    // Close leaves the parameters alone and addParameter only appends, so without this a second
    // open would also bind those of the first.
    m_parameters.clear();
    runExchange(CDaoFieldExchange::BindParam);
}

void CDaoRecordset::Open(int openType, const QString &sql)
{
    startOpen(openType);
    // The empty source name makes AddNew refuse, and the false flag makes Edit refuse and tells
    // readRows that there is no rowid column to skip.
    m_sourceName = DaoName();
    m_sourceIsTable = false;
    DaoStatement statement(*m_pDatabase, sql);
    for (const auto &[name, value] : m_parameters) {
        const QByteArray placeholder = QByteArray(":") + name.c_str();
        const int index = statement.ParameterIndex(placeholder.constData());
        // SQLite numbers placeholders from 1. A parameter whose name gets no positive index is
        // passed over without an error.
        if (index > 0)
            statement.Bind(index, value);
    }
    readRows(statement);
}

void CDaoRecordset::Open(int openType, DaoName source)
{
    openSource(openType, source, {}, DaoName());
}

void CDaoRecordset::openSource(int openType, DaoName source, std::vector<Condition> conditions, DaoName orderBy)
{
    startOpen(openType);
    if (source.isEmpty())
        throw CDaoException(DaoErrorEngine, QStringLiteral("The recordset has no table or query to read."));
    // The parameters join the caller's conditions as further equality tests, so a row must pass
    // both.
    for (const auto &[name, value] : m_parameters)
        conditions.push_back({name, Condition::Equals, {value}});

    m_sourceName = source;
    // The rowid is asked for on a table only. Update finds the row to change by it, which is why
    // Edit needs a table.
    m_sourceIsTable = m_pDatabase->HasTable(source.toString());
    QString sql = QStringLiteral("SELECT %1* FROM %2")
                      .arg(m_sourceIsTable ? QStringLiteral("rowid, ") : QString(), DaoQuoted(source));
    QStringList tests;
    QVariantList values;
    // Equals on A and In on B with two values give "A" = ? AND "B" IN (?,?), with three values in
    // that order. NonZero has no placeholder, so such a condition must carry no values, or the
    // later ones would bind one place too far.
    for (const Condition &condition : conditions) {
        const QString column = DaoQuoted(condition.column);
        switch (condition.test) {
        case Condition::Equals: tests << column + QStringLiteral(" = ?"); break;
        case Condition::NonZero: tests << column + QStringLiteral(" <> 0"); break;
        case Condition::In:
            tests << column + QStringLiteral(" IN (%1)").arg(placeholders(condition.values.size()));
            break;
        }
        values += condition.values;
    }
    if (!tests.isEmpty())
        sql += QStringLiteral(" WHERE ") + tests.join(QStringLiteral(" AND "));
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + DaoQuoted(orderBy);

    DaoStatement statement(*m_pDatabase, sql);
    for (int i = 0; i < values.size(); ++i)
        statement.Bind(i + 1, values.at(i));
    readRows(statement);
}

void CDaoRecordset::readRows(DaoStatement &statement)
{
    const int firstColumn = m_sourceIsTable ? 1 : 0;
    const int columnCount = statement.ColumnCount();
    for (int c = firstColumn; c < columnCount; ++c)
        m_columns << QString::fromUtf8(sqlite3_column_name(statement.handle(), c));

    m_rows.reset(columnCount - firstColumn);
    // The limit is tested before the step: with a limit of 5, the sixth row is never asked for.
    while ((m_nMaxRows <= 0 || m_rows.count() < m_nMaxRows) && statement.Next()) {
        m_rows.append(statement.handle(), firstColumn);
        // One id is kept per row, so m_rowIds and m_rows share their row numbers.
        if (m_sourceIsTable)
            m_rowIds.push_back(sqlite3_column_int64(statement.handle(), 0));
    }
    bindRows();
}

void CDaoRecordset::bindRows()
{
    // The open state and the connection are set before the exchange runs, because moveTo throws
    // unless IsOpen holds.
    m_open = true;
    m_connection = m_pDatabase->Connection();
    try {
        runExchange(CDaoFieldExchange::BindField);
        // On an empty result this stands at 0, which is also the row count: IsEOF and IsBOF are
        // both true and no member is loaded.
        moveTo(0);
    } catch (...) {
        Close();
        throw;
    }
}

void CDaoRecordset::Close()
{
    forgetUpdateSql();
    // The known positions belong to the old result. Kept over a new open, they would send a name
    // to the wrong column.
    m_knownColumns.clear();
    m_open = false;
    m_columns.clear();
    m_rows.reset(0);
    m_rowIds.clear();
    m_position = -1;
    m_editMode = noEditInProgress;
}

void CDaoRecordset::moveTo(int position)
{
    if (!IsOpen())
        throw CDaoException(DaoErrorNoCurrentRecord, QStringLiteral("No current record."));
    // The range runs from -1, before the first row, to the count, past the last. With 3 rows,
    // MoveNext from row 2 gives 3, and a further one stays there. Off the rows no exchange runs,
    // so the members keep what they last held.
    m_position = std::clamp(position, -1, m_rows.count());
    if (m_position >= 0 && m_position < m_rows.count())
        runExchange(CDaoFieldExchange::Fixup);
}

int CDaoRecordset::columnIndex(DaoName name) const
{
    const char *text = name.c_str();
    // An exchange names the columns in the same order on every row.
    if (m_nextKnownColumn < m_knownColumns.size() && m_knownColumns[m_nextKnownColumn].first == text)
        return m_knownColumns[m_nextKnownColumn++].second;
    // A name asked for out of turn is searched among the known ones, and the lookup goes on from
    // the one after it.
    for (std::size_t i = 0; i < m_knownColumns.size(); ++i) {
        if (m_knownColumns[i].first == text) {
            m_nextKnownColumn = i + 1;
            return m_knownColumns[i].second;
        }
    }
    int found = -1;
    const QUtf8StringView wanted(text);
    // The program's names are ASCII: such a name can only be a column of as many letters,
    // and the others are passed over on their length alone.
    const bool ascii = std::all_of(wanted.begin(), wanted.end(), [](char c) { return uchar(c) < 0x80; });
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString &column = m_columns.at(i);
        if (ascii && column.size() != wanted.size())
            continue;
        if (DaoSameName(column, wanted, Qt::CaseInsensitive)) {
            found = i;
            break;
        }
    }
    // A missing column is kept too, as -1, so later rows do not compare all the column names again
    // for it.
    m_knownColumns.emplace_back(text, found);
    m_nextKnownColumn = m_knownColumns.size();
    return found;
}

QVariant CDaoRecordset::GetFieldValue(int index) const
{
    return IsOpen() ? m_rows.value(m_position, index) : QVariant();
}

void CDaoRecordset::addParameter(DaoName name, const QVariant &value)
{
    m_parameters.emplace_back(name, value);
}

int CDaoRecordset::bindColumn(DaoName name) const
{
    // The statement names the column as the source spells it, never as the caller did.
    const int column = columnIndex(name);
    if (column < 0)
        throw CDaoException::itemNotFound(name.toString());
    return column;
}

void CDaoRecordset::AddNew()
{
    if (!IsOpen())
        throw CDaoException::objectInvalid();
    // Adding needs neither a rowid nor a current row, so a saved query passes here while Edit
    // turns it down.
    if (m_sourceName.isEmpty() || !m_pDatabase->CanUpdate())
        throwNotUpdatable();
    m_editMode = dbEditAdd;
}

void CDaoRecordset::Edit()
{
    if (!IsOpen())
        throw CDaoException::objectInvalid();
    if (!m_sourceIsTable || !m_pDatabase->CanUpdate())
        throwNotUpdatable();
    if (IsEOF() || IsBOF())
        throw CDaoException(DaoErrorNoCurrentRecord, QStringLiteral("No current record."));
    m_editMode = dbEditInProgress;
}

void CDaoRecordset::Update()
{
    // The edit under way ended with the connection the rows were read on.
    if (m_editMode == noEditInProgress || !IsOpen())
        throw CDaoException(DaoErrorNotUpdatable, QStringLiteral("Update without AddNew or Edit."));
    m_stored.clear();
    // storeColumn can only turn this flag off, so it starts true just when a kept text exists for
    // the same kind of edit.
    m_storingUpdateColumns = !m_updateSql.isEmpty() && m_updateMode == m_editMode;
    runExchange(CDaoFieldExchange::Store);

    DaoStatement statement(*m_pDatabase, updateSql());
    const int textLimit = m_pDatabase->TextLimit();
    DaoBindFields(statement, m_stored, textLimit);
    // The rowid's placeholder follows those of the fields: with 3 members stored it is number 4.
    if (m_editMode == dbEditInProgress)
        statement.Bind(int(m_stored.size()) + 1, QVariant(m_rowIds[m_position]));
    // When this throws, the edit stays under way and the row in memory is unchanged.
    statement.Run();

    // Keep the current row as it now stands in the file.
    if (m_editMode == dbEditInProgress) {
        // An added row is not put into m_rows: the count and the position stay as they were until
        // the next open.
        for (const auto &[column, field] : m_stored)
            m_rows.set(m_position, column, DaoFieldCell(field, textLimit));
    }
    m_editMode = noEditInProgress;
}

const QByteArray &CDaoRecordset::updateSql()
{
    // The flag says only that the members stored match the kept columns so far. With columns 0, 1,
    // 2 kept and 0, 1 stored it is still true, and the sizes, 2 against 3, tell them apart.
    if (m_storingUpdateColumns && m_stored.size() == m_updateColumns.size())
        return m_updateSql;
    forgetUpdateSql();
    QStringList names;
    for (const auto &stored : m_stored) {
        names << DaoQuoted(m_columns.at(stored.first));
        m_updateColumns.push_back(stored.first);
    }
    QString sql;
    if (m_editMode == dbEditAdd) {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(DaoQuoted(m_sourceName), names.join(QLatin1Char(',')), placeholders(names.size()));
    } else {
        // The separator carries the test of each name but the last: A and B give "A" = ?, "B" = ?
        // before the WHERE.
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                  .arg(DaoQuoted(m_sourceName), names.join(QStringLiteral(" = ?, ")));
    }
    m_updateSql = sql.toUtf8();
    m_updateMode = m_editMode;
    return m_updateSql;
}

void CDaoRecordset::forgetUpdateSql()
{
    m_updateSql.clear();
    m_updateColumns.clear();
}
