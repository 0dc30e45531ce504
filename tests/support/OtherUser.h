#pragma once

#include <gtest/gtest.h>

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

// The child's exit status: 0 when `step` answered true.
template <class Step>
int Run(uid_t user, Step &&step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(3);
        ::_exit(step() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace OtherUser
