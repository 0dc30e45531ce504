#include "platform/files/PrivateFolder.h"

#include "platform/files/Descriptor.h"
#include "platform/files/FileProbes.h"
#include "platform/files/WholeWrite.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <utility>

#include <acl/libacl.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kInfix[] = ".saving-";
constexpr int kRandomLength = 6;
const char kRandomCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A name taken since its making is made anew, a few times.
constexpr int kAttempts = 100;
// Longer than the proof of any folder.
constexpr int kLongestProof = 64;

int longestName(int folder)
{
    const long longest = ::fpathconf(folder, _PC_NAME_MAX);
    return longest > 0 ? int(longest) : 255;
}

// Cut by whole characters, so that a shortened name is still text.
QByteArray namePrefix(int folder, const QString &targetName)
{
    const int room = longestName(folder) - 1 - int(std::strlen(kInfix)) - kRandomLength;
    QString name = targetName;
    while (!name.isEmpty() && name.toUtf8().size() > room)
        name.chop(name.back().isLowSurrogate() && name.size() > 1 ? 2 : 1);
    return '.' + name.toUtf8() + kInfix;
}

bool isRandomPart(const char *text)
{
    for (int i = 0; i < kRandomLength; ++i) {
        if (!text[i] || !std::strchr(kRandomCharacters, text[i]))
            return false;
    }
    return text[kRandomLength] == '\0';
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool stillNamed(int folder, const char *name, const struct stat &opened)
{
    struct stat named = {};
    return ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(named, opened);
}

// The proof's name: one no file the folder may hold has.
QByteArray proofName(const PrivateFolder::Kind &kind)
{
    QByteArray name = ".made";
    while (kind.contents.contains(name))
        name += '~';
    return name;
}

QByteArray proofOf(const struct stat &folder)
{
    return QByteArray::number(quint64(folder.st_dev)) + ' ' + QByteArray::number(quint64(folder.st_ino));
}

bool writeProof(int descriptor, const PrivateFolder::Kind &kind, const struct stat &made)
{
    const Descriptor proof(::openat(descriptor, proofName(kind).constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    const QByteArray text = proofOf(made);
    return proof.Valid() && WriteWholeAt(proof.Get(), text.constData(), std::size_t(text.size()), 0);
}

// Whether the folder open as `descriptor` holds a proof, of this user's, that a run made it.
bool holdsProof(int descriptor, const PrivateFolder::Kind &kind, const struct stat &folder)
{
    const Descriptor proof(::openat(descriptor, proofName(kind).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!proof.Valid())
        return false;
    struct stat status = {};
    char text[kLongestProof] = {};
    const bool own = ::fstat(proof.Get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
                     && status.st_nlink == 1;
    const ssize_t read = own ? ::read(proof.Get(), text, sizeof text) : -1;
    return read > 0 && QByteArray(text, read) == proofOf(folder);
}

// The names of the folder open as `folder`, read through a descriptor of their own so
// that the folder's stays where it is; null when they cannot be read.
DIR *listingOf(int folder)
{
    Descriptor listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR *entries = listing.Valid() ? ::fdopendir(listing.Get()) : nullptr;
    if (entries)
        listing.Release();
    return entries;
}

// Whether the folder open as `descriptor` holds nothing, as a folder just made does.
bool holdsNothing(int descriptor)
{
    DIR *entries = listingOf(descriptor);
    if (!entries)
        return false;
    bool empty = true;
    while (const dirent *entry = ::readdir(entries))
        empty = empty && (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0);
    ::closedir(entries);
    return empty;
}

// Removes what a run made in the folder open as `descriptor`, then the folder where it
// still has its name `name` in `parent`: a folder someone put in its place is not ours.
void removeMade(int parent, const char *name, int descriptor, const struct stat &made, const PrivateFolder::Kind &kind)
{
    for (const QByteArray &content : kind.contents)
        (void)::unlinkat(descriptor, content.constData(), 0);
    (void)::unlinkat(descriptor, proofName(kind).constData(), 0);
    if (stillNamed(parent, name, made))
        (void)::unlinkat(parent, name, AT_REMOVEDIR);
}

// A leftover of a run of this user that no run holds, opened without following links.
void removeIfLeftover(int parent, const char *name, const PrivateFolder::Kind &kind)
{
    const Descriptor descriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened = {};
    // The lock is taken without waiting: a run that holds it is writing now.
    if (descriptor.Valid() && ::fstat(descriptor.Get(), &opened) == 0 && opened.st_uid == ::geteuid()
        && ::flock(descriptor.Get(), LOCK_EX | LOCK_NB) == 0 && holdsProof(descriptor.Get(), kind, opened))
        removeMade(parent, name, descriptor.Get(), opened, kind);
}

// The folder's access list, the mode alone; its set-group-id bit stays, for the group the
// folder it is made in gives its files.
bool keepOthersOut(int descriptor, const struct stat &made)
{
    acl_t own = acl_from_mode(S_IRWXU);
    const bool listSet = own && (acl_set_fd(descriptor, own) == 0 || errno == ENOTSUP);
    acl_free(own);
    return listSet && ::fchmod(descriptor, S_IRWXU | (made.st_mode & S_ISGID)) == 0;
}

} // namespace

PrivateFolder::Kind PrivateFolder::ForReplacing(int folder, const QByteArray &targetName)
{
    // The folder's name only shows whose it is; the file it holds is named as the target is.
    return Kind{namePrefix(folder, QFile::decodeName(targetName)), {targetName}};
}

PrivateFolder::PrivateFolder(int parent, QByteArray name, Kind kind, ::Descriptor descriptor, dev_t device,
                             ino_t inode)
    : m_parent(parent)
    , m_name(std::move(name))
    , m_kind(std::move(kind))
    , m_descriptor(std::move(descriptor))
    , m_device(device)
    , m_inode(inode)
{
}

std::unique_ptr<PrivateFolder> PrivateFolder::Make(int parent, const Kind &kind)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QByteArray name = kind.prefix;
        for (int i = 0; i < kRandomLength; ++i)
            name += kRandomCharacters[QRandomGenerator::system()->bounded(int(sizeof kRandomCharacters - 1))];
        // Under a default access list the mode's group bits become the mask: no named
        // entry gives anything until the list is set to the mode alone below.
        if (::mkdirat(parent, name.constData(), S_IRWXU) != 0) {
            if (errno == EEXIST)
                continue;
            return nullptr;
        }
        ::Descriptor descriptor(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // Only a name taken or swapped since the mkdir is worth another attempt; any other
        // failure (no descriptors left) would fail every attempt and leave a folder each.
        if (!descriptor.Valid() && errno != ENOENT && errno != ELOOP && errno != ENOTDIR)
            return nullptr;
        struct stat made = {};
        // Another user may have put a folder in its place meanwhile, even one of this
        // user's, renamed from elsewhere: the folder made holds nothing. Another run's
        // clean-up may hold it a moment, and finds no proof in it yet.
        const int folder = descriptor.Get();
        if (descriptor.Valid() && ::fstat(folder, &made) == 0 && made.st_uid == ::geteuid()
            && ::flock(folder, LOCK_EX) == 0 && stillNamed(parent, name.constData(), made) && holdsNothing(folder)) {
            if (writeProof(folder, kind, made) && keepOthersOut(folder, made))
                return std::unique_ptr<PrivateFolder>(
                    new PrivateFolder(parent, name, kind, std::move(descriptor), made.st_dev, made.st_ino));
            const int error = errno;
            removeMade(parent, name.constData(), folder, made, kind);
            errno = error;
            return nullptr;
        }
    }
    errno = EEXIST;
    return nullptr;
}

PrivateFolder::~PrivateFolder()
{
    struct stat own = {};
    own.st_dev = m_device;
    own.st_ino = m_inode;
    removeMade(m_parent, m_name.constData(), m_descriptor.Get(), own, m_kind);
}

void PrivateFolder::RemoveLeftovers(int parent, const Kind &kind)
{
    const FileProbes &probes = FileProbes::Current();
    DIR *entries = listingOf(parent);
    if (!entries)
        return;
    if (probes.folderRead)
        probes.folderRead();
    while (const dirent *entry = ::readdir(entries)) {
        if (std::strncmp(entry->d_name, kind.prefix.constData(), std::size_t(kind.prefix.size())) != 0
            || !isRandomPart(entry->d_name + kind.prefix.size()))
            continue;
        if (probes.nameExamined)
            probes.nameExamined(QByteArray(entry->d_name));
        removeIfLeftover(parent, entry->d_name, kind);
    }
    ::closedir(entries);
}
