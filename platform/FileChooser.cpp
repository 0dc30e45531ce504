/*
 * Walks up a remembered path to a folder that exists, and answers folder requests as cancelled by
 * default.
 */
#include "platform/FileChooser.h"

#include <QDir>
#include <QFileInfo>

QString NearestExistingFolder(const QString &folder)
{
    if (folder.isEmpty())
        return folder; // the dialog's own default
    QFileInfo info(folder);
    while (!info.isDir()) {
        const QString parent = info.absolutePath();
        // A root is its own parent; without this test the climb would never end.
        if (parent == info.absoluteFilePath())
            return QDir::homePath();
        info = QFileInfo(parent);
    }
    return info.absoluteFilePath();
}

QString IFileChooser::chooseFolder(const QString &, const QString &)
{
    return {};
}
