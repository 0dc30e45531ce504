#pragma once

#include "platform/files/HeldPath.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class DaoPrivateCopy;
struct sqlite3;
struct sqlite3_stmt;

// A database file of the program (device database, layout file, template). The
// files keep their historical names but hold SQLite; anything else is refused.
// Files arrive from outside (layouts are e-mailed), so every connection runs in
// SQLite's defensive mode, trusts nothing in the schema and loads no extensions. A file
// opened read-only is neither written nor given company: one left in the middle of a
// change by another program, or in write-ahead-log mode, is read from a private copy.
//
// A file's path is walked once, by descriptors (HeldPath), and the connection holds the
// folder it reached for its whole life: the engine opens the file, its journal and its log
// through that folder, never by the path, so no folder swapped on the way later can
// redirect it. A link another user made on the way is refused.
class CDaoDatabase
{
public:
    CDaoDatabase();
    ~CDaoDatabase();
    CDaoDatabase(const CDaoDatabase &) = delete;
    CDaoDatabase &operator=(const CDaoDatabase &) = delete;

    // Throws CDaoException when the file is missing or is not a SQLite database.
    // `exclusive` and `connect` are accepted for the callers' sake and not used.
    void Open(const QString &path, bool exclusive = false, bool readOnly = false,
              const QString &connect = QString());
    // Opens the file read-only for one task, to be closed after it. Every statement
    // runs in one read transaction until then: they share one lock of the file and one
    // view of it, which no other connection can change meanwhile, so the table names
    // are read once, here. Execute ends the transaction.
    void OpenToRead(const QString &path);
    // Opens the file a walk reached, through the folder it holds: nothing on the way is
    // walked again, and a symbolic link put in its name's place is refused.
    void OpenHeld(const HeldPath &file, bool readOnly = false);
    // Opens a copy of the file at `path` in memory, for writing: nothing is written into
    // the file nor beside it, and no other program or user can reach the copy. Serialize
    // gives the copy's bytes.
    void OpenInMemory(const QString &path);
    QByteArray Serialize() const;
    // Ends the use of every statement taken from the connection, and so of every
    // recordset and cursor open on it: none of them reads or writes the file once the
    // database has let go of it, nor the next file it opens.
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    bool CanUpdate() const { return IsOpen() && !m_readOnly; }
    QString GetName() const { return m_path; }

    void Execute(const QString &sql);

    // Real tables only; the engine's own tables are left out.
    QStringList GetTableNames() const;
    // Saved queries are views. Names compare without regard to case.
    bool HasQuery(const QString &name) const;
    bool HasTable(const QString &name) const;

    void BeginTrans();
    void CommitTrans();
    void Rollback();

    sqlite3 *handle() const { return m_db; }
    // Changes at every close: a holder of a statement, or of rows, of the connection
    // they came from compares it before each use.
    quint64 Connection() const { return m_connection; }

    // The longest text a column of this file holds; longer texts are cut to it when
    // they are read and when they are written. 0 (the default) leaves texts whole.
    void SetTextLimit(int characters) { m_textLimit = characters; }
    int TextLimit() const { return m_textLimit; }

    // While a statement runs, calls `callback` with `context` every `instructions` steps
    // of the engine; an answer other than 0 stops the statement with an error. 0
    // instructions call nothing.
    void SetProgressHandler(int instructions, int (*callback)(void *), void *context);

    // Throws the engine's current error as a CDaoException.
    [[noreturn]] void throwEngineError(const QString &context) const;

private:
    friend class DaoStatement;
    // The layer's readers run the same few statements over and over (a saved query is
    // parsed afresh each time it is prepared), so the connection keeps each text's
    // statement prepared between uses. Acquire hands out the kept one when it is idle,
    // else a new one; Release resets it, so that it holds no transaction or lock of the
    // file while it waits, or finalises it when it is not the kept one. Both take the
    // text as UTF-8, converted once by its holder. Throws CDaoException when the text
    // does not prepare.
    sqlite3_stmt *AcquireStatement(const QByteArray &sql) const;
    void ReleaseStatement(sqlite3_stmt *statement, const QByteArray &sql) const;

    void openFile(const QString &path, bool readOnly, bool oneTransaction);
    void openHeld(HeldPath file, bool readOnly, bool oneTransaction);
    void openHeldFile(bool oneTransaction);
    // Every connection opens its files by the layer's own file system (DaoEngineFileSystem);
    // `file` as the system names it: bytes, whatever text they make.
    void connectTo(const QByteArray &file, int extraFlags = 0);
    void openConnection(const QByteArray &file, int extraFlags);
    // Finalises a statement given back after its connection closed; the last one of a
    // closed connection ends it, and lets go of the folder it held.
    void finalizeOutstanding(sqlite3_stmt *statement) const;
    void connectToPrivateCopy();
    // False with the engine's error on the connection.
    bool readSchema(bool oneTransaction);
    void run(const QString &sql);
    void finalizeIdleStatements() const;
    QStringList schemaNames(const char *type) const;
    // Whether the file starts as a database of the engine does, read through the
    // engine's own handle of it.
    bool hasEngineHeader() const;
    bool inLogMode() const;
    // Why the engine's last error on a connection that writes, one that could not open or
    // write a file, came about where a journal, log or index lies beside the file that
    // this process may not write (DaoCompanionNotWritable); else empty. The engine tells
    // only that it could not open a file, or that the database is read-only.
    QString companionInTheWay() const;
    bool readHeader(char *bytes, int size) const;

    sqlite3 *m_db = nullptr;
    quint64 m_connection = 0;
    QString m_path;
    // The folder of the file open, held while the connection lasts.
    HeldPath m_held;
    // Connections closed while statements of theirs were still held, which the engine
    // ends at their last statement's end: until then they still name files through the
    // folder they held.
    struct ClosedConnection
    {
        sqlite3 *connection;
        HeldPath held;
    };
    mutable std::vector<ClosedConnection> m_closedWithStatementsOut;
    // What a read-only connection reads in place of the file, while it is open.
    std::unique_ptr<DaoPrivateCopy> m_privateCopy;
    bool m_readOnly = false;
    int m_textLimit = 0;
    // The table names OpenToRead read, while its transaction lasts.
    std::optional<QStringList> m_tableNames;
    // The saved queries' names, read at the first question after the connection or the
    // layer's own statements last changed.
    mutable std::optional<QStringList> m_queryNames;
    struct KeptStatement
    {
        sqlite3_stmt *statement = nullptr;
        bool inUse = false;
    };
    // By their UTF-8 text, which the engine gives back for a statement it prepared.
    mutable QHash<QByteArray, KeptStatement> m_statements;
};
