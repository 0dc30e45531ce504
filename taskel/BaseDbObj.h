#pragma once

#include "taskel/DbObj.h"

#include <QString>

#include <memory>

class CDaoDatabase;

// One database file the program queries again and again. Constructing opens
// nothing; each query readies the database with Init or InitDb, which open it on
// first use and answer the open database after that.
class CBaseDbObj
{
public:
    explicit CBaseDbObj(const QString &path);
    ~CBaseDbObj();
    CBaseDbObj(const CBaseDbObj &) = delete;
    CBaseDbObj &operator=(const CBaseDbObj &) = delete;

    // Opens the file read-only. Null on failure, with the reason in
    // GetLastError/GetLastErrorMessage.
    CDaoDatabase *Init(int reserved = 0);
    // Opens the file with the given access; the program passes (0, 0, 1, "") to read.
    CDaoDatabase *InitDb(int reserved, int exclusive, int readOnly, const char *connect);
    void DeInit();

    CDbObj *GetDbObj() { return &m_dbObj; }
    const QString &GetDbPath() const { return m_strPath; }
    bool IsDbOpen() const { return m_bOpen; }
    int GetLastError() const { return m_nLastError; }
    const QString &GetLastErrorMessage() const { return m_strLastError; }

private:
    std::unique_ptr<CDaoDatabase> m_database;
    CDbObj m_dbObj;
    QString m_strPath;
    QString m_strLastError;
    int m_nLastError = 0;
    bool m_bOpen = false;
    bool m_bReadOnly = true;
};
