#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class CDaoDatabase;
struct DaoCell;
struct sqlite3_stmt;

// One statement of an open database, held for one scope. The connection keeps each
// text's statement prepared between holders (CDaoDatabase); the holder takes it from
// there and gives it back, reset, when it ends. The statement belongs to the connection
// it was prepared on: once the database has closed, or opened another file, it neither
// reads nor writes.
class DaoStatement
{
public:
    // Throws CDaoException when the database is not open or the text does not prepare.
    DaoStatement(const CDaoDatabase &database, const QString &sql);
    // The text as UTF-8, for a holder that runs the same text again and again.
    DaoStatement(const CDaoDatabase &database, QByteArray utf8);
    ~DaoStatement();
    DaoStatement(const DaoStatement &) = delete;
    DaoStatement &operator=(const DaoStatement &) = delete;

    // Binds the value to the placeholder at `index`, from 1 on, at the value's own kind.
    void Bind(int index, const DaoCell &cell);
    // The variant as a cell (DaoCellFromVariant), which refuses a type the files do not store.
    void Bind(int index, const QVariant &value);
    // The position of the placeholder written `name` (":Name"); 0 when the text has none.
    int ParameterIndex(const char *name) const;

    // Runs a statement that gives no rows. Throws CDaoException when the engine fails, or
    // when the database was closed (or opened again) since the statement was taken.
    void Run();
    // Moves to the next row, the first at the first call; false after the last, and for
    // good: the engine would start the statement again. Throws as Run does.
    bool Next();

    int ColumnCount() const;
    // The current row's value of the column; a column outside the result, or no current
    // row, reads as null.
    DaoCell Cell(int column) const;

    // For the layer's own readers of names and rows.
    sqlite3_stmt *handle() const { return m_statement; }

private:
    int step();

    const CDaoDatabase &m_database;
    QByteArray m_text;
    sqlite3_stmt *m_statement = nullptr;
    quint64 m_connection = 0;
    bool m_onRow = false;
    bool m_done = false;
};
