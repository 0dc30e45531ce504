#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

class CDaoDatabase;
class CDaoFieldExchange;

// A recordset over a table, a saved query (a view) or an SQL text of an open
// database. Members of derived classes are bound to columns by name in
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

    virtual QString GetDefaultDBName() const;
    virtual QString GetDefaultSQL() const;
    virtual void DoFieldExchange(CDaoFieldExchange *pFX);

    // `sql` is a table or saved-query name, bracketed or not, or a SELECT text with
    // :Name parameters. Parameters of a saved query filter its column of the same
    // name, the form a saved query with parameters takes in these files.
    // Throws CDaoException when the source is missing or a bound column is absent.
    void Open(int openType = AFX_DAO_USE_DEFAULT_TYPE, const QString &sql = QString());
    void Close();
    bool IsOpen() const { return m_open; }

    // The result's columns, in the order the source gives them.
    int GetFieldCount() const { return int(m_columns.size()); }
    QString GetFieldName(int index) const { return m_columns.value(index); }

    bool IsEOF() const { return !m_open || m_position >= int(m_rows.size()); }
    bool IsBOF() const { return !m_open || m_position < 0 || m_rows.empty(); }
    int GetRecordCount() const { return int(m_rows.size()); }
    void MoveFirst() { moveTo(0); }
    void MoveNext() { moveTo(m_position + 1); }
    void MovePrev() { moveTo(m_position - 1); }
    void MoveLast() { moveTo(int(m_rows.size()) - 1); }

    // Writing works on a table, or on a saved query whose file lets rows be added to it.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate() { m_editMode = noEditInProgress; }

    CDaoDatabase *m_pDatabase;
    int m_nFields = 0;
    int m_nParams = 0;
    int m_nDefaultType = dbOpenDynaset;

    // Called by the field exchange; not for the classes' own use.
    void addParameter(const QString &name, const QVariant &value);
    void bindColumn(const QString &name) const;
    QVariant currentValue(const QString &name) const;
    void storeValue(const QString &name, const QVariant &value);

private:
    enum EditMode { noEditInProgress, dbEditInProgress, dbEditAdd };

    int columnIndex(const QString &name) const;
    void moveTo(int position);
    void runExchange(int operation);
    QString sourceStatement(const QString &sql);

    bool m_open = false;
    QStringList m_columns;
    std::vector<std::vector<QVariant>> m_rows;
    std::vector<qint64> m_rowIds;
    int m_position = -1;
    QString m_sourceName;
    bool m_sourceIsTable = false;
    EditMode m_editMode = noEditInProgress;
    std::vector<std::pair<QString, QVariant>> m_parameters;
    std::vector<std::pair<QString, QVariant>> m_stored;
};
