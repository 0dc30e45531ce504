#include "virevevo/document/LayoutFileReplacement.h"

#include "virevevo/document/ReplacedFileCompanions.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a copy is called: hidden, beside the layout, after it, so that a user who finds
// one left behind sees whose it is.
const QString kCopyInfix = QStringLiteral(".saving-");
constexpr int kCopyRandomLength = 6;

QString copyPrefix(const QFileInfo &target)
{
    return QLatin1Char('.') + target.fileName() + kCopyInfix;
}

// A new layout is readable by everyone and written by its owner, like other documents.
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;

} // namespace

LayoutFileReplacement::LayoutFileReplacement(const QString &target)
    : m_target(target)
    , m_temporary(QFileInfo(target).absolutePath() + QLatin1Char('/') + copyPrefix(QFileInfo(target))
                  + QString(kCopyRandomLength, QLatin1Char('X')))
{
}

bool LayoutFileReplacement::IsWriteProtected(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return false;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
           || ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0;
}

bool LayoutFileReplacement::Create(const QString &templatePath)
{
    QFile source(templatePath);
    if (!m_temporary.open() || !source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    const bool written = m_temporary.write(bytes) == bytes.size() && m_temporary.flush();
    // Closed for the database engine to open; the name stays reserved until removed.
    m_temporary.close();
    return written;
}

bool LayoutFileReplacement::Commit()
{
    TakeOverOldFileAttributes();
    ReplacedFileCompanions companions(m_target, TemporaryPath());
    if (!companions.SetAside())
        return false;
    if (std::rename(QFile::encodeName(TemporaryPath()).constData(), QFile::encodeName(m_target).constData()) != 0) {
        companions.PutBack();
        return false;
    }
    companions.Remove();
    m_temporary.setAutoRemove(false);
    RemoveLeftovers();
    return true;
}

void LayoutFileReplacement::TakeOverOldFileAttributes() const
{
    const QByteArray copy = QFile::encodeName(TemporaryPath());
    struct stat old = {};
    if (::stat(QFile::encodeName(m_target).constData(), &old) != 0) {
        (void)::chmod(copy.constData(), kNewFileMode);
        return;
    }
    // Owner and group before the mode: a change of owner may clear bits of the mode. A user
    // who may not give the copy its owner may still give it its group. Where the group is
    // not the old one, the rights the old group had are not handed to the saver's group.
    mode_t mode = old.st_mode & kPermissionBits;
    if (::chown(copy.constData(), old.st_uid, old.st_gid) != 0 && ::chown(copy.constData(), uid_t(-1), old.st_gid) != 0)
        mode &= ~mode_t(S_IRWXG);
    (void)::chmod(copy.constData(), mode);
}

void LayoutFileReplacement::RemoveLeftovers() const
{
    const QFileInfo target(m_target);
    const QRegularExpression ownCopy(QLatin1Char('^') + QRegularExpression::escape(copyPrefix(target))
                                     + QStringLiteral("[A-Za-z0-9]{%1}$").arg(kCopyRandomLength));
    QDir folder = target.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (ownCopy.match(name).hasMatch())
            folder.remove(name);
    }
}
