#pragma once

class CDaoDatabase;
class CDaoRecordset;

// What a query works on: the open database and the recordset standing on the
// current row. Neither is owned here.
class CDbObj
{
public:
    explicit CDbObj(CDaoDatabase *database = nullptr, CDaoRecordset *recordset = nullptr);

    CDaoDatabase *GetDb() const { return m_pDb; }
    void SetDb(CDaoDatabase *database) { m_pDb = database; }
    CDaoRecordset *GetRecset() const { return m_pRecset; }
    void SetRecset(CDaoRecordset *recordset) { m_pRecset = recordset; }
    int GetLastError() const { return m_nLastError; }
    void SetLastError(int error) { m_nLastError = error; }

private:
    CDaoDatabase *m_pDb;
    CDaoRecordset *m_pRecset;
    int m_nLastError = 0;
};
