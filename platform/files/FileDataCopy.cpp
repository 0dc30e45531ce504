#include "platform/files/FileDataCopy.h"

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
    if (::ftruncate(target, size) != 0)
        return false;
    for (off_t position = 0; position < size;) {
        const off_t data = ::lseek(source, position, SEEK_DATA);
        if (data < 0)
            return errno == ENXIO; // a hole to the end
        const off_t hole = ::lseek(source, data, SEEK_HOLE);
        if (hole < 0 || !copyRange(source, target, data, qMin(hole, size)))
            return false;
        position = hole;
    }
    return true;
}

QString CopyFileInto(const QString &source, int folder, const QByteArray &name)
{
    const int from = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status = {};
    QString why;
    if (from < 0 || ::fstat(from, &status) != 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
    } else if (!S_ISREG(status.st_mode)) {
        why = QStringLiteral("it is not a file");
    } else {
        const int to = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (to < 0 || !CopyFileData(from, to, status.st_size))
            why = QString::fromLocal8Bit(std::strerror(errno));
        if (to >= 0)
            ::close(to);
    }
    if (from >= 0)
        ::close(from);
    return why;
}
