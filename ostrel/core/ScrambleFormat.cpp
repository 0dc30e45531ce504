#include "ScrambleFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include <QtEndian>

namespace ScrambleFormat {
namespace {

constexpr char kRunStart = 0x1E; // RS, then the count in decimal digits
constexpr char kRunChar = 0x1D;  // GS, then the repeated character
constexpr char kRunEnd = 0x1F;   // US
constexpr qsizetype kMaxPiece = 1023;
constexpr qsizetype kShortPiece = 3;
constexpr char kMarkerStart[] = "*PP*";
constexpr char kMarkerEnd[] = "*EPP*";
constexpr qsizetype kMarkerStartLength = 4;
constexpr qsizetype kMarkerEndLength = 5;

// The length of the piece that starts at `start`.
qsizetype pieceLength(const QByteArray &text, qsizetype start)
{
    const qsizetype feed = text.indexOf('\n', start);
    const qsizetype length = feed < 0 ? text.size() - start : feed + 1 - start;
    return std::min(length, kMaxPiece);
}

// Text is scanned and copied a word of eight bytes at a time; a word copied whole may put
// up to this many bytes past what is kept, which the next write covers.
constexpr qsizetype kWordSlack = 8;
constexpr quint64 kEveryByte = 0x0101010101010101;

// The high bit of each zero byte of `word`; the lowest one marked is exact, which is the
// only one read.
quint64 zeroBytes(quint64 word)
{
    return (word - kEveryByte) & ~word & (kEveryByte << 7);
}

quint64 wordAt(const char *at)
{
    return qFromLittleEndian<quint64>(at); // the first byte lowest
}

// Copies text[from, end) to `out` up to the first byte that stops it and returns where it
// stopped. `wordStops` marks the stopping bytes among the eight at a pointer, as
// zeroBytes does; `byteStops` tells of the byte at an index. A word is taken whole only
// while the byte after it is in the range.
template <class WordStops, class ByteStops>
qsizetype copyUntil(const char *text, qsizetype from, qsizetype end, char *&out, WordStops wordStops,
                    ByteStops byteStops)
{
    qsizetype i = from;
    for (; i + 8 < end; i += 8, out += 8) {
        std::memcpy(out, text + i, 8);
        if (const quint64 marks = wordStops(text + i)) {
            const qsizetype stop = std::countr_zero(marks) / 8;
            out += stop;
            return i + stop;
        }
    }
    for (; i < end && !byteStops(i); ++i)
        *out++ = text[i];
    return i;
}

// Copies text[from, end) up to the first line feed or the first of two equal bytes.
qsizetype copyToRunOrLineEnd(const char *text, qsizetype from, qsizetype end, char *&out)
{
    return copyUntil(
        text, from, end, out,
        [](const char *at) {
            const quint64 word = wordAt(at);
            return zeroBytes(word ^ wordAt(at + 1)) | zeroBytes(word ^ (kEveryByte * '\n'));
        },
        [text, end](qsizetype i) { return text[i] == '\n' || (i + 1 < end && text[i] == text[i + 1]); });
}

// A run's count in decimal: at most kMaxPiece, so four digits at most.
char *writeCount(char *out, qsizetype count)
{
    if (count >= 1000)
        *out++ = static_cast<char>('0' + count / 1000);
    if (count >= 100)
        *out++ = static_cast<char>('0' + count / 100 % 10);
    if (count >= 10)
        *out++ = static_cast<char>('0' + count / 10 % 10);
    *out++ = static_cast<char>('0' + count % 10);
    return out;
}

// Packs text[0, size) into `out`, which has room for kWorstPacking times the text and
// kWordSlack more; returns the end of what was written. A piece ends at its line feed or
// after kMaxPiece bytes, and no run goes past its piece's end.
constexpr qsizetype kWorstPacking = 3; // a run of two takes five bytes
char *packText(const char *text, qsizetype size, char *out)
{
    for (qsizetype start = 0; start < size;) {
        // Short pieces go as they are: the last few bytes, or a piece that ends in its
        // line feed and so holds no run.
        if (size - start < kShortPiece)
            return std::copy(text + start, text + size, out);
        const qsizetype end = std::min(start + kMaxPiece, size);
        qsizetype i = start;
        while ((i = copyToRunOrLineEnd(text, i, end, out)) < end && text[i] != '\n') {
            qsizetype run = 2;
            while (i + run < end && text[i + run] == text[i])
                ++run;
            *out++ = kRunStart;
            out = writeCount(out, run);
            *out++ = kRunChar;
            *out++ = text[i];
            *out++ = kRunEnd;
            i += run;
        }
        if (i < end)
            *out++ = text[i++];
        start = i;
    }
    return out;
}

// Appends the packing of `text`; false for a text holding the packing byte.
bool packInto(const QByteArray &text, QByteArray &out)
{
    if (text.contains(kRunStart))
        return false;
    const qsizetype at = out.size();
    out.resize(at + kWorstPacking * text.size() + kWordSlack);
    out.truncate(packText(text.constData(), text.size(), out.data() + at) - out.constData());
    return true;
}

// A complete run at `start` (an RS byte): its count, character and length, or nothing.
struct Run
{
    qsizetype count;
    char character;
    qsizetype length;
};

std::optional<Run> runAt(QByteArrayView packed, qsizetype start)
{
    const char *const end = packed.data() + packed.size();
    const char *const digits = packed.data() + start + 1;
    const char *at = digits;
    qsizetype count = 0;
    constexpr qsizetype kMostDigits = 4; // any count of more is past what a piece holds
    for (; at < end && *at >= '0' && *at <= '9'; ++at) {
        if (at - digits < kMostDigits)
            count = count * 10 + (*at - '0');
    }
    if (at == digits || end - at < 3 || at[0] != kRunChar || at[2] != kRunEnd)
        return std::nullopt;
    return Run{at - digits > kMostDigits ? kMaxPiece + 1 : count, at[1], at + 3 - (digits - 1)};
}

// Rotates block[0, size) left by `bits` where it stands; a block is at most kBlockSize.
// Read from the block laid twice end to end, each byte is two neighbours shifted, with
// no wrapping to test.
void rotateLeftInPlace(char *block, qsizetype size, qsizetype bits)
{
    if (size == 0)
        return;
    const qsizetype shift = bits % (size * 8);
    const qsizetype bytes = shift / 8;
    const unsigned rest = static_cast<unsigned>(shift % 8);
    // Zeros after the two copies let the last word look one word ahead.
    unsigned char twice[2 * kBlockSize + 8];
    std::memcpy(twice, block, size);
    std::memcpy(twice + size, block, size);
    std::memset(twice + 2 * size, 0, 8);
    const unsigned char *from = twice + bytes;
    if (rest == 0) {
        std::memcpy(block, from, size);
        return;
    }
    // Eight bytes at a time: each word shifted and topped up with the next word's high bits.
    qsizetype i = 0;
    for (quint64 word = qFromBigEndian<quint64>(from); i + 8 <= size; i += 8) {
        const quint64 next = qFromBigEndian<quint64>(from + i + 8);
        qToBigEndian((word << rest) | (next >> (64 - rest)), block + i);
        word = next;
    }
    for (; i < size; ++i)
        block[i] = static_cast<char>((unsigned(from[i]) << rest) | (unsigned(from[i + 1]) >> (8 - rest)));
}

void rotateRightInPlace(char *block, qsizetype size, qsizetype bits)
{
    if (size != 0)
        rotateLeftInPlace(block, size, size * 8 - bits % (size * 8));
}

} // namespace

std::vector<QByteArray> pieces(const QByteArray &text)
{
    std::vector<QByteArray> result;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype length = pieceLength(text, start);
        result.push_back(text.mid(start, length));
        start += length;
    }
    return result;
}

