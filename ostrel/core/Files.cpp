/*
 * Small wrappers over Qt's file calls that report success as 1 and failure as 0, apart from folder
 * creation, which reports nothing, and the listings, which return a count. Removal builds on the
 * attribute call to make a file writable first, and the shorter listing call forwards to the
 * longer one.
 */
#include "ostrel/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

int ZqFileOpen(QFile *file, const QString *name, QIODevice::OpenMode flags)
{
    if (!file || !name)
        return 0;
    file->setFileName(*name);
    return file->open(flags) ? 1 : 0;
}

int ZqRenameFile(const QString &from, const QString &to)
{
    return QFile::rename(from, to) ? 1 : 0;
}

int ZqSetFileAttribFlag(const QString &path, unsigned char attributes)
{
    if (!QFileInfo::exists(path))
        return 0;
    QFileDevice::Permissions permissions = QFile::permissions(path);
    // Read-only takes the write permission from everyone, but clearing it gives it back to the
    // owner alone, so setting and then clearing does not bring back a group's write permission.
    if (attributes & FILE_ATTRIBUTE_READONLY)
        permissions &= ~(QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup
                         | QFileDevice::WriteOther);
    else
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    return QFile::setPermissions(path, permissions) ? 1 : 0;
}

int ZqRemoveFile(const QString &path)
{
    // A link goes, whatever it points at keeps its permissions.
    if (!QFileInfo(path).isSymLink() && !ZqSetFileAttribFlag(path, 0))
        return 0;
    return QFile::remove(path) ? 1 : 0;
}

void ZqCreateFolder(const QString &path)
{
    const QStringList pieces = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString prefix = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    QDir root;
    for (const QString &piece : pieces) {
        prefix += piece;
        // The result is ignored because leading folders usually exist already. "/a/b" tries "/a"
        // and then "/a/b"; a caller that must know has to check the folder afterwards.
        root.mkdir(prefix);
        prefix += QLatin1Char('/');
    }
}

int ZqGetAllFilesFromDir2(const QString &folder, const QString &extension, QStringList *out, int withFolder)
{
    if (!out)
        return 0;
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // "txt" and ".txt" both become "*.txt".
    const QString pattern = QLatin1Char('*') + (extension.startsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."))
                            + extension;
    const QStringList names = QDir(base).entryList(
        {pattern}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names)
        out->append(withFolder ? base + name : name);
    // Names are appended, so the count includes what the list held before: 2 old entries and 3
    // matches return 5.
    return static_cast<int>(out->size());
}

int ZqGetAllFilesFromDir(const QString &folder, const QString &extension, QStringList *out)
{
    return ZqGetAllFilesFromDir2(folder, extension, out, 0);
}
