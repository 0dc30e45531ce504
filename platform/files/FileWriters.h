#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// Whether `user` may write the file at `path`, whose status is `file`, by the kernel's
// rules: its owner (who may give himself the right at any time), the administrator, or a
// user its mode or access list lets write it, by name or through one of the user's groups
// (a colleague in a folder a group shares). Decided for a user other than this process's,
// from the user database's groups, so a user it does not know is judged by the rights of
// everyone else alone.
bool MayWriteFile(uid_t user, const QByteArray &path, const struct stat &file);

// Through which of a file's classes of users a user may write it, by its mode or access
// list: as its owner (who may give himself the right at any time), through an entry that
// names him or one of his groups (the owning group's bits among them), or only as anyone
// may. The kernel looks at the first class the user is in alone: a group that may not
// write keeps its members from it even where anyone else may.
enum class WriteRight { None, AsOwner, AsNamedOrGroup, AsEveryone };

// For this process's user and groups, as the kernel checks them, without the privileges
// of the administrator.
WriteRight OwnWriteRight(const QByteArray &path, const struct stat &file);

// The user in words for a message: "user <name> (<id>)", or "user <id>" where the user
// database knows no name.
QString DescribeUser(uid_t user);
