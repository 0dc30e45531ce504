/*
 * Replaces a file by building the new one in a private folder beside it and renaming it into
 * place. The calls run Open, then Write or the device, then Commit; Open judges the path itself.
 * Judge keeps the walk in m_held, and the later steps take the folder's descriptor and the name
 * from there. A refusal or a failed system call leaves its reason in m_reason, and the destructor
 * clears what was not committed.
 */
#include "platform/files/FileReplacement.h"

#include "platform/files/PrivateFolder.h"
#include "platform/files/ReplacedFileRights.h"

#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What any new file gets: the umask, or the folder's default access list, applies.
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

} // namespace

FileReplacement::FileReplacement(const QString &target, Hooks hooks, NameTaken taken)
    : m_shownTarget(target)
    , m_hooks(std::move(hooks))
    , m_taken(taken)
{
}

FileReplacement::~FileReplacement()
{
    // The device is closed before the descriptor it was attached to, and the private folder goes
    // last, once the file inside is no longer open here.
    m_device.close();
    m_file = Descriptor();
    m_private.reset();
}

bool FileReplacement::Judge()
{
    // A repeated call gives the first answer again. The outcome is tested too, because an
    // unreachable path leaves the verdict at Replaceable.
    if (m_judged)
        return m_verdict == Target::Replaceable && m_held.outcome() == HeldPath::Outcome::Reached;
    m_judged = true;
    m_held = HeldPath::Walk(m_shownTarget, m_taken);
    switch (m_held.outcome()) {
    case HeldPath::Outcome::Reached:
        break;
    case HeldPath::Outcome::Unreachable:
        // A missing folder on the way fails as the making of the new file there would.
        return failedWithSystemError(m_held.Error());
    case HeldPath::Outcome::LinkByAnotherUser:
        m_verdict = Target::LinkByAnotherUser;
        return failed(Refusal());
    case HeldPath::Outcome::TooManyLinks:
        m_verdict = Target::LinkLoop;
        return failed(Refusal());
    }
    m_verdict = judgeFile();
    return m_verdict == Target::Replaceable || failed(Refusal());
}

