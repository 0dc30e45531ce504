#pragma once

// What the SQLite baselines share: binding a row of values to a statement and reading
// everything a statement gives.
#include "platform/painting/LogFont.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <span>

// Binds a text as UTF-8, copied so that the temporary may go.
inline void bindText(sqlite3_stmt *stmt, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Binds the values from parameter 1 on: texts, blobs and, for anything else, integers.
inline void bindValues(sqlite3_stmt *stmt, std::span<const QVariant> values)
{
    int index = 1;
    for (const QVariant &value : values) {
        if (value.typeId() == QMetaType::QString) {
            bindText(stmt, index++, value.toString());
        } else if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            sqlite3_bind_blob(stmt, index++, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(stmt, index++, value.toLongLong());
        }
    }
}

// Runs the statement to its end, reading every column of every row it gives.
inline void readAll(sqlite3_stmt *stmt)
{
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
    }
}

// A database opened for reading only, as the program opens the device database.
inline sqlite3 *openReadOnly(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    return db;
}

// Writes one font row of a layout file: the text line, the area and the font's fields.
inline void writeFontRow(sqlite3_stmt *font, int line, int area, const LOGFONT &f)
{
    const int fields[] = {line, area, f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight,
                          f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision,
                          f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily};
    int column = 1;
    for (const int field : fields)
        sqlite3_bind_int(font, column++, field);
    bindText(font, column, f.lfFaceName);
    sqlite3_step(font);
    sqlite3_reset(font);
}
