/*
 * Starts real programs with ZqCreateProcess and captures a child's output with CRedirectObj.
 * ZqCreateProcess answers 0 once the program has started and 1 if it could not start, while the
 * redirect calls answer 1 for success and 0 for failure. A capture goes in a fixed order:
 * redirect, start the child, restore, then read.
 */
#include "OstrelFixtures.h"

#include "ostrel/Processes.h"
#include "ostrel/RedirectObj.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Polls every 20 ms. The last look after the loop also counts a file that appeared just at the
// deadline.
bool appearsWithin(const QString &path, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(path) && timer.elapsed() < ms)
        QThread::msleep(20);
    return QFileInfo::exists(path);
}

TEST(OstrelProcesses, StartsInTheWorkingFolderWithoutAShell)
{
    ScratchFolder folder;
    // The shell here is the program named in the command. Its $0 is the word after the script, and
    // `where` is complete before `args` is created, so waiting for `args` covers both.
    ASSERT_EQ(ZqCreateProcess(QStringLiteral("sh -c \"pwd > where; echo $0 > args\" \"a;b\""), folder.root(), 5000), 0);
    ASSERT_TRUE(appearsWithin(folder.path(QStringLiteral("args")), 5000));
    EXPECT_EQ(folder.read(QStringLiteral("where")).trimmed(), QFile::encodeName(QFileInfo(folder.root()).canonicalFilePath()));
    // The quoted word reached the program whole: no shell split it at the semicolon.
    EXPECT_EQ(folder.read(QStringLiteral("args")).trimmed(), "a;b");
}

TEST(OstrelProcesses, FailuresToStart)
{
    ScratchFolder folder;
    const struct
    {
        const char *command;
        QString folder;
    } cases[] = {
        {"", folder.root()},
        {"ostrel-no-such-program", folder.root()},
        {"true", folder.path(QStringLiteral("missing"))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZqCreateProcess(QString::fromUtf8(c.command), c.folder, 1000), 1) << c.command;
}

TEST(OstrelProcesses, AChildOutlivesTheWaitAndIsNobodysToReap)
{
    ScratchFolder folder;
    // The child runs for 2 seconds but the wait ends after 50 ms, so 0 means started, not
    // finished.
    EXPECT_EQ(ZqCreateProcess(QStringLiteral("sh -c \"sleep 2; echo done > late\""), folder.root(), 50), 0);
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("late"))));
    // Not a child of ours: nothing to wait for, no zombie left behind.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_TRUE(appearsWithin(folder.path(QStringLiteral("late")), 15000));
}

TEST(OstrelRedirect, CapturesAChildsOutput)
{
    CRedirectObj redirect(STDOUT_FILENO);
    ASSERT_EQ(redirect.RedirectStdIO(), 1);
    // The child receives a backslash and an "n", and printf itself turns them into the line feed.
    const int started = ZqCreateProcess(QStringLiteral("printf \"first line\\n\""), QString(), 5000);
    EXPECT_EQ(redirect.RestoreStdIO(), 1);
    ASSERT_EQ(started, 0);
    QStringList lines;
    EXPECT_EQ(redirect.ReadFromPipe(&lines), 1);
    EXPECT_EQ(lines, QStringList{QStringLiteral("first line")});
    // Read once: the second call fails at once and closes nothing.
    const int readEnd = redirect.GetChildStdIORdDup();
    EXPECT_EQ(redirect.ReadFromPipe(&lines), 0);
    // fcntl would give -1 for a closed descriptor, so this shows that it is still open and also
    // closed on exec.
    EXPECT_EQ(fcntl(readEnd, F_GETFD), FD_CLOEXEC);
    close(readEnd);
    EXPECT_EQ(redirect.RestoreStdIO(), 0);
}

TEST(OstrelRedirect, NeverSetUp)
{
    CRedirectObj redirect(STDERR_FILENO);
    EXPECT_EQ(redirect.ReadFromPipe(nullptr), 0);
    EXPECT_EQ(redirect.RestoreStdIO(), 0);
    EXPECT_EQ(redirect.GetChildStdIOWr(), CRedirectObj::INVALID_HANDLE_VALUE);
    // Descriptor 7 is not a standard stream, so redirecting it is refused.
    CRedirectObj bad(7);
    EXPECT_EQ(bad.RedirectStdIO(), 0);
}

} // namespace
