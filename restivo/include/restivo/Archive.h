#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

// Raised when a read runs past the end of the archived data.
class CArchiveException : public std::runtime_error
{
public:
    enum Cause { endOfFile };

    explicit CArchiveException(Cause cause);
    Cause m_cause;
};

// The binary form in which product records travel to the downloader: little-endian
// integers and floats, texts with a length prefix of one, three or seven bytes and
// without terminator. Texts that Latin-1 cannot hold are written with 16-bit
// characters behind the wide marker, and both forms are read.
class CArchive
{
public:
    // Storing: everything written is appended to `buffer`.
    explicit CArchive(QByteArray *buffer);
    // Loading from `data`, which must outlive the archive.
    explicit CArchive(const QByteArray &data);

    bool IsStoring() const { return m_out != nullptr; }
    qsizetype BytesLeft() const { return m_in.size() - m_pos; }

    CArchive &operator<<(std::int32_t value);
    CArchive &operator<<(float value);
    CArchive &operator<<(const QString &text);

    CArchive &operator>>(std::int32_t &value);
    CArchive &operator>>(float &value);
    CArchive &operator>>(QString &text);

private:
    void write(const void *bytes, qsizetype size);
    void writeLength(quint32 length);
    // Takes `size` bytes, or raises the end-of-file error before touching anything.
    const char *take(qsizetype size);
    quint32 readLength(bool *wide);

    QByteArray *m_out = nullptr;
    QByteArray m_in;
    qsizetype m_pos = 0;
};