FileReplacement::Target FileReplacement::judgeFile() const
{
    // Making and renaming names in a folder needs both write and search permission, asked here for
    // the effective user. Another kind of error does not refuse the target; the judging goes on.
    if (::faccessat(m_held.Folder(), ".", W_OK | X_OK, AT_EACCESS) != 0
        && (errno == EACCES || errno == EPERM || errno == EROFS))
        return Target::FolderNotWritable;
    const struct stat *last = m_held.Last();
    // The name itself is replaced here, so a link or a read-only file is no obstacle. A folder is,
    // since a file cannot be renamed over one.
    if (m_taken == NameTaken::AsItIs)
        return last && S_ISDIR(last->st_mode) ? Target::NotAFile : Target::Replaceable;
    // Nothing stands under the name: an ordinary new file, unless a link led here, in which case
    // the link points to nothing.
    if (!last)
        return m_held.ThroughLink() ? Target::LinkToNothing : Target::Replaceable;
    if (!S_ISREG(last->st_mode))
        return Target::NotAFile;
    // Mode 0444 has none of the three write bits and is refused for any user; mode 0644 passes
    // that test but is refused by the second for a user who may not write it.
    if ((last->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
        || ::faccessat(m_held.Folder(), m_held.Name().constData(), W_OK, AT_EACCESS) != 0)
        return Target::ReadOnly;
    return last->st_nlink > 1 ? Target::SeveralNames : Target::Replaceable;
}

QString FileReplacement::Refusal(const QString &content) const
{
    switch (m_verdict) {
    case Target::Replaceable:
        return QString();
    case Target::ReadOnly:
        return QStringLiteral("the file %1 is read-only").arg(m_shownTarget);
    case Target::NotAFile:
        return QStringLiteral("%1 is not a file").arg(m_shownTarget);
    case Target::LinkToNothing:
        return QStringLiteral("%1 is a link to a file that does not exist").arg(m_shownTarget);
    case Target::LinkLoop:
        return QStringLiteral("%1 is a link in a loop of links").arg(m_shownTarget);
    case Target::SeveralNames:
        return QStringLiteral("the file %1 has other names (hard links), which would keep the old %2")
            .arg(m_shownTarget, content);
    case Target::LinkByAnotherUser:
        return QStringLiteral("%1 is a link made by another user").arg(m_held.RefusedLink());
    case Target::FolderNotWritable:
        return QStringLiteral("the folder %1 cannot be written").arg(m_held.FolderPath());
    }
    return QString();
}

bool FileReplacement::Open()
{
    if (!Judge())
        return false;
    // Made under the target's name, the same one Commit gives RemoveLeftovers.
    m_private = PrivateFolder::Make(m_held.Folder(), m_held.Name());
    if (!m_private)
        return failedWithSystemError();
    // Mode 0666 before the umask: under a umask of 022, and with no default access list, the file
    // is made 0644.
    m_file = Descriptor(::openat(m_private->Descriptor(), m_held.Name().constData(),
                                 O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
    if (!m_file.Valid())
        return failedWithSystemError();
    m_device.Attach(m_file.Get());
    step(Step::Opened);
    return true;
}

bool FileReplacement::Write(const QByteArray &bytes)
{
    // Before a successful Open this gives false without touching m_reason, so the reason Open
    // recorded stays.
    return m_file.Valid() && (m_device.write(bytes) == bytes.size() || failedWithSystemError(m_device.Failure()));
}

bool FileReplacement::Commit()
{
    if (!m_file.Valid())
        return false;
    // Writers that stream through Device() do not pass through Write, so a failure of theirs is
    // caught here, before the old file is touched.
    if (m_device.Failure())
        return failedWithSystemError(m_device.Failure());
    step(Step::Written);
    const int folder = m_held.Folder();
    const QByteArray name = m_held.Name();
    // The file now under the name is the one replaced, whatever stood there at Open.
    if (const Descriptor old(::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC)); old.Valid())
        m_rightsNotKept = CarryOverFileRights(folder, old.Get(), m_file.Get());
    // The content is what was asked for: a right the old file gave that the new one lacks
    // takes nothing from the content and gives no one more, so it is told, not refused.
    if (!m_rightsNotKept.isEmpty())
        qWarning("'%s' is replaced without %s of the file it replaces.", qPrintable(ReplacedPath()),
                 qPrintable(m_rightsNotKept.join(QStringLiteral(", "))));
    // The data must be on disk before the rename, or a crash could leave the name on a file
    // without its content. The status is taken after the rights are carried over; the rename keeps
    // the inode, size and modification time.
    if (::fdatasync(m_file.Get()) != 0 || ::fstat(m_file.Get(), &m_placed) != 0)
        return failedWithSystemError();
    step(Step::Replacing);
    // Until this succeeds the old file stands untouched under its name, so a failure above or here
    // costs only the new file.
    if (::renameat(m_private->Descriptor(), name.constData(), folder, name.constData()) != 0)
        return failedWithSystemError();
    // The new file is in place from here on, so the result of the folder's sync is dropped and
    // Commit still gives true.
    step(Step::Replaced);
    // The held folder is open as a path only, which cannot be synced.
    if (const Descriptor synced(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); synced.Valid())
        (void)::fsync(synced.Get());
    // This run's own private folder is given up before the leftovers of earlier runs are looked
    // for.
    m_device.close();
    m_file = Descriptor();
    m_private.reset();
    PrivateFolder::RemoveLeftovers(folder, name);
    return true;
}

QString FileReplacement::ErrorString() const
{
    return QStringLiteral("Cannot write '%1': %2.").arg(m_shownTarget, m_reason);
}

bool FileReplacement::Replace(const QString &path, const QByteArray &bytes, QString *reason, NameTaken taken)
{
    // The chain stops at the first step that fails, so the reason is that step's; the destructor
    // then removes what was made.
    FileReplacement replacement(path, {}, taken);
    if (replacement.Open() && replacement.Write(bytes) && replacement.Commit())
        return true;
    if (reason)
        *reason = replacement.Reason();
    return false;
}

bool FileReplacement::failed(const QString &reason)
{
    m_reason = reason;
    return false;
}

// The default argument reads errno at the point of the call, so a caller must not run anything
// that may change it between the failed call and this one.
bool FileReplacement::failedWithSystemError(int error)
{
    return failed(qt_error_string(error));
}

void FileReplacement::step(Step reached) const
{
    // The path shown to the hook needs the private folder's name, so Commit must report Replaced
    // before it resets m_private.
    if (m_hooks.step && m_private)
        m_hooks.step(reached, m_held.FolderPath() + QLatin1Char('/') + m_private->Name());
}
