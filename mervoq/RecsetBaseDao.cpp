#include "mervoq/RecsetBaseDao.h"

CRecset_BaseDao::CRecset_BaseDao(CDaoDatabase *database)
    : CDaoRecordset(database)
{
    m_nDefaultType = dbOpenDynaset;
}

void CRecset_BaseDao::Copy(const CRecset_BaseDao *)
{
}
