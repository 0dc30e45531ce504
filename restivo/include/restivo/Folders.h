#pragma once

#include <QString>

#include <utility>

// The download folder's routines.

// Whether the path, without leading and trailing blanks, names an existing folder. An
// empty path does not.
bool FolderExists(const QString &path);

// Makes the folder unless it exists; one level only: its parent must exist.
bool CreateFolder(const QString &path);

// Whether anything stands at the path: a file, a folder or a link, even a broken one.
bool FileExists(const QString &path);

// A catalogue's download location split into the server's directory and the file name,
// at the last "/"; a text without "/" is both.
std::pair<QString, QString> SplitDownload(const QString &download);

// The space free to this user on the folder's file system, in KB; 0 when it cannot be
// read.
qint64 FreeSpaceKB(const QString &folder);

// The allocation unit of the folder's file system in bytes; 0 when it cannot be read.
qint64 ClusterSize(const QString &folder);

// The bytes a file of `size` bytes takes in whole clusters: 0 stays 0, a byte takes a
// cluster; a size too large to round stays the largest number there is.
qint64 RoundToClusters(qint64 size, qint64 cluster);
