/*
 * Passes a block of bytes to a separate downloader program and waits for its answer. Run makes the
 * shared memory object, then the semaphore, and only then starts the program, so both exist by the
 * time it can look for them. start forks twice and learns through a pipe whether exec worked;
 * after that the semaphore is polled while Qt events run. Both objects belong to locals of Run, so
 * each return removes those that were made.
 */
#include "restivo/core/DownloaderHandOff.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How often the wait lets the windows paint.
constexpr std::chrono::milliseconds kPaintInterval(25);

// The shared block, removed by name when the hand-off ends whatever happened.
class SharedBlock
{
public:
    ~SharedBlock()
    {
        if (m_created)
            shm_unlink(DownloaderHandOff::kMappingName);
    }

    bool create(const QByteArray &block)
    {
        const int fd = shm_open(DownloaderHandOff::kMappingName, O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return false;
        // Set before sizing and copying, so a block that fails halfway is removed too. After a
        // failed shm_open it stays false, and the destructor leaves an object made by someone else
        // alone.
        m_created = true;
        const size_t size = static_cast<size_t>(block.size());
        bool written = false;
        if (ftruncate(fd, static_cast<off_t>(size)) == 0) {
            void *view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (view != MAP_FAILED) {
                std::memcpy(view, block.constData(), size);
                munmap(view, size);
                written = true;
            }
        }
        close(fd);
        return written;
    }

private:
    bool m_created = false;
};

class ReadSignal
{
public:
    ~ReadSignal()
    {
        if (m_semaphore == SEM_FAILED)
            return;
        sem_close(m_semaphore);
        // Without this the name would outlive the program, and the next create would fail with
        // EEXIST.
        sem_unlink(DownloaderHandOff::kEventName);
    }

    bool create()
    {
        m_semaphore = sem_open(DownloaderHandOff::kEventName, O_CREAT | O_EXCL, 0600, 0);
        return m_semaphore != SEM_FAILED;
    }

    // Waits for the downloader's post, letting queued events (painting) run meanwhile.
    bool wait(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            // Tried before the deadline is tested, so a post made during the last nap still counts
            // and a limit of 0 looks once.
            if (sem_trywait(m_semaphore) == 0)
                return true;
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::milliseconds::zero())
                return false;
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // The nap never exceeds the time left: with 10 ms to go it is 10 ms, with 3 s it is 25
            // ms. That stays far below the full second which the nanosecond field of timespec
            // cannot hold.
            const auto pause = std::min<std::chrono::nanoseconds>(left, kPaintInterval);
            const timespec nap{0, static_cast<long>(pause.count())};
            nanosleep(&nap, nullptr);
        }
    }

private:
    sem_t *m_semaphore = SEM_FAILED;
};

} // namespace

QString DownloaderHandOff::DownloaderPath(const QString &configured)
{
    if (!configured.isEmpty())
        return configured;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pelvard"));
}

DownloaderHandOff::Result DownloaderHandOff::Run(const QByteArray &block, const QString &downloader,
                                                 std::chrono::milliseconds wait)
{
    m_error.clear();
    SharedBlock shared;
    if (!shared.create(block))
        return notCreated(QStringLiteral("shared memory object"), kMappingName);
    ReadSignal signal;
    if (!signal.create())
        return notCreated(QStringLiteral("semaphore"), kEventName);
    if (!start(downloader))
        return NotStarted;
    return signal.wait(wait) ? Received : NoAnswer;
}

DownloaderHandOff::Result DownloaderHandOff::notCreated(const QString &kind, const char *name)
{
    // Read before anything else here, as building the texts could change errno.
    const int error = errno;
    const QString object = QStringLiteral("The %1 %2").arg(kind, QString::fromLatin1(name));
    // The names are the downloader's and the same for every user of the machine.
    m_error = error == EEXIST ? object
                                    + QStringLiteral(" exists already: another user's live update, or one "
                                                     "still running, holds it. The download can be handed "
                                                     "over once it is gone.")
                              : object + QStringLiteral(" could not be made: ")
                                    + QString::fromLocal8Bit(std::strerror(error));
    return NotCreated;
}

bool DownloaderHandOff::start(const QString &downloader)
{
    if (!QFileInfo(downloader).isAbsolute()) {
        m_error = QStringLiteral("%1 is not an absolute path.").arg(downloader);
        return false;
    }
    // Everything the children need is made before forking: after it, only calls that
    // are safe in a copy of a threaded process.
    const QByteArray path = QFile::encodeName(downloader);
    char *const argv[] = {const_cast<char *>(path.constData()), nullptr};
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }

    // Started twice removed, so that it is nobody's child to wait for; the report pipe
    // closes on a successful exec and carries errno from a failed one.
    const pid_t child = fork();
    if (child == 0) {
        const int keep = report[1];
        const pid_t grandchild = fork();
        // The child leaves at once, so the waitpid below does not wait for the downloader. _exit
        // skips the exit handlers copied from the parent.
        if (grandchild > 0)
            _exit(0);
        if (grandchild < 0) {
            const int error = errno;
            ssize_t ignored = write(keep, &error, sizeof error);
            (void)ignored;
            _exit(1);
        }
        // Keeps the downloader from inheriting this program's open files. With keep at 7, this
        // closes 3 to 6 and the next call 8 and up, leaving 0, 1, 2 and the pipe. With keep at 3
        // the range would run from 3 to 2, so it is skipped.
        if (keep > 3)
            close_range(3, static_cast<unsigned>(keep) - 1, 0);
        close_range(static_cast<unsigned>(keep) + 1, ~0U, 0);
        execv(argv[0], argv);
        const int error = errno;
        ssize_t ignored = write(keep, &error, sizeof error);
        (void)ignored;
        _exit(127);
    }
    // The parent's own write end has to go first: while it is open, the read below would never see
    // the end of the pipe.
    close(report[1]);
    if (child < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        close(report[0]);
        return false;
    }
    waitpid(child, nullptr, 0);
    int error = 0;
    const ssize_t got = read(report[0], &error, sizeof error);
    close(report[0]);
    // A successful exec closes the pipe with nothing written, so read returns 0; a failed second
    // fork or exec sends one whole int.
    if (got == sizeof error) {
        m_error = QStringLiteral("%1: %2").arg(downloader, QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    return true;
}
