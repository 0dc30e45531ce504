#include "platform/pictures/EmfFile.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Emf {

namespace {

constexpr quint32 kSignature = 0x464D4520; // " EMF" as the file stores it
constexpr quint32 kVersion = 0x10000;
constexpr qsizetype kBoundsOffset = 8;
constexpr qsizetype kSignatureOffset = 40;
// The header without extensions, with the pixel-format one, and with the micrometre
// one too.
constexpr qsizetype kBaseHeaderSize = 88;
constexpr qsizetype kPixelFormatHeaderSize = 100;
constexpr qsizetype kFullHeaderSize = 108;
// Where the description's length in characters and its offset sit, and the pixel
// format's size in bytes and its offset.
constexpr qsizetype kDescriptionOffset = 60;
constexpr qsizetype kPixelFormatOffset = 88;
// No picture comes near it: half a billion pixels, or five kilometres in hundredths of
// a millimetre. Within it every size and far edge reckoned from two edges fits an int.
constexpr qint32 kLargestCoordinate = 1 << 29;

quint32 wordAt(QByteArrayView data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.data() + offset);
}

qint32 intAt(QByteArrayView data, qsizetype offset)
{
    return qFromLittleEndian<qint32>(data.data() + offset);
}

Edges edgesAt(QByteArrayView data, qsizetype offset)
{
    return {intAt(data, offset), intAt(data, offset + 4), intAt(data, offset + 8), intAt(data, offset + 12)};
}

QSize sizeAt(QByteArrayView data, qsizetype offset)
{
    return {intAt(data, offset), intAt(data, offset + 4)};
}

QDataStream &operator<<(QDataStream &out, const Edges &e)
{
    return out << e.left << e.top << e.right << e.bottom;
}

// Qt's own operator for QSize follows QDataStream's versions; the file's layout does not.
struct Extent
{
    QSize size;
};

QDataStream &operator<<(QDataStream &out, Extent e)
{
    return out << qint32(e.size.width()) << qint32(e.size.height());
}

// The micrometre extension is there only when the header is long enough and the
// description and pixel format, which may follow the base header, do not sit in it.
bool hasMicrometres(QByteArrayView data, quint32 headerSize)
{
    const auto clear = [&](qsizetype countOffset, qsizetype placeOffset) {
        return wordAt(data, countOffset) == 0 || wordAt(data, placeOffset) >= kFullHeaderSize;
    };
    return headerSize >= kFullHeaderSize && clear(kDescriptionOffset, kDescriptionOffset + 4)
           && clear(kPixelFormatOffset, kPixelFormatOffset + 4);
}

// The record chain from the header to the end record, each record whole.
bool recordsAreWhole(QByteArrayView data, QString *error)
{
    qsizetype offset = 0;
    for (int index = 0;; ++index) {
        if (data.size() - offset < 8) {
            *error = QStringLiteral("the file ends before its end record");
            return false;
        }
        const quint32 type = wordAt(data, offset);
        const quint32 size = wordAt(data, offset + 4);
        if (size < 8 || size % 4 != 0 || size > quint64(data.size() - offset)) {
            *error = QStringLiteral("record %1 is damaged or cut short").arg(index);
            return false;
        }
        if (type == quint32(RecordType::Header) && offset != 0) {
            *error = QStringLiteral("record %1 is a second header").arg(index);
            return false;
        }
        if (type == quint32(RecordType::EndOfFile))
            return true;
        offset += size;
    }
}

} // namespace

bool looksLikeEmf(QByteArrayView data)
{
    return data.size() >= kBaseHeaderSize && wordAt(data, 0) == quint32(RecordType::Header)
           && wordAt(data, kSignatureOffset) == kSignature;
}

