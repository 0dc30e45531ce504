#pragma once

#include "ostrel/OstrelExport.h"

#include <QString>

// Text values under HKEY_LOCAL_MACHINE, in the program's settings store. Values hold at
// most 259 characters: a longer one is not written, and one read back longer counts as
// unreadable.

OSTREL_EXPORT void ZqWriteRegistryString(const QString &key, const QString &valueName, const QString &value);
// The value, or `defaultValue` when the key or the value cannot be read.
OSTREL_EXPORT QString ZqReadRegistryString(const QString &key, const QString &valueName,
                                           const QString &defaultValue);
OSTREL_EXPORT int ZqDeleteRegistryEntry(const QString &key, const QString &valueName);
