#include "restivo/Folders.h"

#include <QDir>
#include <QFileInfo>

bool FolderExists(const QString &path)
{
    const QString folder = path.trimmed();
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

bool CreateFolder(const QString &path)
{
    return FolderExists(path) || QDir().mkdir(path.trimmed());
}
