#include "platform/dao/DaoRecordset.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoFieldExchange.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

QString quoted(const QString &identifier)
{
    QString text = identifier;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// "[Name]" or a bare word names a table or saved query; anything else is SQL text.
QString sourceName(const QString &sql)
{
    const QString text = sql.trimmed();
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))
        && text.indexOf(QLatin1Char(']')) == text.size() - 1)
        return text.mid(1, text.size() - 2);
    if (!text.isEmpty() && !text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('\n')))
        return text;
    return QString();
}

QVariant columnValue(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                                          sqlite3_column_bytes(stmt, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)),
                                   sqlite3_column_bytes(stmt, column)));
    default: return QVariant();
    }
}

void bindValue(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType: sqlite3_bind_null(stmt, index); break;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(stmt, index, value.toDouble()); break;
    case QMetaType::QString: {
        const QByteArray utf8 = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: sqlite3_bind_int64(stmt, index, value.toLongLong()); break;
    }
}

struct Statement
{
    Statement(const CDaoDatabase &db, const QString &sql) : db(db)
    {
        if (sqlite3_prepare_v2(db.handle(), sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            db.throwEngineError(QString());
    }
    ~Statement() { sqlite3_finalize(stmt); }

    void run()
    {
        if (sqlite3_step(stmt) != SQLITE_DONE)
            db.throwEngineError(QString());
    }

    const CDaoDatabase &db;
    sqlite3_stmt *stmt = nullptr;
};

} // namespace

CDaoRecordset::CDaoRecordset(CDaoDatabase *database)
    : m_pDatabase(database)
{
}

CDaoRecordset::~CDaoRecordset() = default;

QString CDaoRecordset::GetDefaultDBName() const
{
    return QString();
}

QString CDaoRecordset::GetDefaultSQL() const
{
    return QString();
}

void CDaoRecordset::DoFieldExchange(CDaoFieldExchange *)
{
}

void CDaoRecordset::runExchange(int operation)
{
    CDaoFieldExchange fx(static_cast<CDaoFieldExchange::Operation>(operation), this);
    DoFieldExchange(&fx);
}

QString CDaoRecordset::sourceStatement(const QString &sql)
{
    m_sourceName = sourceName(sql);
    m_sourceIsTable = false;
    if (m_sourceName.isEmpty())
        return sql;

    m_sourceIsTable = m_pDatabase->HasTable(m_sourceName);
    QString statement = QStringLiteral("SELECT %1* FROM %2")
                            .arg(m_sourceIsTable ? QStringLiteral("rowid, ") : QString(), quoted(m_sourceName));
    QStringList conditions;
    for (const auto &[name, value] : m_parameters)
        conditions << quoted(name) + QStringLiteral(" = :") + name;
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return statement;
}

void CDaoRecordset::Open(int openType, const QString &sql)
{
    Close();
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        throw CDaoException(DaoErrorEngine, QStringLiteral("The recordset has no open database."));
    if (openType != AFX_DAO_USE_DEFAULT_TYPE)
        m_nDefaultType = openType;

    m_parameters.clear();
    runExchange(CDaoFieldExchange::BindParam);

    Statement statement(*m_pDatabase, sourceStatement(sql.isEmpty() ? GetDefaultSQL() : sql));
    for (const auto &[name, value] : m_parameters) {
        const int index = sqlite3_bind_parameter_index(statement.stmt, (QLatin1Char(':') + name).toUtf8().constData());
        if (index > 0)
            bindValue(statement.stmt, index, value);
    }

    const int firstColumn = m_sourceIsTable ? 1 : 0;
    const int columnCount = sqlite3_column_count(statement.stmt);
    for (int c = firstColumn; c < columnCount; ++c)
        m_columns << QString::fromUtf8(sqlite3_column_name(statement.stmt, c));

    int rc;
    while ((rc = sqlite3_step(statement.stmt)) == SQLITE_ROW) {
        std::vector<QVariant> row;
        row.reserve(columnCount - firstColumn);
        for (int c = firstColumn; c < columnCount; ++c)
            row.push_back(columnValue(statement.stmt, c));
        m_rows.push_back(std::move(row));
        if (m_sourceIsTable)
            m_rowIds.push_back(sqlite3_column_int64(statement.stmt, 0));
    }
    if (rc != SQLITE_DONE)
        m_pDatabase->throwEngineError(QString());

    m_open = true;
    try {
        runExchange(CDaoFieldExchange::BindField);
        moveTo(0);
    } catch (...) {
        Close();
        throw;
    }
}

void CDaoRecordset::Close()
{
    m_open = false;
    m_columns.clear();
    m_rows.clear();
    m_rowIds.clear();
    m_position = -1;
    m_editMode = noEditInProgress;
}

void CDaoRecordset::moveTo(int position)
{
    if (!m_open)
        throw CDaoException(DaoErrorNoCurrentRecord, QStringLiteral("No current record."));
    m_position = std::clamp(position, -1, int(m_rows.size()));
    if (m_position >= 0 && m_position < int(m_rows.size()))
        runExchange(CDaoFieldExchange::Fixup);
}

int CDaoRecordset::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void CDaoRecordset::addParameter(const QString &name, const QVariant &value)
{
    m_parameters.emplace_back(name, value);
}

void CDaoRecordset::bindColumn(const QString &name) const
{
    if (columnIndex(name) < 0)
        throw CDaoException(DaoErrorItemNotFound,
                            QStringLiteral("Item not found in this collection (column '%1').").arg(name));
}

QVariant CDaoRecordset::currentValue(const QString &name) const
{
    const int column = columnIndex(name);
    if (column < 0 || IsEOF() || IsBOF())
        return QVariant();
    return m_rows[m_position][column];
}

void CDaoRecordset::storeValue(const QString &name, const QVariant &value)
{
    m_stored.emplace_back(m_columns.value(columnIndex(name), name), value);
}

void CDaoRecordset::AddNew()
{
    if (!m_open || m_sourceName.isEmpty() || !m_pDatabase->CanUpdate())
        throw CDaoException(DaoErrorNotUpdatable, QStringLiteral("Cannot update. Database or object is read-only."));
    m_editMode = dbEditAdd;
}

void CDaoRecordset::Edit()
{
    if (!m_open || !m_sourceIsTable || !m_pDatabase->CanUpdate())
        throw CDaoException(DaoErrorNotUpdatable, QStringLiteral("Cannot update. Database or object is read-only."));
    if (IsEOF() || IsBOF())
        throw CDaoException(DaoErrorNoCurrentRecord, QStringLiteral("No current record."));
    m_editMode = dbEditInProgress;
}

void CDaoRecordset::Update()
{
    if (m_editMode == noEditInProgress)
        throw CDaoException(DaoErrorNotUpdatable, QStringLiteral("Update without AddNew or Edit."));
    m_stored.clear();
    runExchange(CDaoFieldExchange::Store);

    QStringList names;
    for (const auto &[name, value] : m_stored)
        names << quoted(name);
    QString sql;
    if (m_editMode == dbEditAdd) {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(m_sourceName), names.join(QLatin1Char(',')),
                       QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    } else {
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                  .arg(quoted(m_sourceName), names.join(QStringLiteral(" = ?, ")));
    }
    Statement statement(*m_pDatabase, sql);
    int index = 1;
    for (const auto &[name, value] : m_stored)
        bindValue(statement.stmt, index++, value);
    if (m_editMode == dbEditInProgress)
        sqlite3_bind_int64(statement.stmt, index, m_rowIds[m_position]);
    statement.run();

    // Keep the current row as it now stands in the file.
    if (m_editMode == dbEditInProgress) {
        for (const auto &[name, value] : m_stored)
            m_rows[m_position][columnIndex(name)] = value;
    }
    m_editMode = noEditInProgress;
}
