#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Copies the first `size` bytes of the file open as `source` into the file open as
// `target`, which is made that long; the source's holes stay holes. A source cut short
// meanwhile gives what it still holds. False, with errno set, when the copy fails.
bool CopyFileData(int source, int target, off_t size);

// Copies the regular file at `source` into a new file `name` of the folder open as
// `folder`: empty, else why not. A pipe or a device would block the copy or never end it.
QString CopyFileInto(const QString &source, int folder, const QByteArray &name);