QByteArray headerRecord(const Header &header)
{
    // The description follows the header's fields, ended by two zero characters as
    // players expect, and padded to whole words.
    QByteArray description;
    if (!header.description.isEmpty()) {
        const QString text = header.description + QChar(0) + QChar(0);
        for (const QChar c : text)
            description.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        description.append(QByteArray((4 - description.size() % 4) % 4, '\0'));
    }
    const quint32 characters = header.description.isEmpty() ? 0 : quint32(header.description.size() + 2);
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(RecordType::Header) << quint32(kFullHeaderSize + description.size()) << header.bounds
        << header.frame << kSignature << kVersion << header.bytes << header.records << header.handles
        << quint16(0) // reserved
        << characters << quint32(characters ? kFullHeaderSize : 0)
        << quint32(0) // no palette
        << Extent{header.devicePixels} << Extent{header.deviceMillimetres}
        << quint32(0) << quint32(0) << quint32(0) // no pixel format, no OpenGL
        << Extent{header.deviceMicrometres};
    return record + description;
}

std::optional<Header> readHeader(QByteArrayView data, QString *error)
{
    if (!looksLikeEmf(data)) {
        *error = QStringLiteral("not an enhanced metafile");
        return std::nullopt;
    }
    const quint32 headerSize = wordAt(data, 4);
    if (headerSize < kBaseHeaderSize) {
        *error = QStringLiteral("the header is cut short");
        return std::nullopt;
    }
    if (!recordsAreWhole(data, error))
        return std::nullopt;
    Header header;
    header.bounds = edgesAt(data, kBoundsOffset);
    header.frame = edgesAt(data, 24);
    header.bytes = wordAt(data, 48);
    header.records = wordAt(data, 52);
    header.handles = qFromLittleEndian<quint16>(data.data() + 56);
    header.devicePixels = sizeAt(data, 72);
    header.deviceMillimetres = sizeAt(data, 80);
    if (hasMicrometres(data, headerSize))
        header.deviceMicrometres = sizeAt(data, 100);
    const quint32 characters = wordAt(data, kDescriptionOffset);
    const quint32 place = wordAt(data, kDescriptionOffset + 4);
    if (characters > 0 && place >= kBaseHeaderSize && place <= headerSize && characters <= (headerSize - place) / 2) {
        const auto *units = reinterpret_cast<const char16_t *>(data.data() + place);
        QString text;
        for (quint32 i = 0; i < characters; ++i)
            text.append(QChar(qFromLittleEndian<quint16>(units + i)));
        while (text.endsWith(QChar(0)))
            text.chop(1);
        header.description = text;
    }
    const auto inRange = [](const Edges &e) {
        return std::ranges::all_of(std::array{e.left, e.top, e.right, e.bottom},
                                   [](qint32 v) { return std::abs(qint64(v)) <= kLargestCoordinate; });
    };
    if (!inRange(header.bounds) || !inRange(header.frame)) {
        *error = QStringLiteral("the header's rectangles are out of range");
        return std::nullopt;
    }
    if (header.devicePixels.isEmpty() || header.deviceMillimetres.isEmpty()) {
        *error = QStringLiteral("the header names no reference device");
        return std::nullopt;
    }
    return header;
}

QByteArray forPlayer(QByteArrayView file, const Edges &bounds)
{
    QByteArray played = file.toByteArray();
    QByteArray edges;
    QDataStream out(&edges, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << bounds;
    played.replace(kBoundsOffset, edges.size(), edges);
    if (wordAt(file, 4) >= kPixelFormatHeaderSize)
        played.replace(kPixelFormatOffset, 8, QByteArray(8, '\0'));
    played.replace(kDescriptionOffset, 8, QByteArray(8, '\0'));
    return played;
}

QByteArray withDescription(QByteArrayView file, const QString &description)
{
    QString error;
    std::optional<Header> header = readHeader(file, &error);
    if (!header)
        return file.toByteArray();
    const QByteArrayView records = file.sliced(wordAt(file, 4));
    header->description = description;
    header->bytes = quint32(headerRecord(*header).size() + records.size());
    return headerRecord(*header) + records.toByteArray();
}

void forEachRecord(QByteArrayView file, const std::function<void(quint32 type, qsizetype offset, quint32 size)> &visit)
{
    for (qsizetype offset = wordAt(file, 4);; offset += wordAt(file, offset + 4)) {
        const quint32 type = wordAt(file, offset);
        if (type == quint32(RecordType::EndOfFile))
            return;
        visit(type, offset, wordAt(file, offset + 4));
    }
}

} // namespace Emf
