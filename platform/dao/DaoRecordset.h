#pragma once

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoField.h"
#include "platform/dao/DaoName.h"
#include "platform/dao/DaoRows.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <span>
#include <utility>
#include <vector>

class CDaoFieldExchange;
class DaoStatement;
struct sqlite3_stmt;

// A recordset over a table, a saved query (a view) or a SELECT of the program's, on an
// open database. Members of derived classes are bound to columns by name in
// DoFieldExchange. Opening reads every row of the result at once (the program's
// results are small), so moves go both ways and a row stays readable while the
// statement is long gone.
class CDaoRecordset
{
public:
    enum OpenType { dbOpenTable = 1, dbOpenDynaset = 2, dbOpenSnapshot = 4 };
    static constexpr int AFX_DAO_USE_DEFAULT_TYPE = -1;

    explicit CDaoRecordset(CDaoDatabase *database = nullptr);
    virtual ~CDaoRecordset();
    CDaoRecordset(const CDaoRecordset &) = delete;
    CDaoRecordset &operator=(const CDaoRecordset &) = delete;

    virtual void DoFieldExchange(CDaoFieldExchange *pFX);

    // Both opens throw CDaoException when the source is missing or a bound column is absent.
    // Runs `sql`, a SELECT of the program's, binding the exchange's parameters to its
    // :Name placeholders. The result cannot be written.
    void Open(int openType, const QString &sql);
    // Reads the table or saved query `source`. The exchange's parameters filter the
    // source's columns of their names, the form a saved query with parameters takes in
    // these files.
    void Open(int openType, DaoName source);
    // Closing the database, or opening another file on it, closes the recordset too: it
    // no longer reads nor writes.
    void Close();
    bool IsOpen() const { return m_open && m_pDatabase && m_pDatabase->Connection() == m_connection; }

    // The result's columns, in the order the source gives them.
    int GetFieldCount() const { return IsOpen() ? int(m_columns.size()) : 0; }
    QString GetFieldName(int index) const { return IsOpen() ? m_columns.value(index) : QString(); }
    // The current row's value of the column at `index`; null when there is none.
    QVariant GetFieldValue(int index) const;

    bool IsEOF() const { return !IsOpen() || m_position >= m_rows.count(); }
    bool IsBOF() const { return !IsOpen() || m_position < 0 || m_rows.count() == 0; }
    int GetRecordCount() const { return IsOpen() ? m_rows.count() : 0; }
    void MoveFirst() { moveTo(0); }
    void MoveNext() { moveTo(m_position + 1); }
    void MovePrev() { moveTo(m_position - 1); }
    void MoveLast() { moveTo(m_rows.count() - 1); }

    // Writing works on a table, or on a saved query whose file lets rows be added to it.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate() { m_editMode = noEditInProgress; }

    CDaoDatabase *m_pDatabase;
    // When above 0, an open reads no more rows than this: a reader of outside input
    // sets it so that a file with rows far beyond what it can hold is not read whole.
    int m_nMaxRows = 0;
    int m_nFields = 0;
    int m_nDefaultType = dbOpenDynaset;

    // Called by the field exchange; not for the classes' own use. Column names compare
    // without regard to case, as the engine compares them.
    void addParameter(DaoName name, const QVariant &value);
    // The column's position in the result; throws when the result has none of the name.
    int bindColumn(DaoName name) const;
    // Fills the member from the current row's column of the name; a column the result
    // lacks, or no current row, gives the member its empty value.
    void loadField(DaoName name, DaoFieldRef field) const
    {
        m_rows.load(m_position, columnIndex(name), field, name, m_pDatabase->TextLimit());
    }
    // Keeps the member to be written by the Update under way; it is read there.
    void storeField(DaoName name, DaoFieldRef field) { storeColumn(bindColumn(name), field); }

protected:
    // loadField for every one of `fields`, by the positions bindColumn gave them.
    void loadColumns(std::span<const DaoBoundField> fields) const
    {
        m_rows.loadRow(m_position, fields, m_pDatabase->TextLimit());
    }
    // storeField for the column at the position bindColumn gave, which a class that
    // keeps the positions of its columns passes without their names.
    void storeColumn(int column, DaoFieldRef field)
    {
        const std::size_t position = m_stored.size();
        m_storingUpdateColumns = m_storingUpdateColumns && position < m_updateColumns.size()
                                 && m_updateColumns[position] == column;
        m_stored.emplace_back(column, field);
    }

    // A test on a column of the source. Its values are bound to the statement, never
    // written into its text.
    struct Condition
    {
        enum Test { Equals, NonZero, In };
        DaoName column;
        Test test;
        QVariantList values;
    };

    // Reads the rows of `source` that pass every condition (and the parameters' filters),
    // in the order of the column `orderBy` when one is given.
    void openSource(int openType, DaoName source, std::vector<Condition> conditions, DaoName orderBy);

private:
    enum EditMode { noEditInProgress, dbEditInProgress, dbEditAdd };

    int columnIndex(DaoName name) const;
    // The INSERT or UPDATE text of the last Update, kept for the next one that writes
    // the same columns: a table is filled row by row with the one statement the
    // connection keeps prepared for the text.
    const QByteArray &updateSql();
    void forgetUpdateSql();
    void moveTo(int position);
    void runExchange(int operation);
    void startOpen(int openType);
    void readRows(DaoStatement &statement);
    void bindRows();

    bool m_open = false;
    // The database's connection the rows were read on.
    quint64 m_connection = 0;
    QStringList m_columns;
    CDaoRows m_rows;
    std::vector<qint64> m_rowIds;
    int m_position = -1;
    DaoName m_sourceName;
    bool m_sourceIsTable = false;
    EditMode m_editMode = noEditInProgress;
    std::vector<std::pair<DaoName, QVariant>> m_parameters;
    // The members for AddNew/Edit, by their column of the result.
    std::vector<std::pair<int, DaoFieldRef>> m_stored;
    // Names are constants of the program's code, so a name's text is found again by its
    // address: the columns of a row are looked up once per open, not once per row.
    mutable std::vector<std::pair<const char *, int>> m_knownColumns;
    mutable std::size_t m_nextKnownColumn = 0;
    QByteArray m_updateSql;
    EditMode m_updateMode = noEditInProgress;
    std::vector<int> m_updateColumns;
    // Whether the members stored so far are those of m_updateColumns, in its order.
    bool m_storingUpdateColumns = false;
};
