#pragma once

#include "mervoq/ButtonRecordsets.h"
#include "mervoq/DeviceRecordsets.h"
#include "mervoq/LayoutRecordsets.h"
#include "mervoq/OrderInfoRecordset.h"
#include "mervoq/SavedAreaRecordsets.h"
#include "mervoq/VirevevoQueryHolder.h"
#include "platform/dao/DaoException.h"
#include "taskel/BaseDbObj.h"

#include "SqliteFile.h"
#include "TestEnvironment.h"

#include <functional>

using RecordsetFactory = std::function<std::unique_ptr<CDaoRecordset>(CDaoDatabase *)>;

// Runs one request the way the program does: a fresh holder, a live recordset of
// the request's class, the caller's list.
inline int runRequest(CBaseDbObj &file, const RecordsetFactory &makeRecordset,
                      CBaseDbQuery::Request<CVirevevoQueryHolder> request, CRecordList &list)
{
    CDaoDatabase *db = file.InitDb(0, 0, 1, "");
    EXPECT_NE(db, nullptr) << file.GetLastErrorMessage().toStdString();
    if (!db)
        return -1;
    CVirevevoQueryHolder holder;
    return holder.DoQuery(file.GetDbObj(), makeRecordset(db), request, &list);
}
