#include "platform/files/FileReplacement.h"

#include "platform/files/PrivateFolder.h"
#include "platform/files/ReplacedFileRights.h"
#include "platform/files/ReplacementTarget.h"

#include <QFileInfo>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What any new file gets: the umask, or the folder's default access list, applies.
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

} // namespace

FileReplacement::Target FileReplacement::Inspect(const QString &path)
{
    return ResolveReplacementTarget(path, NameTaken::Followed).verdict;
}

QString FileReplacement::Refusal(Target target, const QString &path, const QString &content)
{
    QString reason;
    switch (target) {
    case Target::Replaceable:
        return QString();
    case Target::ReadOnly:
        reason = QStringLiteral("the file %1 is read-only");
        break;
    case Target::NotAFile:
        reason = QStringLiteral("%1 is not a file");
        break;
    case Target::LinkToNothing:
        reason = QStringLiteral("%1 is a link to a file that does not exist");
        break;
    case Target::SeveralNames:
        reason = QStringLiteral("the file %1 has other names (hard links), which would keep the old ") + content;
        break;
    case Target::LinkByAnotherUser:
        reason = QStringLiteral("%1 is a link made by another user");
        break;
    }
    return reason.arg(path);
}

FileReplacement::FileReplacement(const QString &target, Hooks hooks, NameTaken taken)
    : m_shownTarget(target)
    , m_hooks(std::move(hooks))
    , m_taken(taken)
{
}

FileReplacement::~FileReplacement()
{
    m_device.close();
    if (m_file >= 0)
        ::close(m_file);
    m_private.reset();
    if (m_folder >= 0)
        ::close(m_folder);
}

bool FileReplacement::Open()
{
    const ReplacementTarget resolved = ResolveReplacementTarget(m_shownTarget, m_taken);
    if (resolved.verdict != Target::Replaceable)
        return failed(Refusal(resolved.verdict, m_shownTarget));
    const QFileInfo replaced(resolved.path);
    m_replaced = replaced.absoluteFilePath();
    m_name = QFile::encodeName(replaced.fileName());
    m_folder = ::open(QFile::encodeName(replaced.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return failedWithSystemError();
    m_private = PrivateFolder::Make(m_folder, replaced.fileName());
    if (!m_private)
        return failedWithSystemError();
    m_file = ::openat(m_private->Descriptor(), m_name.constData(),
                      O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (m_file < 0)
        return failedWithSystemError();
    m_device.Attach(m_file);
    step(Step::Opened);
    return true;
}

bool FileReplacement::Write(const QByteArray &bytes)
{
    return m_file >= 0 && (m_device.write(bytes) == bytes.size() || failedWithSystemError(m_device.Failure()));
}

bool FileReplacement::Commit()
{
    if (m_file < 0)
        return false;
    if (m_device.Failure())
        return failedWithSystemError(m_device.Failure());
    step(Step::Written);
    // The file now under the name is the one replaced, whatever stood there at Open.
    const int old = ::openat(m_folder, m_name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (old >= 0) {
        CarryOverFileRights(old, m_file);
        ::close(old);
    }
    if (::fdatasync(m_file) != 0)
        return failedWithSystemError();
    step(Step::Replacing);
    if (::renameat(m_private->Descriptor(), m_name.constData(), m_folder, m_name.constData()) != 0)
        return failedWithSystemError();
    step(Step::Replaced);
    (void)::fsync(m_folder);
    m_device.close();
    ::close(std::exchange(m_file, -1));
    m_private.reset();
    PrivateFolder::RemoveLeftovers(m_folder, QFile::decodeName(m_name));
    return true;
}

QString FileReplacement::ErrorString() const
{
    return QStringLiteral("Cannot write '%1': %2.").arg(m_shownTarget, m_reason);
}

bool FileReplacement::Replace(const QString &path, const QByteArray &bytes, QString *reason, NameTaken taken)
{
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

bool FileReplacement::failedWithSystemError(int error)
{
    return failed(qt_error_string(error));
}

void FileReplacement::step(Step reached) const
{
    if (m_hooks.step && m_private)
        m_hooks.step(reached, QFileInfo(m_replaced).absolutePath() + QLatin1Char('/') + m_private->Name());
}
