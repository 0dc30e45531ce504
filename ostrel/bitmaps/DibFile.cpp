#include "DibFile.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kInfoHeaderSize = 40;
constexpr qint64 kMaxColours = 256;
constexpr quint32 kUncompressed = 0;
constexpr quint32 kRle8 = 1;
constexpr quint32 kRle4 = 2;
constexpr quint32 kBitFields = 3;
constexpr quint16 kBmpType = 0x4D42; // "BM"
// The widest or tallest bitmap read. Pictures are shown at one pixel a hundredth of an
// inch, as the panel pictures are: the largest panel's is 750 pixels tall (7.5 inches),
// and a screen is a few thousand pixels wide. Run-length coded pixels need no bytes a
// row, so without this bound a file of a few hundred bytes could have the decoder make
// a picture of hundreds of megabytes.
constexpr qint64 kMaxSide = 4096;

quint16 word(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 dword(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

qint32 signedDword(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// Reads `size` bytes from the descriptor's current position.
bool readExactly(int fd, char *buffer, qint64 size)
{
    while (size > 0) {
        const ssize_t got = read(fd, buffer, static_cast<size_t>(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        buffer += got;
        size -= got;
    }
    return true;
}

// The file's stated bytes: the file header says how many, which the file must hold.
QByteArray readStated(const QString &path)
{
    if (path.startsWith(QLatin1Char(':'))) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = resource.read(kFileHeaderSize);
        if (bytes.size() != kFileHeaderSize || word(bytes, 0) != kBmpType)
            return {};
        const qint64 stated = dword(bytes, 2);
        if (stated < kFileHeaderSize + kInfoHeaderSize || stated > resource.size())
            return {};
        return bytes + resource.read(stated - kFileHeaderSize);
    }
    // Never blocks on a FIFO or a device: only a regular file is read.
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat status {};
    QByteArray bytes(kFileHeaderSize, Qt::Uninitialized);
    bool ok = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && readExactly(fd, bytes.data(), kFileHeaderSize)
              && word(bytes, 0) == kBmpType;
    const qint64 stated = ok ? dword(bytes, 2) : 0;
    ok = ok && stated >= kFileHeaderSize + kInfoHeaderSize && stated <= status.st_size;
    if (ok) {
        bytes.resize(stated);
        ok = readExactly(fd, bytes.data() + kFileHeaderSize, stated - kFileHeaderSize);
    }
    close(fd);
    return ok ? bytes : QByteArray();
}

// The headers describe pixel data the bytes hold.
bool plausible(const QByteArray &bytes)
{
    const qint64 size = bytes.size();
    const qint64 infoSize = dword(bytes, kFileHeaderSize);
    if (infoSize < kInfoHeaderSize || kFileHeaderSize + infoSize > size)
        return false;
    const qint64 width = signedDword(bytes, 18);
    const qint64 height = signedDword(bytes, 22);
    const int bits = word(bytes, 28);
    const quint32 compression = dword(bytes, 30);
    const qint64 used = dword(bytes, 46);
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    // Run-length coding comes with its own depth and only bottom-up.
    const bool runLength = (compression == kRle8 && bits == 8) || (compression == kRle4 && bits == 4);
    if (runLength && height < 0)
        return false;
    if (compression != kUncompressed && !runLength && !(compression == kBitFields && (bits == 16 || bits == 32)))
        return false;
    const qint64 colours = used != 0 ? used : (bits <= 8 ? qint64(1) << bits : 0);
    if (colours > kMaxColours)
        return false;
    const qint64 masks = compression == kBitFields && infoSize == kInfoHeaderSize ? 12 : 0;
    const qint64 tableEnd = kFileHeaderSize + infoSize + masks + colours * 4;
    const qint64 pixels = dword(bytes, 10);
    if (tableEnd > size || pixels < tableEnd || pixels > size)
        return false;
    // Coded pixels have no size a row: the coded size, when the header gives it, lies
    // in the file, the runs stop where the bytes end, and the reader allocates no
    // picture beyond its limit.
    if (runLength)
        return pixels < size && pixels + qint64(dword(bytes, 34)) <= size;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return stride * std::abs(height) <= size - pixels;
}

// The highest colour index a pixel of the indexed picture holds.
int highestIndex(const QImage &image)
{
    int highest = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (image.depth() == 8) {
            const uchar *line = image.constScanLine(y);
            highest = std::max<int>(highest, *std::max_element(line, line + image.width()));
            continue;
        }
        for (int x = 0; x < image.width(); ++x)
            highest = std::max(highest, image.pixelIndex(x, y));
    }
    return highest;
}

// A file may state fewer colours than its pixels' indices reach, and drawing looks every
// index up in the table: such a picture gets a full table, the colours it lacks black.
QImage withFullColourTable(QImage image)
{
    if (image.isNull() || image.depth() > 8)
        return image;
    const int full = 1 << image.depth();
    if (image.colorCount() >= full || highestIndex(image) < image.colorCount())
        return image;
    QList<QRgb> table = image.colorTable();
    table.resize(full, qRgb(0, 0, 0));
    image.setColorTable(table);
    return image;
}

} // namespace

QImage ReadDibFile(const QString &path)
{
    const QByteArray bytes = readStated(path);
    if (bytes.isEmpty() || !plausible(bytes))
        return {};
    const qint64 width = signedDword(bytes, 18);
    const qint64 height = std::abs(qint64(signedDword(bytes, 22)));
    if (width > kMaxSide || height > kMaxSide) {
        qWarning("The bitmap %s is not read: it states %lld x %lld pixels, more than the %lld a side of any "
                 "picture shown",
                 qUtf8Printable(QDir::toNativeSeparators(path)), width, height, kMaxSide);
        return {};
    }
    return withFullColourTable(QImage::fromData(bytes, "BMP"));
}
