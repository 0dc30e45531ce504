#include "platform/files/ReplacedFileRights.h"

#include "platform/files/Descriptor.h"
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

// Whether the file `old` in the folder open as `folder` may give the new file its rights.
bool givesItsRights(int folder, const struct stat &old)
{
    if (old.st_uid == ::geteuid())
        return true;
    struct stat holder = {};
    return ::geteuid() == 0 && ::fstat(folder, &holder) == 0 && holder.st_uid == old.st_uid;
}

// Owner and group before the mode: a change of owner may clear bits of the mode. A user
// who may not give the copy its owner may still give it its group. False when the copy
// keeps the saver's group.
bool takeOwner(int copy, const struct stat &old, QStringList *notKept)
{
    if (::fchown(copy, old.st_uid, old.st_gid) == 0)
        return true;
    if (old.st_uid != ::geteuid())
        *notKept << QStringLiteral("its owner");
    if (::fchown(copy, uid_t(-1), old.st_gid) == 0)
        return true;
    *notKept << QStringLiteral("its group");
    return false;
}

void clearOwningGroupRights(acl_t acl)
{
    acl_entry_t entry = nullptr;
    for (int found = acl_get_entry(acl, ACL_FIRST_ENTRY, &entry); found == 1;
         found = acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        acl_permset_t rights = nullptr;
        if (acl_get_tag_type(entry, &tag) == 0 && tag == ACL_GROUP_OBJ && acl_get_permset(entry, &rights) == 0) {
            acl_clear_perms(rights);
            acl_set_permset(entry, rights);
        }
    }
}

// False when the old file has an access list beyond its mode that the copy did not take.
// The group bits of such a file's mode are the list's mask, not the owning group's rights.
// An old file without one gives the copy none either: the entries the copy took from its
// folder's default list go.
bool carryOverAccessList(const QByteArray &old, int copy, bool groupKept)
{
    acl_t acl = acl_get_file(old.constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return true;
    if (!groupKept)
        clearOwningGroupRights(acl);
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
    struct stat old = {};
    // Whatever else stood under the name gives the new file nothing.
    if (::fstat(oldFile, &old) != 0 || !S_ISREG(old.st_mode) || !givesItsRights(folder, old))
        return {};
    QStringList notKept;
    // Where the group is not the old one, the rights the old group had are not handed to
    // the saver's group.
    const bool groupKept = takeOwner(newFile, old, &notKept);
    mode_t mode = old.st_mode & kPermissionBits;
    if (!groupKept)
        mode &= ~mode_t(S_IRWXG);
    if (::fchmod(newFile, mode) != 0)
        notKept << QStringLiteral("its permissions");
    // The old file is open without the right to read it, which its rights need not give:
    // its access list and attributes are reached through the descriptor's own name.
    const QByteArray oldPath = NameThrough(oldFile);
    if (oldPath.isEmpty() || !carryOverExtendedAttributes(oldPath, newFile))
        notKept << QStringLiteral("its extended attributes");
    if (oldPath.isEmpty() || !carryOverAccessList(oldPath, newFile, groupKept)) {
        notKept << QStringLiteral("its access list");
        (void)::fchmod(newFile, mode & ~mode_t(S_IRWXG));
    }
    return notKept;
}
