#include "ScrambleFormat.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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

// A run's count in decimal; a piece's run has at most four digits.
char *writeCount(char *out, qsizetype count)
{
    char digits[4];
    int size = 0;
    do {
        digits[size++] = static_cast<char>('0' + count % 10);
        count /= 10;
    } while (count > 0 && size < 4);
    while (size > 0)
        *out++ = digits[--size];
    return out;
}

// Packs one piece into `out`, which has room for kWorstPacking times its size; returns
// the end of what was written.
constexpr qsizetype kWorstPacking = 3; // a run of two takes five bytes
char *packPiece(const char *text, qsizetype size, char *out)
{
    if (size < kShortPiece)
        return std::copy_n(text, size, out);
    for (qsizetype i = 0; i < size;) {
        // The bytes before the next two equal ones go as they are.
        qsizetype first = i;
        while (first + 1 < size && text[first] != text[first + 1])
            ++first;
        if (first + 1 >= size)
            return std::copy(text + i, text + size, out);
        out = std::copy(text + i, text + first, out);
        qsizetype run = 2;
        while (first + run < size && text[first + run] == text[first])
            ++run;
        *out++ = kRunStart;
        out = writeCount(out, run);
        *out++ = kRunChar;
        *out++ = text[first];
        *out++ = kRunEnd;
        i = first + run;
    }
    return out;
}

// Appends the packing of `text`; false for a text holding the packing byte. `out` has
// room reserved for kWorstPacking times the text, so that it never moves while it grows;
// pages of the room that are never written cost nothing.
bool packInto(const QByteArray &text, QByteArray &out)
{
    if (text.contains(kRunStart))
        return false;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype length = pieceLength(text, start);
        const qsizetype at = out.size();
        out.resize(at + kWorstPacking * length);
        out.resize(packPiece(text.constData() + start, length, out.data() + at) - out.constData());
        start += length;
    }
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
    qsizetype i = start + 1;
    while (i < packed.size() && packed[i] >= '0' && packed[i] <= '9')
        ++i;
    const qsizetype digits = i - start - 1;
    if (digits == 0 || i + 2 >= packed.size() || packed[i] != kRunChar || packed[i + 2] != kRunEnd)
        return std::nullopt;
    // Any count of more than four digits is past what a piece holds.
    qsizetype count = kMaxPiece + 1;
    if (digits <= 4)
        std::from_chars(packed.data() + start + 1, packed.data() + i, count);
    return Run{count, packed[i + 1], i + 3 - start};
}

// Hands each stretch of `packed` to `plain` as it stands and each run to `repeat` as its
// count and character; false, at the first run that claims more than a piece can hold.
template <class Plain, class Repeat>
bool forEachPart(QByteArrayView packed, Plain plain, Repeat repeat)
{
    for (qsizetype i = 0; i < packed.size();) {
        // Bytes that start no complete run are copied.
        qsizetype next = packed.indexOf(kRunStart, i);
        std::optional<Run> run;
        while (next >= 0 && !(run = runAt(packed, next)))
            next = packed.indexOf(kRunStart, next + 1);
        const qsizetype plainEnd = next < 0 ? packed.size() : next;
        plain(packed.sliced(i, plainEnd - i));
        if (!run)
            break;
        if (run->count < 1 || run->count > kMaxPiece)
            return false;
        repeat(run->count, run->character);
        i = plainEnd + run->length;
    }
    return true;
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
    unsigned char twice[2 * kBlockSize];
    std::memcpy(twice, block, size);
    std::memcpy(twice + size, block, size);
    const unsigned char *from = twice + bytes;
    // Eight bytes at a time: the next nine read as one number, shifted.
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        const quint64 word = (qFromBigEndian<quint64>(from + i) << rest) | (unsigned(from[i + 8]) >> (8 - rest));
        qToBigEndian(word, block + i);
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
    // Written through a cursor into room that doubles when it runs out, then cut to size.
    QByteArray out(packed.size(), Qt::Uninitialized);
    qsizetype used = 0;
    const auto room = [&out, &used](qsizetype more) {
        if (used + more > out.size())
            out.resize(std::max(used + more, 2 * out.size()));
        char *at = out.data() + used;
        used += more;
        return at;
    };
    const bool valid = forEachPart(
        packed, [&room](QByteArrayView plain) { std::copy_n(plain.data(), plain.size(), room(plain.size())); },
        [&room](qsizetype count, char character) { std::fill_n(room(count), count, character); });
    if (!valid)
        return std::nullopt;
    out.truncate(used);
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
    // Header line, packed text and marker in one buffer: the marker goes in after block
    // 1's share of the text, then every block turns where it stands.
    const qsizetype headerSize = qsizetype(sizeof kHeaderLine) - 1;
    QByteArray out;
    out.reserve(headerSize + kWorstPacking * text.size() + marker.size());
    out.append(kHeaderLine, headerSize);
    if (!packInto(text, out))
        return std::nullopt;
    out.insert(headerSize + std::min(out.size() - headerSize, kBlockSize - marker.size()), marker);
    for (qsizetype from = headerSize; from < out.size(); from += kBlockSize)
        rotateLeftInPlace(out.data() + from, std::min(kBlockSize, out.size() - from), kRotationBits);
    return out;
}

std::optional<Located> locate(const QByteArray &file)
{
    const QByteArrayView header(kHeaderLine);
    for (qsizetype start = 0; start < file.size();) {
        const qsizetype length = pieceLength(file, start);
        if (QByteArrayView(file).sliced(start, length) == header)
            return Located{start + length, file.mid(start + 8, length - 9)};
        start += length;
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
