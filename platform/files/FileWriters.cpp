/*
 * Works out through which class of users a user may write a file, from a stat result the caller
 * supplies and the access list read by path. Both entry points end in writeRightOf and differ in
 * where the groups come from: MayWriteFile takes them from the user database, OwnWriteRight from
 * the running process. The owner is settled first, then the access list, or the mode bits when no
 * list is obtained. Nothing is cached, so each call reads the groups and the list anew.
 */
#include "platform/files/FileWriters.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include <acl/libacl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <unistd.h>

namespace {

// The user database's entry of `user`, as the name and the primary group.
struct KnownUser
{
    QByteArray name;
    gid_t group = 0;
};

std::optional<KnownUser> lookUpUser(uid_t user)
{
    // The entry's strings are stored in this buffer, so it doubles on ERANGE, from 4096 bytes up
    // to 1 MiB, after which the lookup counts as failed.
    std::vector<char> buffer(4096);
    passwd entry = {};
    passwd *found = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found)) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    // An unknown user is no error to getpwuid_r: it returns 0 and leaves `found` null.
    if (error != 0 || !found)
        return std::nullopt;
    return KnownUser{QByteArray(found->pw_name), found->pw_gid};
}

std::vector<gid_t> groupsOf(uid_t user)
{
    const std::optional<KnownUser> known = lookUpUser(user);
    if (!known)
        return {};
    int count = 32;
    std::vector<gid_t> groups(32);
    // When the array is too small, the call fails and sets `count` to the number needed, so the
    // next round has room; on success `count` is the number stored.
    while (::getgrouplist(known->name.constData(), known->group, groups.data(), &count) < 0)
        groups.resize(std::size_t(count));
    groups.resize(std::size_t(count));
    return groups;
}

// This process's groups, which the kernel checks, as they may differ from the user
// database's.
std::vector<gid_t> ownGroups()
{
    std::vector<gid_t> groups(std::size_t(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(std::size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
    // getgroups need not include the effective group; a duplicate does no harm, as the list is
    // only searched.
    groups.push_back(::getegid());
    return groups;
}

bool grantsWrite(acl_entry_t entry)
{
    acl_permset_t rights = nullptr;
    return acl_get_permset(entry, &rights) == 0 && acl_get_perm(rights, ACL_WRITE) == 1;
}

// The access check of POSIX access lists: the entry naming the user, else the entries of
// the groups he is in (any of them may grant), each limited by the mask; else everyone's.
WriteRight aclWriteRight(acl_t acl, uid_t user, const std::vector<gid_t> &groups, gid_t owningGroup)
{
    const auto inGroup = [&](gid_t group) { return std::find(groups.begin(), groups.end(), group) != groups.end(); };
    // Unset means no entry names the user; false means one does and refuses, which must still keep
    // the group entries from deciding.
    std::optional<bool> named;
    bool groupMatched = false;
    bool groupGrants = false;
    bool masked = false;
    bool others = false;
    acl_entry_t entry = nullptr;
    for (int found = acl_get_entry(acl, ACL_FIRST_ENTRY, &entry); found == 1;
         found = acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        if (acl_get_tag_type(entry, &tag) != 0)
            continue;
        const auto qualifier = [&]() -> std::optional<id_t> {
            void *id = acl_get_qualifier(entry);
            if (!id)
                return std::nullopt;
            const id_t value = *static_cast<id_t *>(id);
            acl_free(id);
            return value;
        };
        switch (tag) {
        case ACL_USER:
            if (qualifier() == user)
                named = grantsWrite(entry);
            break;
        case ACL_GROUP_OBJ:
        case ACL_GROUP:
            // The owning group's entry carries no qualifier, so the file's group stands in for it.
            if (const std::optional<id_t> group = tag == ACL_GROUP_OBJ ? std::optional<id_t>(owningGroup) : qualifier();
                group && inGroup(gid_t(*group))) {
                groupMatched = true;
                groupGrants = groupGrants || grantsWrite(entry);
            }
            break;
        case ACL_MASK:
            masked = !grantsWrite(entry);
            break;
        case ACL_OTHER:
            others = grantsWrite(entry);
            break;
        default:
            break;
        }
    }
    // With a group entry rw-, a mask r-- and others rw-, a member gets None: the mask takes the
    // group's right, and the match bars him from the others' entry.
    if (named || groupMatched)
        return (named ? *named : groupGrants) && !masked ? WriteRight::AsNamedOrGroup : WriteRight::None;
    return others ? WriteRight::AsEveryone : WriteRight::None;
}

WriteRight writeRightOf(uid_t user, const std::vector<gid_t> &groups, const QByteArray &path, const struct stat &file)
{
    if (user == file.st_uid)
        return WriteRight::AsOwner;
    // Without an access list (or where the file system keeps none), the mode's classes.
    acl_t acl = acl_get_file(path.constData(), ACL_TYPE_ACCESS);
    if (!acl) {
        // Membership decides even when it refuses: with mode 0646 a group member gets None, while
        // a stranger gets AsEveryone.
        if (std::find(groups.begin(), groups.end(), file.st_gid) != groups.end())
            return (file.st_mode & S_IWGRP) ? WriteRight::AsNamedOrGroup : WriteRight::None;
        return (file.st_mode & S_IWOTH) ? WriteRight::AsEveryone : WriteRight::None;
    }
    const WriteRight right = aclWriteRight(acl, user, groups, file.st_gid);
    acl_free(acl);
    return right;
}

} // namespace

bool MayWriteFile(uid_t user, const QByteArray &path, const struct stat &file)
{
    // User 0 passes before any lookup; OwnWriteRight has no such shortcut.
    return user == 0 || writeRightOf(user, groupsOf(user), path, file) != WriteRight::None;
}

WriteRight OwnWriteRight(const QByteArray &path, const struct stat &file)
{
    return writeRightOf(::geteuid(), ownGroups(), path, file);
}

QString DescribeUser(uid_t user)
{
    if (const std::optional<KnownUser> known = lookUpUser(user))
        return QStringLiteral("user %1 (%2)").arg(QString::fromLocal8Bit(known->name)).arg(user);
    return QStringLiteral("user %1").arg(user);
}
