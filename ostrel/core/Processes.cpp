#include "ostrel/Processes.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class Pipe
{
public:
    Pipe() { m_ok = pipe2(m_fd, O_CLOEXEC) == 0; }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    bool ok() const { return m_ok; }
    int read() const { return m_fd[0]; }
    int write() const { return m_fd[1]; }
    void closeRead() { closeEnd(0); }
    void closeWrite() { closeEnd(1); }

private:
    void closeEnd(int end)
    {
        if (m_ok && m_fd[end] >= 0)
            close(m_fd[end]);
        m_fd[end] = -1;
    }
    int m_fd[2] = {-1, -1};
    bool m_ok = false;
};

bool readAll(int fd, void *buffer, size_t size)
{
    auto *bytes = static_cast<char *>(buffer);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, bytes + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

void writeAll(int fd, const void *buffer, size_t size)
{
    ssize_t ignored = ::write(fd, buffer, size);
    (void)ignored;
}

// In the grandchild: waits for the parent's go (it holds a handle on us by then), moves
// to the working folder and becomes the program; reports errno when it cannot.
[[noreturn]] void becomeProgram(char *const argv[], const char *folder, const Pipe &go, int report)
{
    close(go.write());
    char byte = 0;
    while (::read(go.read(), &byte, 1) < 0 && errno == EINTR) {
    }
    if (folder && chdir(folder) != 0) {
        const int error = errno;
        writeAll(report, &error, sizeof error);
        _exit(127);
    }
    execvp(argv[0], argv);
    const int error = errno;
    writeAll(report, &error, sizeof error);
    _exit(127);
}

// Waits for the process behind the handle to end, at most waitMs.
void waitForEnd(int pidfd, long waitMs)
{
    pollfd entry{pidfd, POLLIN, 0};
    const int timeout = waitMs < 0 ? -1 : static_cast<int>(std::min<long>(waitMs, INT_MAX));
    while (poll(&entry, 1, timeout) < 0 && errno == EINTR) {
    }
}

} // namespace

int ZqCreateProcess(const QString &commandLine, const QString &workingFolder, long waitMs)
{
    const QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return 1;
    // Everything the children use is made before forking.
    std::vector<QByteArray> encoded;
    for (const QString &word : words)
        encoded.push_back(QFile::encodeName(word));
    std::vector<char *> argv;
    for (QByteArray &word : encoded)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(workingFolder);
    const char *folderName = workingFolder.isEmpty() ? nullptr : folder.constData();

    Pipe go, report;
    if (!go.ok() || !report.ok())
        return 1;
    // Started twice removed, so that nobody has to reap it however long it runs; the
    // middle child passes on the grandchild's id.
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0)
            becomeProgram(argv.data(), folderName, go, report.write());
        writeAll(report.write(), &grandchild, sizeof grandchild);
        _exit(0);
    }
    report.closeWrite();
    go.closeRead();
    waitpid(child, nullptr, 0);
    pid_t grandchild = -1;
    if (!readAll(report.read(), &grandchild, sizeof grandchild) || grandchild <= 0)
        return 1;
    // The grandchild waits for `go`, so the id cannot belong to another process yet.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, grandchild, 0));
    go.closeWrite();
    int error = 0;
    const bool failed = readAll(report.read(), &error, sizeof error);
    if (pidfd >= 0) {
        if (!failed)
            waitForEnd(pidfd, waitMs);
        close(pidfd);
    }
    return failed ? 1 : 0;
}

void ZqLengthyOp(QObject *window)
{
    if (!QCoreApplication::instance())
        return;
    if (window)
        QCoreApplication::sendPostedEvents(window);
    QCoreApplication::processEvents();
}
