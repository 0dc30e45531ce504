#pragma once

#include <QByteArray>

#include <initializer_list>
#include <utility>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Another user of the machine, for tests that run as the administrator: a forked child
// that takes the user's ids and does one step. The step runs in a copy of a process with
// threads, so it makes system calls only, on names made before the fork.
namespace OtherUser {

// The user "nobody", who owns nothing of the test's.
inline constexpr uid_t kNobody = 65534;

inline bool CanActAsOther()
{
    return ::geteuid() == 0;
}

// As Run, with `groups` as the user's other groups, as a colleague who shares a group
// folder has them.
template <class Step>
int RunInGroups(uid_t user, std::initializer_list<gid_t> groups, Step &&step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(groups.size(), groups.begin()) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(3);
        ::_exit(step() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The child's exit status: 0 when `step` answered true.
template <class Step>
int Run(uid_t user, Step &&step)
{
    return RunInGroups(user, {}, std::forward<Step>(step));
}

// What another user who may write the folder does against a replacement's private folder
// `own`: he tries to put a link into it, then renames it away and puts in its place a
// folder of his own holding, under the new file's name `fileName`, a link to `leadsTo`.
// 0 when he could not enter the folder and did all the rest.
inline int RedirectPrivateFolder(const QByteArray &own, const char *fileName, const QByteArray &leadsTo)
{
    const QByteArray planted = own + "/planted";
    const QByteArray copy = own + '/' + fileName;
    const QByteArray moved = own + "-moved";
    return Run(kNobody, [&] {
        const bool enteredPrivateFolder = ::symlink(leadsTo.constData(), planted.constData()) == 0;
        return !enteredPrivateFolder && ::rename(own.constData(), moved.constData()) == 0
               && ::mkdir(own.constData(), 0777) == 0 && ::symlink(leadsTo.constData(), copy.constData()) == 0;
    });
}

} // namespace OtherUser
