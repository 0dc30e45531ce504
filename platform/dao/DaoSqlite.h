#pragma once

#include "platform/dao/DaoName.h"

#include <QString>
#include <QUtf8StringView>
#include <QVariant>

struct sqlite3_stmt;

// What the database layer's readers and writers share over SQLite's own interface.

// Binds `value` to the placeholder at `index`, at the type the variant holds (yes/no as
// -1/0, as every path of the layer writes it).
void DaoBindValue(sqlite3_stmt *statement, int index, const QVariant &value);
// Whether a result column named `column` is the one named `name`, with or without
// regard to case.
bool DaoSameName(const QString &column, QUtf8StringView name, Qt::CaseSensitivity cs);
// The name as an identifier of a statement, in double quotes.
QString DaoQuoted(const QString &identifier);
QString DaoQuoted(DaoName identifier);
