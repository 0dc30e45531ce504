#pragma once

#include "ostrel/OstrelExport.h"

#include <QString>

// Path and file names. The separator is "/" where the functions' names say backslash;
// there are no drive parts. An empty argument gives an empty result.

OSTREL_EXPORT QString ZqGetFileName(const QString &path);
OSTREL_EXPORT QString ZqGetFileNameWithoutExt(const QString &path);
// The extension with its dot, taken from the file name only.
OSTREL_EXPORT QString ZqGetFileExt(const QString &path);
// The folder part, ending with "/" when there is one; with addSlash set, a "/" is added
// when the result does not end with one (so a bare name gives "/").
OSTREL_EXPORT QString ZqGetPath(const QString &path, int addSlash);
OSTREL_EXPORT QString ZqGetModuleFile();
OSTREL_EXPORT QString ZqGetModulePath();
// The system has no short names: the path unchanged.
OSTREL_EXPORT QString ZqGetShortFile(const QString &path);
OSTREL_EXPORT QString ZqAppendBackslashToPath(const QString &path);
OSTREL_EXPORT QString ZqRemoveTrailingChar(const QString &text, QChar c);
OSTREL_EXPORT QString ZqRemoveBackslashFromPath(const QString &path);
// The folder, with its "/", of the file named by the default value of a key under
// HKEY_LOCAL_MACHINE; empty when the key or the value is missing.
OSTREL_EXPORT QString ZqGetDllPath(const QString &keyPath);
// The program's work folder: its name plus "Wk" in the user's cache folder, private to
// the user (mode 0700) and created when missing. Empty when it cannot be had (a file or
// a link of that name, or a folder of another user).
OSTREL_EXPORT QString ZqGetAppTempPath();
