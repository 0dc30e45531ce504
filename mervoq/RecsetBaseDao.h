#pragma once

#include "platform/dao/DaoTableRecordset.h"

#include <QString>

#include <cstdint>

// Base of the query library's recordsets. Each class is used three ways: as the live
// recordset a query walks, as a detached record filled by Copy from it, and as a writer
// (AddNew, members, Update) on a layout file. Each describes itself by a column table
// in its .cpp file; which saved query or text a request reads is the query holder's.
class CRecset_BaseDao : public CDaoTableRecordset
{
public:
    // Takes the column values of `source`, a recordset of the same class; a record of
    // another class (or none) throws std::bad_cast.
    void Copy(const CRecset_BaseDao *source);

protected:
    CRecset_BaseDao(CDaoDatabase *database, const CDaoColumnTable &columns);
};
