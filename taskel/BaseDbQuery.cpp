#include "taskel/BaseDbQuery.h"

CBaseDbQuery::~CBaseDbQuery() = default;

QString CBaseDbQuery::sourceOf(const CDaoDatabase &db, const QString &name, const QString *sql)
{
    // A saved query wins over the text: the texts are older and may select fewer
    // columns than the query the file carries.
    if (!name.isEmpty() && (!sql || db.HasQuery(name)))
        return QLatin1Char('[') + name + QLatin1Char(']');
    return sql ? *sql : QString();
}
