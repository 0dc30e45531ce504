#pragma once

#include "platform/dao/DaoName.h"

#include <QString>
#include <QUtf8StringView>
#include <QVariant>

struct sqlite3_stmt;

// What the database layer's readers and writers share over SQLite's own interface.

// The statement's current value of `column` as a variant: an integer as a 64-bit one,
// a text as a string, a blob as bytes, null as an invalid variant.
QVariant DaoColumnValue(sqlite3_stmt *statement, int column);
// Binds `value` to the placeholder at `index`, at the type the variant holds.
void DaoBindValue(sqlite3_stmt *statement, int index, const QVariant &value);
// Whether a result column named `column` is the one named `name`, with or without
// regard to case.
bool DaoSameName(const QString &column, QUtf8StringView name, Qt::CaseSensitivity cs);
// The name as an identifier of a statement, in double quotes.
QString DaoQuoted(const QString &identifier);
QString DaoQuoted(DaoName identifier);
