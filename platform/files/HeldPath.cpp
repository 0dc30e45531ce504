#include "platform/files/HeldPath.h"

#include "platform/files/FileProbes.h"
#include "platform/files/NameThrough.h"

#include <QByteArrayList>
#include <QFile>

#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// As the kernel's own limit of links on one path.
constexpr int kMostLinks = 40;

QByteArrayList namesOf(const QByteArray &path)
{
    return path.split('/');
}

// The folders walked so far, from the root down, each held open as a path. A ".." goes
// back to the folder walked before, which is the parent the kernel goes to, not to
// whatever is the parent by then.
class WalkedFolders
{
public:
    WalkedFolders() { m_descriptors.emplace_back(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)); }

    bool Opened() const { return m_descriptors.front().Valid(); }
    int Innermost() const { return m_descriptors.back().Get(); }
    bool AtRoot() const { return m_descriptors.size() == 1; }
    QByteArray PathOf(const QByteArray &name) const { return '/' + (m_names + QByteArrayList{name}).join('/'); }

    void Enter(Descriptor descriptor, const QByteArray &name)
    {
        m_descriptors.push_back(std::move(descriptor));
        m_names << name;
    }
    // Back to the innermost folder's parent; its name is given back. The root stays.
    QByteArray Leave()
    {
        if (AtRoot())
            return QByteArray();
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
    QByteArrayList m_names;
};

// The links of `maker` that the walk follows, in the folder whose status is `holder`.
bool mayLead(uid_t maker, const struct stat &holder, HeldPath::Links links)
{
    if (maker == ::geteuid() || maker == holder.st_uid)
        return true;
    // The kernel's rule for protected links, which refuses no link outside a shared
    // sticky folder.
    if (links == HeldPath::Links::ForReading)
        return !((holder.st_mode & S_ISVTX) && (holder.st_mode & S_IWOTH));
    return maker == 0;
}

bool mayLead(const struct stat &link, int folder, HeldPath::Links links)
{
    struct stat holder = {};
    return ::fstat(folder, &holder) == 0 && mayLead(link.st_uid, holder, links);
}

// The path as the kernel starts it: a relative one from the working folder, whose own
// path holds no link and no "..". Empty, with errno set, where it cannot.
QByteArray startedPath(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.isEmpty())
        errno = ENOENT;
    if (bytes.isEmpty() || bytes.startsWith('/'))
        return bytes;
    QByteArray working(PATH_MAX, '\0');
    return ::getcwd(working.data(), std::size_t(working.size())) ? QByteArray(working.constData()) + '/' + bytes
                                                                  : QByteArray();
}

} // namespace

HeldPath HeldPath::Walk(const QString &path, LastName last, Links links)
{
    HeldPath held;
    held.m_outcome = Outcome::Reached;
    held.m_path = path;
    WalkedFolders folders;
    // Names are bytes from here to the system's calls: a name that is no text in the
    // locale's encoding stays the name it is.
    const QByteArray started = startedPath(path);
    QByteArrayList pending = namesOf(started);
    int followed = 0;
    bool named = false;
    if (!folders.Opened() || started.isEmpty()) {
        held.m_outcome = Outcome::Unreachable;
        held.m_error = errno;
    }
    while (held.m_outcome == Outcome::Reached && !pending.isEmpty()) {
        const QByteArray name = pending.takeFirst();
        if (name.isEmpty() || name == ".")
            continue;
        // Every ".." as the kernel takes it: from where the names before it led, links
        // followed, never by cutting the name before it off the path.
        if (name == "..") {
            folders.Leave();
            continue;
        }
        const bool isLast = pending.isEmpty();
        Descriptor opened(::openat(folders.Innermost(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status = {};
        if (!opened.Valid() || ::fstat(opened.Get(), &status) != 0) {
            held.m_error = errno;
            if (isLast && held.m_error == ENOENT) {
                held.m_error = 0;
                held.m_name = name;
                named = true;
                break;
            }
            held.m_outcome = Outcome::Unreachable;
            break;
        }
        if (S_ISLNK(status.st_mode) && !(isLast && last == LastName::AsItIs)) {
            QByteArray target(PATH_MAX, '\0');
            ssize_t length = -1;
            if (!mayLead(status, folders.Innermost(), links)) {
                held.m_outcome = Outcome::LinkByAnotherUser;
                held.m_refusedLink = QFile::decodeName(folders.PathOf(name));
            } else if (++followed > kMostLinks) {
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
            pending = namesOf(target) + pending;
            continue;
        }
        if (isLast) {
            held.m_name = name;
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
            held.m_name = folders.Leave();
        }
    }
    if (held.m_outcome == Outcome::Reached) {
        held.m_path = QFile::decodeName(folders.PathOf(held.m_name));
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

QByteArray HeldPath::ThroughFolder() const
{
    return NameThrough(Folder(), m_name);
}

HeldPath::Naming HeldPath::Names() const
{
    QString folder = FolderPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QByteArray through = NameThrough(Folder());
    return {through.isEmpty() ? QString() : QFile::decodeName(through) + QLatin1Char('/'), folder};
}
