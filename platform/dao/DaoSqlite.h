#pragma once

#include "platform/dao/DaoName.h"

#include <QString>
#include <QUtf8StringView>

// What the database layer's readers and writers share over SQLite's own interface.

// Whether a result column named `column` is the one named `name`, with or without
// regard to case.
bool DaoSameName(const QString &column, QUtf8StringView name, Qt::CaseSensitivity cs);
// The name as an identifier of a statement, in double quotes.
QString DaoQuoted(const QString &identifier);
QString DaoQuoted(DaoName identifier);
