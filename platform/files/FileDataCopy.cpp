/*
 * Copies file contents by descriptor, moving only the ranges that hold data. CopyFileInto opens
 * both ends and calls CopyFileData, which finds the data ranges and gives them to copyRange; that
 * lets the kernel copy and falls back to plain reads and writes. Failure is told through errno, so
 * nothing may disturb it on the way up.
 */
#include "platform/files/FileDataCopy.h"

#include "platform/files/Descriptor.h"
#include "platform/files/WholeWrite.h"

#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kCopyChunk = 1 << 16;

// Where copy_file_range cannot copy between the two file systems.
bool copyByReading(int source, int target, off_t from, off_t to)
{
    QByteArray chunk(kCopyChunk, Qt::Uninitialized);
    while (from < to) {
        // Reads are capped at the chunk: a range of 70000 bytes takes one of 65536 and one of
        // 4464, if none comes back short.
        const ssize_t read = ::pread(source, chunk.data(), size_t(qMin<off_t>(kCopyChunk, to - from)), from);
        if (read <= 0)
            return read == 0;
        if (!WriteWholeAt(target, chunk.constData(), size_t(read), from))
            return false;
        from += read;
    }
    return true;
}

bool copyRange(int source, int target, off_t from, off_t to)
{
    while (from < to) {
        loff_t in = from;
        loff_t out = from;
        const ssize_t copied = ::copy_file_range(source, &in, target, &out, size_t(to - from), 0);
        // The fallback starts at the present `from`, so what the kernel has already copied is not
        // copied again.
        if (copied < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL))
            return copyByReading(source, target, from, to);
        // Nothing more: the file was cut short meanwhile, and what it held is copied.
        if (copied <= 0)
            return copied == 0;
        from += copied;
    }
    return true;
}

} // namespace

bool CopyFileData(int source, int target, off_t size)
{
    // Setting the length first lets the loop skip holes, a trailing one included: they read as
    // zeros in a new target.
    if (::ftruncate(target, size) != 0)
        return false;
    for (off_t position = 0; position < size;) {
        const off_t data = ::lseek(source, position, SEEK_DATA);
        if (data < 0)
            return errno == ENXIO; // a hole to the end
        const off_t hole = ::lseek(source, data, SEEK_HOLE);
        // The file's end counts as a hole. With size 100000 and a hole over the first 65536 bytes,
        // data starts at 65536, the next hole is at 100000, and one range is copied. qMin stops at
        // `size` if the source has grown.
        if (hole < 0 || !copyRange(source, target, data, qMin(hole, size)))
            return false;
        position = hole;
    }
    return true;
}

QString CopyFileInto(const QString &source, int folder, const QByteArray &name)
{
    // O_NONBLOCK keeps the open of a pipe from waiting for a writer, so that the type check below
    // can turn it away.
    const Descriptor from(::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status = {};
    if (!from.Valid() || ::fstat(from.Get(), &status) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("it is not a file");
    // O_EXCL makes an existing name, even a link, an error rather than something to write into.
    const Descriptor to(::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!to.Valid() || !CopyFileData(from.Get(), to.Get(), status.st_size))
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}
