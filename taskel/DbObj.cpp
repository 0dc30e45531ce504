/*
 * Stores the two pointers as given; null is allowed for both.
 */
#include "taskel/DbObj.h"

CDbObj::CDbObj(CDaoDatabase *database, CDaoRecordset *recordset)
    : m_pDb(database)
    , m_pRecset(recordset)
{
}
