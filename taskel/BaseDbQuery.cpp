#include "taskel/BaseDbQuery.h"

CBaseDbQuery::~CBaseDbQuery() = default;

void CBaseDbQuery::openQuery(const CDaoDatabase &db, CDaoRecordset &rs, DaoName name, const QString *sql)
{
    // A saved query wins over the text: the texts are older and may select fewer
    // columns than the query the file carries.
    if (!sql || (!name.isEmpty() && db.HasQuery(name.toString())))
        rs.Open(CDaoRecordset::dbOpenDynaset, name);
    else
        rs.Open(CDaoRecordset::dbOpenDynaset, *sql);
}
