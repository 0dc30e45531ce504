#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sqlite3.h>

// Reaches database files straight through the engine, as an oracle independent of the
// layer under test.

// The first column of the first row of `sql` in the database `name` opened with `flags`,
// or -1 when there is none.
inline qint64 scalarOpenedAs(const QByteArray &name, int flags, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    sqlite3_stmt *stmt = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// The first column of the first row of `sql`, or -1 when there is none.
inline qint64 scalar(const QString &path, const char *sql)
{
    return scalarOpenedAs(path.toUtf8(), SQLITE_OPEN_READONLY, sql);
}

// The first column of every row of `sql`, as text.
inline QStringList column(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    QStringList values;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return values;
}

// Runs `sql` on the file, creating it when it does not exist.
inline void execute(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Every row `sql` gives, its columns joined by '|' (NULL as "NULL").
inline QStringList queryRows(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    QStringList rows;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList columns;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                columns << (value ? QString::fromUtf8(value) : QStringLiteral("NULL"));
            }
            rows << columns.join(QLatin1Char('|'));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Every row of `table` in the order the file holds them.
inline QStringList tableRows(const QString &path, const QString &table)
{
    return queryRows(path, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
}
