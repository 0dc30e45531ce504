#pragma once

#include "ostrel/OstrelExport.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

class QFile;

// The one attribute a file keeps here: read-only, the owner's write permission.
constexpr unsigned char FILE_ATTRIBUTE_READONLY = 0x01;

// Opens `file` under `name`; 0 when there is no file object or the open fails.
OSTREL_EXPORT int ZqFileOpen(QFile *file, const QString *name, QIODevice::OpenMode flags);
// Fails (0) when `to` exists already.
OSTREL_EXPORT int ZqRenameFile(const QString &from, const QString &to);
// Sets or clears the read-only attribute; 0 when the file's permissions cannot be changed.
OSTREL_EXPORT int ZqSetFileAttribFlag(const QString &path, unsigned char attributes);
// Clears the read-only attribute (not through a link) and removes the file.
OSTREL_EXPORT int ZqRemoveFile(const QString &path);
// Makes every folder along the path; failures are ignored.
OSTREL_EXPORT void ZqCreateFolder(const QString &path);
// Appends the names in `folder` ending in `extension` ("txt" and ".txt" alike, folders
// too, sorted by name, with the folder in front when withFolder is set) and returns the
// list's size afterwards.
OSTREL_EXPORT int ZqGetAllFilesFromDir2(const QString &folder, const QString &extension, QStringList *out,
                                        int withFolder);
OSTREL_EXPORT int ZqGetAllFilesFromDir(const QString &folder, const QString &extension, QStringList *out);
