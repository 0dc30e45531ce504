/*
 * Builds the new layout file beside the old one and swaps it in by name. Create makes and locks an
 * empty copy and fills it from the template; the caller then works on it through TemporaryPath,
 * and Commit gives it the old file's attributes, moves the old companions away, renames and cleans
 * up. The descriptor, device and inode kept from openCopy identify the file made, so its name can
 * be checked before a rename or an unlink.
 */
#include "virevevo/document/LayoutFileReplacement.h"

#include "virevevo/document/LayoutFileAttributes.h"
#include "virevevo/document/LayoutFileCopies.h"
#include "virevevo/document/ReplacedFileCompanions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name other saves' clean-up takes between its making and its lock is made anew.
constexpr int kCopyAttempts = 100;

// The file a link names is replaced, not the link. The folder is named without links
// too, as the copy beside the file is opened by the engine without following any.
QString replacedPath(const QString &target)
{
    const QFileInfo info(target);
    // exists() follows the link, so a link to nothing falls through and is treated as a plain name
    // in its folder.
    if (info.isSymLink() && info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

bool isWriteProtected(const QByteArray &name, const struct stat &status)
{
    // The access check uses the effective user, whose rights the later writes depend on, not the
    // real one.
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
           || ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0;
}

bool namesFile(const QByteArray &path, dev_t device, ino_t inode)
{
    // lstat does not follow links, so a link put at this name fails the test even when it leads to
    // the right file.
    struct stat named = {};
    return ::lstat(path.constData(), &named) == 0 && named.st_dev == device && named.st_ino == inode;
}

bool writeAll(int descriptor, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A write may take only part: if 4096 of 10000 bytes go out first, the next call starts at
        // 4096 with 5904 left.
        const ssize_t written = ::write(descriptor, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

LayoutFileReplacement::Target LayoutFileReplacement::Inspect(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::lstat(name.constData(), &status) != 0)
        return Target::Replaceable;
    // stat refills `status`, so the checks below judge the file the link leads to.
    if (S_ISLNK(status.st_mode) && ::stat(name.constData(), &status) != 0)
        return Target::LinkToNothing;
    if (!S_ISREG(status.st_mode))
        return Target::NotAFile;
    if (isWriteProtected(name, status))
        return Target::ReadOnly;
    return status.st_nlink > 1 ? Target::SeveralNames : Target::Replaceable;
}

LayoutFileReplacement::LayoutFileReplacement(const QString &target, StepHook hook)
    : m_target(replacedPath(target))
    , m_shownTarget(target)
    , m_hook(std::move(hook))
{
}

LayoutFileReplacement::~LayoutFileReplacement()
{
    // Closed at its rename: a copy still held was not put in place.
    if (m_copy < 0)
        return;
    // The name is removed only while it is still this copy, as it could by now belong to someone
    // else's file. The lock is held until after that.
    if (stillNamesCopy())
        ::unlink(QFile::encodeName(m_copyPath).constData());
    ::close(m_copy);
}

bool LayoutFileReplacement::Create(const QString &templatePath)
{
    // The template is opened first, so a missing one leaves no copy behind; ErrorString then stays
    // empty.
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    if (!openCopy())
        return false;
    step(Step::Opened);
    if (!writeAll(m_copy, source.readAll()))
        return failedWithSystemError();
    // The database engine opens the copy by its name next, and refuses a link there.
    step(Step::Created);
    return true;
}

bool LayoutFileReplacement::openCopy()
{
    for (int attempt = 0; attempt < kCopyAttempts; ++attempt) {
        m_copyPath = LayoutFileCopies::NewName(m_target);
        const QByteArray name = QFile::encodeName(m_copyPath);
        const int copy = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (copy < 0) {
            // Only a taken name is worth another try; any other error would meet the next name
            // too.
            if (errno == EEXIST)
                continue;
            return failedWithSystemError();
        }
        struct stat made = {};
        // Between open and flock a clean-up may have removed or locked the file. The name is
        // compared after locking, and on a mismatch the loop starts again with a new name.
        if (::fstat(copy, &made) == 0 && ::flock(copy, LOCK_EX | LOCK_NB) == 0
            && namesFile(name, made.st_dev, made.st_ino)) {
            m_copy = copy;
            m_copyDevice = made.st_dev;
            m_copyInode = made.st_ino;
            return true;
        }
        ::close(copy);
    }
    // Failed locks and closes may have left another errno, so the message is given a definite one.
    errno = EEXIST;
    return failedWithSystemError();
}

bool LayoutFileReplacement::Commit()
{
    step(Step::Written);
    // Done before the rename, so the file never stands under the target's name without them.
    CarryOverFileAttributes(m_target, m_copy, m_copyPath);
    step(Step::Renaming);
    if (!stillNamesCopy())
        return failed(QStringLiteral("Cannot write '%1': its new copy was replaced by another file while it was written.")
                          .arg(m_shownTarget));
    ReplacedFileCompanions companions(m_target, m_copyPath);
    if (!companions.SetAside())
        return failedWithSystemError();
    if (std::rename(QFile::encodeName(m_copyPath).constData(), QFile::encodeName(m_target).constData()) != 0) {
        // The message is built first because the renames in PutBack may change errno.
        const bool reported = failedWithSystemError();
        companions.PutBack();
        return reported;
    }
    companions.Remove();
    // The lock ends with the descriptor: only now may another run's clean-up look at it.
    ::close(std::exchange(m_copy, -1));
    LayoutFileCopies::RemoveLeftovers(m_target);
    return true;
}

bool LayoutFileReplacement::stillNamesCopy() const
{
    return namesFile(QFile::encodeName(m_copyPath), m_copyDevice, m_copyInode);
}

bool LayoutFileReplacement::failed(const QString &reason)
{
    m_error = reason;
    return false;
}

bool LayoutFileReplacement::failedWithSystemError()
{
    // Reads errno, so it has to be called before anything else that could change it.
    return failed(QStringLiteral("Cannot write '%1': %2.").arg(m_shownTarget, qt_error_string(errno)));
}

void LayoutFileReplacement::step(Step reached) const
{
    if (m_hook)
        m_hook(reached, m_copyPath);
}
