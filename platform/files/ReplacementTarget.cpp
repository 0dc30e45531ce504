/*
 * Walks a path name by name: `walked` holds the part already found free of links, `pending` the
 * names still to go. A link puts the names of its target at the front of `pending`, so links met
 * inside links pass the same checks as those in the path itself. The walk stops early at a missing
 * name or a link it may not follow; what it otherwise arrives at is judged by the way the name is
 * taken.
 */
#include "platform/files/ReplacementTarget.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <climits>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Target = FileReplacement::Target;

// As the kernel's own limit of links on one path.
constexpr int kMostLinks = 40;

QStringList namesOf(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // The root is the empty string, so "/a/b" gives "/a", and both "/a" and the root itself give
    // "".
    return slash <= 0 ? QString() : path.left(slash);
}

bool ownerOf(const QString &folder, uid_t *owner)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(folder.isEmpty() ? QStringLiteral("/") : folder).constData(), &status) != 0)
        return false;
    *owner = status.st_uid;
    return true;
}

QString readLink(const QString &link)
{
    QByteArray bytes(PATH_MAX, '\0');
    // readlink ends its bytes with no null, so only the length it returns marks where the target
    // stops.
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), bytes.data(), std::size_t(bytes.size()));
    return QFile::decodeName(length < 0 ? QByteArray() : bytes.left(length));
}

bool isWriteProtected(const QByteArray &name, const struct stat &status)
{
    // The mode is looked at first because the administrator passes the access check even on a file
    // of mode 0444.
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
           || ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0;
}

Target verdictOnFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::lstat(name.constData(), &status) != 0)
        return Target::Replaceable;
    if (!S_ISREG(status.st_mode))
        return Target::NotAFile;
    if (isWriteProtected(name, status))
        return Target::ReadOnly;
    return status.st_nlink > 1 ? Target::SeveralNames : Target::Replaceable;
}

} // namespace

ReplacementTarget ResolveReplacementTarget(const QString &path, FileReplacement::NameTaken taken)
{
    QStringList pending = namesOf(QFileInfo(path).absoluteFilePath());
    // The walked part, without links; empty for the root.
    QString walked;
    int links = 0;
    // Whether the path's last name is reached through a link.
    bool finalFromLink = false;
    while (!pending.isEmpty()) {
        const QString name = pending.takeFirst();
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            // `walked` has no links, so dropping its last name gives the real parent: a link to
            // "../c" met in "/a/b" leads to "/a/c".
            walked = parentOf(walked);
            continue;
        }
        const QString candidate = walked + QLatin1Char('/') + name;
        struct stat status = {};
        if (::lstat(QFile::encodeName(candidate).constData(), &status) != 0) {
            // A missing folder fails at the making of the new file, with its reason.
            if (!pending.isEmpty())
                return {Target::Replaceable, path};
            return {finalFromLink ? Target::LinkToNothing : Target::Replaceable, candidate};
        }
        if (!S_ISLNK(status.st_mode)) {
            walked = candidate;
            continue;
        }
        if (pending.isEmpty() && taken == FileReplacement::NameTaken::AsItIs)
            return {Target::Replaceable, candidate};
        uid_t folderOwner = 0;
        if (!ownerOf(walked, &folderOwner))
            return {Target::NotAFile, path};
        if (status.st_uid != ::geteuid() && status.st_uid != folderOwner)
            return {Target::LinkByAnotherUser, path};
        // Forty links are followed and the next one ends the walk, so links that lead in a circle
        // end it too.
        if (++links > kMostLinks)
            return {Target::LinkToNothing, path};
        const QString target = readLink(candidate);
        // A relative target goes on from the folder holding the link, since `walked` was not moved
        // onto the link.
        if (target.startsWith(QLatin1Char('/')))
            walked.clear();
        // The path's last name is the link's: so is the last name of where it leads.
        finalFromLink = finalFromLink || pending.isEmpty();
        pending = namesOf(target) + pending;
    }
    if (taken == FileReplacement::NameTaken::AsItIs)
        return {QFileInfo(walked).isDir() ? Target::NotAFile : Target::Replaceable, walked};
    return {verdictOnFile(walked), walked};
}
