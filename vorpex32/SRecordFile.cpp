#include "vorpex32/SRecordFile.h"
#include "vorpex32/Vorpex32App.h"

#include "platform/HexDigit.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kUnreadable = -12;
// Only this much of a line is looked at; the rest of a longer line is passed over.
constexpr qsizetype kLineLength = 255;

// A file opened for reading only when it is a regular file: a FIFO or a device
// would block the caller, and a folder has no lines.
class RegularFile
{
public:
    explicit RegularFile(const char *path)
    {
        const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat status{};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            return;
        }
        m_file = ::fdopen(fd, "r");
        if (!m_file)
            ::close(fd);
    }
    ~RegularFile()
    {
        if (m_file)
            std::fclose(m_file);
    }
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return m_file != nullptr; }

    // The next line's first characters; false at the end of the file.
    bool readLine(QByteArray &line)
    {
        line.clear();
        int c = std::getc(m_file);
        if (c == EOF)
            return false;
        for (; c != EOF && c != '\n'; c = std::getc(m_file)) {
            if (line.size() < kLineLength)
                line.append(char(c));
        }
        return true;
    }

private:
    std::FILE *m_file = nullptr;
};

quint32 field(const QByteArray &line, qsizetype from, qsizetype count)
{
    return line.size() >= from + count ? ParseHexDigits(QByteArrayView(line.constData() + from, count)) : 0;
}

int sizeOrUnreadable(qint64 size)
{
    return size > std::numeric_limits<int>::max() ? kUnreadable : int(size);
}

} // namespace

quint32 ParseHexDigits(QByteArrayView text)
{
    quint32 value = 0;
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return 0;
        value = value * 16 + quint32(digit);
    }
    return value;
}

int CVorpex32App::GetDisplayListSize(const char *path)
{
    if (!path || !*path)
        return kUnreadable;
    RegularFile file(path);
    if (!file.isOpen())
        return kUnreadable;
    QByteArray line;
    if (!file.readLine(line))
        return 0;
    if (line.mid(8, 4) == "4453")
        return sizeOrUnreadable(field(line, 12, 8));

    // The first line is passed over, whatever it holds. Addresses compare as signed
    // numbers, so one from 0x80000000 up never counts.
    std::int32_t highest = 0;
    quint32 byteCount = 0;
    bool found = false;
    while (file.readLine(line)) {
        const char type = line.size() > 1 ? line.at(1) : '\0';
        if (type == '7' || type == '9')
            break;
        if (type != '3')
            continue;
        const auto address = std::int32_t(field(line, 4, 8));
        if (address > highest) {
            highest = address;
            byteCount = field(line, 2, 2);
            found = true;
        }
    }
    // Without data there is no size, rather than a size of -5.
    if (!found)
        return 0;
    // The byte count covers the four address bytes and the checksum.
    return sizeOrUnreadable(qint64(highest) + qint64(byteCount) - 5);
}
