#include "platform/files/HeldPath.h"

#include "platform/files/FileProbes.h"
#include "platform/files/NameThrough.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// As the kernel's own limit of links on one path.
constexpr int kMostLinks = 40;

QStringList namesOf(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The folders walked so far, from the root down, each held open as a path. A ".." goes
// back to the folder walked before, not to whatever is the parent by then.
class WalkedFolders
{
public:
    WalkedFolders() { m_descriptors.emplace_back(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)); }

    bool Opened() const { return m_descriptors.front().Valid(); }
    int Innermost() const { return m_descriptors.back().Get(); }
    bool AtRoot() const { return m_descriptors.size() == 1; }
    QString Path() const { return QLatin1Char('/') + m_names.join(QLatin1Char('/')); }
    QString PathOf(const QString &name) const { return AtRoot() ? QLatin1Char('/') + name : Path() + QLatin1Char('/') + name; }

    void Enter(Descriptor descriptor, const QString &name)
    {
        m_descriptors.push_back(std::move(descriptor));
        m_names << name;
    }
    // Back to the innermost folder's parent; its name is given back. The root stays.
    QString Leave()
    {
        if (AtRoot())
            return QString();
        m_descriptors.pop_back();
        return m_names.takeLast();
    }
    void BackToRoot()
    {
        while (!AtRoot())
            Leave();
    }
    Descriptor TakeInnermost() { return std::move(m_descriptors.back()); }

private:
    std::vector<Descriptor> m_descriptors;
    QStringList m_names;
};

bool mayLead(const struct stat &link, int folder)
{
    const uid_t maker = link.st_uid;
    if (maker == ::geteuid() || maker == 0)
        return true;
    struct stat holder = {};
    return ::fstat(folder, &holder) == 0 && maker == holder.st_uid;
}

} // namespace

HeldPath HeldPath::Walk(const QString &path, LastName last)
{
    HeldPath held;
    held.m_outcome = Outcome::Reached;
    held.m_path = path;
    WalkedFolders folders;
    QStringList pending = namesOf(QFileInfo(path).absoluteFilePath());
    int links = 0;
    bool named = false;
    if (!folders.Opened()) {
        held.m_outcome = Outcome::Unreachable;
        held.m_error = errno;
    }
    while (held.m_outcome == Outcome::Reached && !pending.isEmpty()) {
        const QString name = pending.takeFirst();
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            folders.Leave();
            continue;
        }
        const bool isLast = pending.isEmpty();
        Descriptor opened(::openat(folders.Innermost(), QFile::encodeName(name).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status = {};
        if (!opened.Valid() || ::fstat(opened.Get(), &status) != 0) {
            held.m_error = errno;
            if (isLast && held.m_error == ENOENT) {
                held.m_error = 0;
                held.m_name = QFile::encodeName(name);
                named = true;
                break;
            }
            held.m_outcome = Outcome::Unreachable;
            break;
        }
        if (S_ISLNK(status.st_mode) && !(isLast && last == LastName::AsItIs)) {
            QByteArray target(PATH_MAX, '\0');
            ssize_t length = -1;
            if (!mayLead(status, folders.Innermost())) {
                held.m_outcome = Outcome::LinkByAnotherUser;
                held.m_refusedLink = folders.PathOf(name);
            } else if (++links > kMostLinks) {
                held.m_outcome = Outcome::TooManyLinks;
            } else if ((length = ::readlinkat(opened.Get(), "", target.data(), std::size_t(target.size()))) < 0) {
                held.m_outcome = Outcome::Unreachable;
                held.m_error = errno;
            }
            if (held.m_outcome != Outcome::Reached)
                break;
            target.truncate(length);
            if (target.startsWith('/'))
                folders.BackToRoot();
            // The path's last name is the link's: so is the last name of where it leads.
            held.m_throughLink = held.m_throughLink || isLast;
            pending = namesOf(QFile::decodeName(target)) + pending;
            continue;
        }
        if (isLast) {
            held.m_name = QFile::encodeName(name);
            held.m_exists = true;
            held.m_last = status;
            named = true;
            break;
        }
        if (!S_ISDIR(status.st_mode)) {
            held.m_outcome = Outcome::Unreachable;
            held.m_error = ENOTDIR;
            break;
        }
        folders.Enter(std::move(opened), name);
    }
    // A path that ends in a folder ("..", or a link to one): its last name is that folder's.
    if (held.m_outcome == Outcome::Reached && !named) {
        if (folders.AtRoot() || ::fstat(folders.Innermost(), &held.m_last) != 0) {
            held.m_outcome = Outcome::Unreachable;
            held.m_error = folders.AtRoot() ? EISDIR : errno;
        } else {
            held.m_exists = true;
            held.m_name = QFile::encodeName(folders.Leave());
        }
    }
    if (held.m_outcome == Outcome::Reached) {
        held.m_path = folders.PathOf(QFile::decodeName(held.m_name));
        held.m_folder = folders.TakeInnermost();
    }
    if (FileProbes::Current().walked)
        FileProbes::Current().walked(path);
    return held;
}

HeldPath HeldPath::Duplicate() const
{
    HeldPath copy;
    copy.m_outcome = m_outcome;
    copy.m_error = m_error;
    copy.m_refusedLink = m_refusedLink;
    copy.m_folder = m_folder.Duplicate();
    copy.m_name = m_name;
    copy.m_path = m_path;
    copy.m_exists = m_exists;
    copy.m_last = m_last;
    copy.m_throughLink = m_throughLink;
    if (m_folder.Valid() && !copy.m_folder.Valid()) {
        copy.m_outcome = Outcome::Unreachable;
        copy.m_error = errno;
    }
    return copy;
}

QString HeldPath::FolderPath() const
{
    const qsizetype slash = m_path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : m_path.left(slash);
}

QString HeldPath::ThroughFolder() const
{
    return QFile::decodeName(NameThrough(Folder(), m_name));
}

HeldPath::Naming HeldPath::Names() const
{
    QString folder = FolderPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QByteArray through = NameThrough(Folder());
    return {through.isEmpty() ? QString() : QFile::decodeName(through) + QLatin1Char('/'), folder};
}
