#include "virevevo/document/LayoutFileCopies.h"

#include "virevevo/document/ReplacedFileCompanions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kCopyInfix = QStringLiteral(".saving-");
constexpr int kCopyRandomLength = 6;
const QString kCopyRandomCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

int longestName(const QString &folder)
{
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? int(longest) : 255;
}

// Cut by whole characters, so that a shortened name is still text. The copy's name leaves
// room for the names the replaced file's journal and log are set aside under.
QString copyPrefix(const QFileInfo &target)
{
    const int room = longestName(target.absolutePath()) - 1 - int(kCopyInfix.size()) - kCopyRandomLength
                     - ReplacedFileCompanions::AsideSuffixRoom();
    QString name = target.fileName();
    while (!name.isEmpty() && QFile::encodeName(name).size() > room)
        name.chop(name.back().isLowSurrogate() && name.size() > 1 ? 2 : 1);
    return QLatin1Char('.') + name + kCopyInfix;
}

// A regular file of this user (the administrator's copies may belong to anyone, once
// given the old file's owner) that no other name has replaced since `named` was read.
bool isRemovableCopy(int descriptor, const struct stat &named)
{
    struct stat opened = {};
    return ::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino && (opened.st_uid == ::geteuid() || ::geteuid() == 0);
}

void removeIfUnheld(const QByteArray &path)
{
    struct stat named = {};
    if (::lstat(path.constData(), &named) != 0 || !S_ISREG(named.st_mode))
        return;
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // Taken without waiting: a save that holds it is writing it now.
    if (isRemovableCopy(descriptor, named) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        struct stat stillNamed = {};
        if (::lstat(path.constData(), &stillNamed) == 0 && stillNamed.st_ino == named.st_ino
            && stillNamed.st_dev == named.st_dev)
            ::unlink(path.constData());
    }
    ::close(descriptor);
}

} // namespace

QString LayoutFileCopies::NewName(const QString &targetPath)
{
    const QFileInfo target(targetPath);
    QString name = target.absolutePath() + QLatin1Char('/') + copyPrefix(target);
    for (int i = 0; i < kCopyRandomLength; ++i)
        name += kCopyRandomCharacters.at(int(QRandomGenerator::system()->bounded(kCopyRandomCharacters.size())));
    return name;
}

void LayoutFileCopies::RemoveLeftovers(const QString &targetPath)
{
    const QFileInfo target(targetPath);
    const QRegularExpression ownCopy(QLatin1Char('^') + QRegularExpression::escape(copyPrefix(target))
                                     + QStringLiteral("[A-Za-z0-9]{%1}$").arg(kCopyRandomLength));
    const QDir folder = target.absoluteDir();
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (ownCopy.match(name).hasMatch())
            removeIfUnheld(QFile::encodeName(folder.filePath(name)));
    }
}
