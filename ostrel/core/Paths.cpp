/*
 * Takes paths apart as plain text and finds the program's own folders. The name, base, extension
 * and folder calls share split(), which never looks at the disk. The work folder is built from the
 * user's cache folder and the program's base name, and is handed out only after ownPrivateFolder()
 * has accepted it. An empty string means that no folder could be had.
 */
#include "ostrel/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/Registry.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QChar kSlash = QLatin1Char('/');

// The path split as the C run-time's splitter splits it: folder (with its slash), base
// name and extension (from the name's last dot).
struct PathParts
{
    QString folder;
    QString base;
    QString extension;
};

PathParts split(const QString &path)
{
    PathParts parts;
    const qsizetype slash = path.lastIndexOf(kSlash);
    // Without a slash the index is -1, so the folder is empty and the name is the whole path.
    // "/w/a.tar.gz" gives "/w/", "a.tar" and ".gz".
    parts.folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    parts.base = dot < 0 ? name : name.left(dot);
    parts.extension = dot < 0 ? QString() : name.mid(dot);
    return parts;
}

// The folder exists as the user's own private folder, or was made so.
bool ownPrivateFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    // An existing entry passes mkdir() with EEXIST, so it is examined here. lstat() does not
    // follow links, so a link in the folder's place is refused, as is a folder of another user.
    if (lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return false;
    // The mask picks the group and other bits: 0755 leaves 055 and is set to 0700, while 0700
    // leaves 0 and needs no change.
    return (status.st_mode & 077) == 0 || chmod(name.constData(), 0700) == 0;
}

} // namespace

QString ZqGetFileName(const QString &path)
{
    const PathParts parts = split(path);
    return parts.base + parts.extension;
}

QString ZqGetFileNameWithoutExt(const QString &path)
{
    return split(path).base;
}

QString ZqGetFileExt(const QString &path)
{
    return split(path).extension;
}

QString ZqGetPath(const QString &path, int addSlash)
{
    // split() keeps the slash on the folder, so an addSlash of 0 does not take it away.
    QString folder = split(path).folder;
    if (addSlash && !folder.endsWith(kSlash))
        folder += kSlash;
    return folder;
}

QString ZqGetModuleFile()
{
    // Known also before an application object exists.
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QString ZqGetModulePath()
{
    return ZqGetPath(ZqGetModuleFile(), 0);
}

QString ZqGetShortFile(const QString &path)
{
    return path;
}

QString ZqAppendBackslashToPath(const QString &path)
{
    return path.endsWith(kSlash) ? path : path + kSlash;
}

QString ZqRemoveTrailingChar(const QString &text, QChar c)
{
    // Takes off one character at most: "a//" becomes "a/", and "/" becomes empty.
    return text.endsWith(c) ? text.chopped(1) : text;
}

QString ZqRemoveBackslashFromPath(const QString &path)
{
    return ZqRemoveTrailingChar(path, kSlash);
}

QString ZqGetDllPath(const QString &keyPath)
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, keyPath);
    const QString value = key.isOpen() ? key.stringValue(QString()).value_or(QString()) : QString();
    if (value.isEmpty())
        return {};
    const QString full = QFileInfo(value).absoluteFilePath();
    const qsizetype slash = full.lastIndexOf(kSlash);
    // "/opt/x/lib.so" gives "/opt/x/". A file directly under the root has its slash at 0 and gives
    // an empty string.
    return slash > 0 ? full.left(slash + 1) : QString();
}

QString ZqGetAppTempPath()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString folder = cache + kSlash + split(ZqGetModuleFile()).base + QStringLiteral("Wk");
    return ownPrivateFolder(folder) ? folder : QString();
}
