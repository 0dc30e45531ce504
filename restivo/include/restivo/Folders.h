#pragma once

#include <QString>

// The download folder's routines.

// Whether the path, without leading and trailing blanks, names an existing folder. An
// empty path does not.
bool FolderExists(const QString &path);

// Makes the folder unless it exists; one level only: its parent must exist.
bool CreateFolder(const QString &path);
