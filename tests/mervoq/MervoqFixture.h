#pragma once

#include "mervoq/ButtonRecordsets.h"
#include "mervoq/DeviceRecordsets.h"
#include "mervoq/LayoutRecordsets.h"
#include "mervoq/OrderInfoRecordset.h"
#include "mervoq/SavedAreaRecordsets.h"
#include "mervoq/VirevevoQueryHolder.h"
#include "platform/dao/DaoException.h"
#include "taskel/BaseDbObj.h"

#include "TestEnvironment.h"

#include <sqlite3.h>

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

template <class R>
const R &recordAt(const CRecordList &list, size_t index)
{
    return dynamic_cast<const R &>(*list.at(index));
}

// Reads one number straight from a file, as an oracle independent of the layer under test.
inline qint64 scalar(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

inline void execute(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}
