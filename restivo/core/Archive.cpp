/*
 * Writes and reads numbers and texts as a stream of little-endian bytes, the same on any machine.
 * An archive made from a pointer appends to the caller's buffer; one made from data reads forward
 * through it, with take as the single gate that checks the bytes left and throws at the end. The
 * two directions mirror each other, so values must be read in the order and with the types they
 * were written.
 */
#include "restivo/Archive.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr quint8 kLongLength = 0xFF;
constexpr quint16 kWideMarker = 0xFFFE;
constexpr quint16 kLongerLength = 0xFFFF;

bool fitsLatin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

CArchiveException::CArchiveException(Cause cause)
    : std::runtime_error("archive: unexpected end of file"), m_cause(cause)
{
}

CArchive::CArchive(QByteArray *buffer) : m_out(buffer) {}

CArchive::CArchive(const QByteArray &data) : m_in(data) {}

void CArchive::write(const void *bytes, qsizetype size)
{
    m_out->append(static_cast<const char *>(bytes), size);
}

CArchive &CArchive::operator<<(std::int32_t value)
{
    const std::int32_t little = qToLittleEndian(value);
    write(&little, sizeof little);
    return *this;
}

CArchive &CArchive::operator<<(float value)
{
    // The bits are copied, not converted: 1.0 is written as 00 00 80 3F.
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return *this << static_cast<std::int32_t>(bits);
}

void CArchive::writeLength(quint32 length)
{
    // 254 takes the one byte FE; 300 takes FF 2C 01; 65534 is already the wide marker, so it takes
    // FF FF FF FE FF 00 00.
    if (length < kLongLength) {
        const quint8 byte = static_cast<quint8>(length);
        write(&byte, 1);
        return;
    }
    write(&kLongLength, 1);
    if (length < kWideMarker) {
        const quint16 word = qToLittleEndian(static_cast<quint16>(length));
        write(&word, 2);
        return;
    }
    const quint16 marker = qToLittleEndian(kLongerLength);
    write(&marker, 2);
    const quint32 dword = qToLittleEndian(length);
    write(&dword, 4);
}

CArchive &CArchive::operator<<(const QString &text)
{
    if (fitsLatin1(text)) {
        const QByteArray bytes = text.toLatin1();
        writeLength(static_cast<quint32>(bytes.size()));
        write(bytes.constData(), bytes.size());
        return *this;
    }
    // U+03A9 alone becomes FF FE FF 01 A9 03. The length counts 16-bit units, not bytes or
    // characters.
    const quint16 marker = qToLittleEndian(kWideMarker);
    write(&kLongLength, 1);
    write(&marker, 2);
    writeLength(static_cast<quint32>(text.size()));
    for (const QChar c : text) {
        const quint16 unit = qToLittleEndian(c.unicode());
        write(&unit, 2);
    }
    return *this;
}

const char *CArchive::take(qsizetype size)
{
    // Checked before the position moves; the pointer returned leads into m_in and is not a copy.
    if (size < 0 || size > BytesLeft())
        throw CArchiveException(CArchiveException::endOfFile);
    const char *bytes = m_in.constData() + m_pos;
    m_pos += size;
    return bytes;
}

CArchive &CArchive::operator>>(std::int32_t &value)
{
    value = qFromLittleEndian<std::int32_t>(take(4));
    return *this;
}

CArchive &CArchive::operator>>(float &value)
{
    std::int32_t bits;
    *this >> bits;
    std::memcpy(&value, &bits, sizeof value);
    return *this;
}

quint32 CArchive::readLength(bool *wide)
{
    *wide = false;
    quint8 byte = static_cast<quint8>(*take(1));
    if (byte < kLongLength)
        return byte;
    quint16 word = qFromLittleEndian<quint16>(take(2));
    // After the wide marker a second length follows in the same scheme, so reading starts over
    // with one byte.
    if (word == kWideMarker) {
        *wide = true;
        byte = static_cast<quint8>(*take(1));
        if (byte < kLongLength)
            return byte;
        word = qFromLittleEndian<quint16>(take(2));
    }
    if (word < kLongerLength)
        return word;
    return qFromLittleEndian<quint32>(take(4));
}

CArchive &CArchive::operator>>(QString &text)
{
    bool wide = false;
    const quint32 length = readLength(&wide);
    // The length is checked against the data before anything is allocated for it.
    const qint64 bytes = static_cast<qint64>(length) * (wide ? 2 : 1);
    const char *data = take(static_cast<qsizetype>(bytes));
    if (!wide) {
        text = QString::fromLatin1(data, static_cast<qsizetype>(length));
        return *this;
    }
    // Reached only once the data has been taken, so a text cut short leaves the caller's string as
    // it was.
    text.resize(static_cast<qsizetype>(length));
    for (quint32 i = 0; i < length; ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(data + 2 * i));
    return *this;
}
