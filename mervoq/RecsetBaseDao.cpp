/*
 * Passes each record class's column table to the table recordset and copies column values between
 * records.
 */
#include "mervoq/RecsetBaseDao.h"

#include <typeinfo>

CRecset_BaseDao::CRecset_BaseDao(CDaoDatabase *database, const CDaoColumnTable &columns)
    : CDaoTableRecordset(database, columns)
{
}

void CRecset_BaseDao::Copy(const CRecset_BaseDao *source)
{
    // A failed dynamic_cast in the query holder arrives here as null.
    if (!source)
        throw std::bad_cast();
    CopyColumns(*source);
}