QByteArray rotateLeft(const QByteArray &block, qsizetype bits)
{
    QByteArray out = block;
    rotateLeftInPlace(out.data(), out.size(), bits);
    return out;
}

QByteArray rotateRight(const QByteArray &block, qsizetype bits)
{
    QByteArray out = block;
    rotateRightInPlace(out.data(), out.size(), bits);
    return out;
}

std::optional<QByteArray> pack(const QByteArray &text)
{
    QByteArray out;
    out.reserve(kWorstPacking * text.size());
    if (!packInto(text, out))
        return std::nullopt;
    return out;
}

std::optional<QByteArray> unpack(QByteArrayView packed)
{
    // Written through a cursor; the room always holds the rest of the input as it stands
    // and kWordSlack more, and grows only when a run gives more than it takes.
    const char *const in = packed.data();
    const qsizetype size = packed.size();
    QByteArray out(size + kWordSlack, Qt::Uninitialized);
    char *to = out.data();
    for (qsizetype i = 0; i < size;) {
        i = copyUntil(
            in, i, size, to, [](const char *at) { return zeroBytes(wordAt(at) ^ (kEveryByte * kRunStart)); },
            [in](qsizetype at) { return in[at] == kRunStart; });
        if (i == size)
            break;
        // Bytes that start no complete run are copied.
        const std::optional<Run> run = runAt(packed, i);
        if (!run) {
            *to++ = in[i++];
            continue;
        }
        if (run->count < 1 || run->count > kMaxPiece)
            return std::nullopt;
        i += run->length;
        const qsizetype used = to - out.constData();
        const qsizetype room = used + run->count + (size - i) + kWordSlack;
        if (room > out.size()) {
            out.resize(std::max(room, 2 * out.size()));
            to = out.data() + used;
        }
        const quint64 repeated = kEveryByte * static_cast<unsigned char>(run->character);
        for (qsizetype at = 0; at < run->count; at += 8)
            std::memcpy(to + at, &repeated, 8);
        to += run->count;
    }
    out.truncate(to - out.constData());
    return out;
}

