#include "platform/files/PrivateFolder.h"

#include "platform/files/FileProbes.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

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
// A name another run's clean-up takes between its making and its lock is made anew.
constexpr int kAttempts = 100;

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

// The names of the folder open as `folder`, read through a descriptor of their own so
// that the folder's stays where it is; null when they cannot be read.
DIR *listingOf(int folder)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries && listing >= 0)
        ::close(listing);
    return entries;
}

// What a killed run leaves in its folder is its new file; nothing in it is followed.
void emptyFolder(int descriptor)
{
    DIR *entries = listingOf(descriptor);
    if (!entries)
        return;
    while (const dirent *entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            (void)::unlinkat(descriptor, entry->d_name, 0);
    }
    ::closedir(entries);
}

// A leftover of this user that no run holds, opened without following links: a private
// folder, or a copy an earlier version of the program wrote beside the file itself.
void removeIfUnheld(int folder, const char *name, const struct stat &named)
{
    const bool isFolder = S_ISDIR(named.st_mode);
    if ((!isFolder && !S_ISREG(named.st_mode)) || named.st_uid != ::geteuid())
        return;
    const int descriptor = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC
                                                      | (isFolder ? O_DIRECTORY : 0));
    if (descriptor < 0)
        return;
    struct stat opened = {};
    // Taken without waiting: a run that holds it is writing now.
    if (::fstat(descriptor, &opened) == 0 && sameFile(opened, named) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        if (isFolder)
            emptyFolder(descriptor);
        if (stillNamed(folder, name, opened))
            (void)::unlinkat(folder, name, isFolder ? AT_REMOVEDIR : 0);
    }
    ::close(descriptor);
}

} // namespace

PrivateFolder::PrivateFolder(int folder, QByteArray name, int descriptor, dev_t device, ino_t inode)
    : m_folder(folder)
    , m_name(std::move(name))
    , m_descriptor(descriptor)
    , m_device(device)
    , m_inode(inode)
{
}

std::unique_ptr<PrivateFolder> PrivateFolder::Make(int folder, const QString &targetName)
{
    const QByteArray prefix = namePrefix(folder, targetName);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QByteArray name = prefix;
        for (int i = 0; i < kRandomLength; ++i)
            name += kRandomCharacters[QRandomGenerator::system()->bounded(int(sizeof kRandomCharacters - 1))];
        // Under a default access list the mode's group bits become the mask: no named
        // entry gives anything until the list is set to the mode alone below.
        if (::mkdirat(folder, name.constData(), S_IRWXU) != 0) {
            if (errno == EEXIST)
                continue;
            return nullptr;
        }
        const int descriptor = ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Only a name taken or swapped since the mkdir is worth another attempt; any other
        // failure (no descriptors left) would fail every attempt and leave a folder each.
        if (descriptor < 0 && errno != ENOENT && errno != ELOOP && errno != ENOTDIR)
            return nullptr;
        struct stat made = {};
        // Another user may have put a folder of theirs in its place meanwhile, and another
        // run's clean-up may have taken it before the lock.
        if (descriptor >= 0 && ::fstat(descriptor, &made) == 0 && made.st_uid == ::geteuid()
            && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && stillNamed(folder, name.constData(), made)) {
            acl_t own = acl_from_mode(S_IRWXU);
            const bool listSet = own && (acl_set_fd(descriptor, own) == 0 || errno == ENOTSUP);
            acl_free(own);
            if (listSet && ::fchmod(descriptor, S_IRWXU | (made.st_mode & S_ISGID)) == 0)
                return std::unique_ptr<PrivateFolder>(new PrivateFolder(folder, name, descriptor, made.st_dev, made.st_ino));
            const int error = errno;
            ::close(descriptor);
            (void)::unlinkat(folder, name.constData(), AT_REMOVEDIR);
            errno = error;
            return nullptr;
        }
        if (descriptor >= 0)
            ::close(descriptor);
    }
    errno = EEXIST;
    return nullptr;
}

PrivateFolder::~PrivateFolder()
{
    emptyFolder(m_descriptor);
    struct stat own = {};
    own.st_dev = m_device;
    own.st_ino = m_inode;
    // Another user may have renamed it away: what now stands under its name is not ours.
    if (stillNamed(m_folder, m_name.constData(), own))
        (void)::unlinkat(m_folder, m_name.constData(), AT_REMOVEDIR);
    ::close(m_descriptor);
}

void PrivateFolder::RemoveLeftovers(int folder, const QString &targetName)
{
    const FileProbes &probes = FileProbes::Current();
    const QByteArray prefix = namePrefix(folder, targetName);
    DIR *entries = listingOf(folder);
    if (!entries)
        return;
    if (probes.folderRead)
        probes.folderRead();
    while (const dirent *entry = ::readdir(entries)) {
        if (std::strncmp(entry->d_name, prefix.constData(), std::size_t(prefix.size())) != 0
            || !isRandomPart(entry->d_name + prefix.size()))
            continue;
        if (probes.nameExamined)
            probes.nameExamined(QByteArray(entry->d_name));
        struct stat named = {};
        if (::fstatat(folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0)
            removeIfUnheld(folder, entry->d_name, named);
    }
    ::closedir(entries);
}
