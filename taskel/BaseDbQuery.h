#pragma once

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoRecordset.h"
#include "taskel/DbObj.h"
#include "taskel/RecordList.h"

#include <QString>

#include <memory>

// Base of the query holders. A holder's request runs one query and hands each row
// to a row operation of the same holder, which turns it into a record of the list.
// Database errors reach the caller as CDaoException.
class CBaseDbQuery
{
public:
    virtual ~CBaseDbQuery();

    template <class Holder>
    using Request = int (Holder::*)(CDbObj *, CRecordList *);

    // Makes `recordset` (built over the database of `db`, with its parameter) the
    // current recordset and runs `request`. The recordset is gone afterwards; callers
    // judge the outcome by whether the list grew.
    template <class Holder>
    int DoQuery(CDbObj *db, std::unique_ptr<CDaoRecordset> recordset, Request<Holder> request,
                CRecordList *list)
    {
        if (!db || !recordset || !list)
            return 0;
        struct Restore
        {
            CDbObj *db;
            CDaoRecordset *previous;
            ~Restore() { db->SetRecset(previous); }
        } restore{db, db->GetRecset()};
        db->SetRecset(recordset.get());
        return (static_cast<Holder *>(this)->*request)(db, list);
    }

    int GetLastError() const { return m_nLastError; }

protected:
    // Runs the saved query `name` when the database has one or there is no `sql`, else
    // `sql`, walking the rows in query order and calling `onRecord` on each while it
    // answers 1. Answers the last row operation's result, 0 when there was no row.
    template <class Holder>
    int GetQueriedRecords(CDbObj *db, DaoName name, CRecordList *list, Request<Holder> onRecord,
                          const QString *sql)
    {
        CDaoRecordset &rs = *db->GetRecset();
        openQuery(*db->GetDb(), rs, name, sql);
        int result = 0;
        while (!rs.IsEOF()) {
            result = (static_cast<Holder *>(this)->*onRecord)(db, list);
            if (result != 1)
                break;
            rs.MoveNext();
        }
        rs.Close();
        return result;
    }

    int m_nLastError = 0;

private:
    static void openQuery(const CDaoDatabase &db, CDaoRecordset &rs, DaoName name, const QString *sql);
};