std::optional<QByteArray> passwordMarker(const QByteArray &password)
{
    const QByteArray marker = kMarkerStart + password + kMarkerEnd;
    const bool readsBack = marker.lastIndexOf(kMarkerStart) == 0
                           && marker.indexOf(kMarkerEnd) == marker.size() - kMarkerEndLength;
    if (!readsBack || marker.size() > kBlockSize)
        return std::nullopt;
    return marker;
}

std::optional<QByteArray> scramble(const QByteArray &text, const QByteArray &marker)
{
    // Header line, packed text and marker in one buffer. The text is packed the marker's
    // length further on; block 1's share of it moves down and the marker goes in after
    // it, so that the rest never moves. Then every block turns where it stands.
    const qsizetype headerSize = qsizetype(sizeof kHeaderLine) - 1;
    QByteArray out(headerSize + marker.size(), Qt::Uninitialized);
    std::memcpy(out.data(), kHeaderLine, headerSize);
    if (!packInto(text, out))
        return std::nullopt;
    const qsizetype firstShare = std::min(out.size() - headerSize - marker.size(), kBlockSize - marker.size());
    char *const blocks = out.data() + headerSize;
    std::memmove(blocks, blocks + marker.size(), firstShare);
    std::memcpy(blocks + firstShare, marker.constData(), marker.size());
    for (qsizetype from = headerSize; from < out.size(); from += kBlockSize)
        rotateLeftInPlace(out.data() + from, std::min(kBlockSize, out.size() - from), kRotationBits);
    return out;
}

std::optional<Located> locate(const QByteArray &file)
{
    // The header line counts only as a whole piece: where a line starts, or a whole number
    // of longest pieces into a long line. It ends in a line feed, so no piece start is
    // looked for past the one before. Candidates are found by their first byte (memchr),
    // which on text is far quicker than a skipping search.
    const std::string_view all(file.constData(), file.size());
    const std::string_view header(kHeaderLine);
    for (size_t at = all.find(header); at != all.npos; at = all.find(header, at + 1)) {
        const size_t feed = at == 0 ? all.npos : all.rfind('\n', at - 1);
        const size_t lineStart = feed == all.npos ? 0 : feed + 1;
        if ((at - lineStart) % kMaxPiece == 0)
            return Located{qsizetype(at + header.size()), file.mid(qsizetype(at) + 8, qsizetype(header.size()) - 9)};
    }
    return std::nullopt;
}

std::optional<Restored> restore(std::span<char> blocks)
{
    const qsizetype size = qsizetype(blocks.size());
    const qsizetype firstSize = std::min(kBlockSize, size);
    rotateRightInPlace(blocks.data(), firstSize, kRotationBits);
    const QByteArrayView first(blocks.data(), firstSize);
    if (first.size() < kMarkerStartLength + kMarkerEndLength || !first.endsWith(kMarkerEnd))
        return std::nullopt;
    const qsizetype start = first.lastIndexOf(kMarkerStart, first.size() - kMarkerEndLength - kMarkerStartLength);
    if (start < 0)
        return std::nullopt;
    Restored restored;
    restored.password =
        first.sliced(start + kMarkerStartLength, firstSize - kMarkerEndLength - start - kMarkerStartLength).toByteArray();
    for (qsizetype from = kBlockSize; from < size; from += kBlockSize)
        rotateRightInPlace(blocks.data() + from, std::min(kBlockSize, size - from), kRotationBits);
    // Block 1's text moves up against block 2, over the marker, so that the packed text
    // is one stretch.
    char *packed = std::copy_backward(blocks.data(), blocks.data() + start, blocks.data() + firstSize);
    restored.packed = QByteArrayView(packed, size - firstSize + start);
    return restored;
}

} // namespace ScrambleFormat
