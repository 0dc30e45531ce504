#include "platform/files/ReplacedFileRights.h"

#include "platform/files/Descriptor.h"
#include "platform/files/FileWriters.h"
#include "platform/files/NameThrough.h"

#include <QByteArray>

#include <cstring>

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Set-user-id, set-group-id and sticky are not carried over: a layout is neither a
// program nor a folder, and a file just written should not start out with privileges.
constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;

// How much of the replaced file's rights the new file takes.
enum class Given {
    None,
    // The group, the mode and the access list of a colleague's file, as he left them for
    // his group to share; the file is the saver's own now.
    AllButOwner,
    All,
};

// What the file `old`, reached as `oldPath`, in the folder open as `folder` gives: all
// where it is the saver's own, or, to the administrator, the folder owner's (a user's
// file in his own folder stays his); all but its owner where the saver may write it
// through its group or an entry of its access list; nothing where he may write it only
// as anyone may, which is any file another user may have put under the name.
Given givenRights(int folder, const QByteArray &oldPath, const struct stat &old)
{
    if (old.st_uid == ::geteuid())
        return Given::All;
    struct stat holder = {};
    if (::geteuid() == 0 && ::fstat(folder, &holder) == 0 && holder.st_uid == old.st_uid)
        return Given::All;
    // Without a name of the old file its access list cannot be read, nor so its classes.
    return !oldPath.isEmpty() && OwnWriteRight(oldPath, old) == WriteRight::AsNamedOrGroup ? Given::AllButOwner
                                                                                           : Given::None;
}

// Owner and group before the mode: a change of owner may clear bits of the mode. A user
// who may not give the copy its owner may still give it its group. False when the copy
// keeps the saver's group.
bool takeOwner(int copy, const struct stat &old, Given given, QStringList *notKept)
{
    if (given == Given::All) {
        if (::fchown(copy, old.st_uid, old.st_gid) == 0)
            return true;
        if (old.st_uid != ::geteuid())
            *notKept << QStringLiteral("its owner");
    }
    if (::fchown(copy, uid_t(-1), old.st_gid) == 0)
        return true;
    *notKept << QStringLiteral("its group");
    return false;
}

// Takes from the entry tagged `tag` each right of `allowed` (as the others' bits of a mode) lacks.
void limitEntry(acl_t acl, acl_tag_t tag, mode_t allowed)
{
    const struct
    {
        mode_t bit;
        acl_perm_t right;
    } rights[] = {{S_IROTH, ACL_READ}, {S_IWOTH, ACL_WRITE}, {S_IXOTH, ACL_EXECUTE}};
    acl_entry_t entry = nullptr;
    for (int found = acl_get_entry(acl, ACL_FIRST_ENTRY, &entry); found == 1;
         found = acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t entryTag = ACL_UNDEFINED_TAG;
        acl_permset_t permissions = nullptr;
        if (acl_get_tag_type(entry, &entryTag) != 0 || entryTag != tag || acl_get_permset(entry, &permissions) != 0)
            continue;
        for (const auto &right : rights) {
            if (!(allowed & right.bit))
                acl_delete_perm(permissions, right.right);
        }
        acl_set_permset(entry, permissions);
    }
}

// False when the old file has an access list beyond its mode that the copy did not take.
// The group bits of such a file's mode are the list's mask, not the owning group's rights.
// An old file without one gives the copy none either: the entries the copy took from its
// folder's default list go. Others get no more than `others`, as the others' bits of a mode.
bool carryOverAccessList(const QByteArray &old, int copy, bool groupKept, mode_t others)
{
    acl_t acl = acl_get_file(old.constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return true;
    if (!groupKept)
        limitEntry(acl, ACL_GROUP_OBJ, 0);
    limitEntry(acl, ACL_OTHER, others);
    const bool carried = acl_set_fd(copy, acl) == 0 || acl_equiv_mode(acl, nullptr) == 0;
    acl_free(acl);
    return carried;
}

// The access list goes its own way above; file capabilities are privileges, dropped as
// set-user-id is.
int isCopiedAttribute(const char *name, struct error_context *context)
{
    return std::strcmp(name, "security.capability") != 0 && attr_copy_check_permissions(name, context);
}

// As coreutils does. An old file this user may not read keeps its attributes to itself.
bool carryOverExtendedAttributes(const QByteArray &oldPath, int copy)
{
    const Descriptor old(::open(oldPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!old.Valid())
        return ::listxattr(oldPath.constData(), nullptr, 0) <= 0;
    return attr_copy_fd("replaced file", old.Get(), "new file", copy, isCopiedAttribute, nullptr) == 0;
}

} // namespace

QStringList CarryOverFileRights(int folder, int oldFile, int newFile)
{
    // The old file is open without the right to read it, which its rights need not give:
    // its access list and attributes are reached through the descriptor's own name.
    const QByteArray oldPath = NameThrough(oldFile);
    struct stat old = {};
    struct stat made = {};
    // Whatever else stood under the name gives the new file nothing.
    if (::fstat(oldFile, &old) != 0 || !S_ISREG(old.st_mode) || ::fstat(newFile, &made) != 0)
        return {};
    const Given given = givenRights(folder, oldPath, old);
    if (given == Given::None)
        return {};
    // Others get no more from a colleague's file than from any new file there: what the
    // umask or the folder's default access list left the new file as it was made.
    const mode_t others = given == Given::All ? mode_t(S_IRWXO) : made.st_mode & S_IRWXO;
    QStringList notKept;
    // Where the group is not the old one, the rights the old group had are not handed to
    // the saver's group.
    const bool groupKept = takeOwner(newFile, old, given, &notKept);
    mode_t mode = old.st_mode & ((kPermissionBits & ~mode_t(S_IRWXO)) | others);
    if (!groupKept)
        mode &= ~mode_t(S_IRWXG);
    if (::fchmod(newFile, mode) != 0)
        notKept << QStringLiteral("its permissions");
    if (oldPath.isEmpty() || !carryOverExtendedAttributes(oldPath, newFile))
        notKept << QStringLiteral("its extended attributes");
    if (oldPath.isEmpty() || !carryOverAccessList(oldPath, newFile, groupKept, others)) {
        notKept << QStringLiteral("its access list");
        (void)::fchmod(newFile, mode & ~mode_t(S_IRWXG));
    }
    return notKept;
}
