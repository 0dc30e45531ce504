#include "ScrambleFormat.h"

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

// Packs text[start, end): one piece.
void packPiece(const char *text, qsizetype size, QByteArray &out)
{
    if (size < kShortPiece) {
        out.append(text, size);
        return;
    }
    for (qsizetype i = 0; i < size;) {
        qsizetype run = 1;
        while (i + run < size && text[i + run] == text[i])
            ++run;
        if (run >= 2) {
            out += kRunStart;
            out += QByteArray::number(run);
            out += kRunChar;
            out += text[i];
            out += kRunEnd;
        } else {
            out += text[i];
        }
        i += run;
    }
}

// The length of the piece that starts at `start`.
qsizetype pieceLength(const QByteArray &text, qsizetype start)
{
    const qsizetype feed = text.indexOf('\n', start);
    const qsizetype length = feed < 0 ? text.size() - start : feed + 1 - start;
    return std::min(length, kMaxPiece);
}

// A complete run at `start` (an RS byte): its count, character and length, or nothing.
struct Run
{
    qsizetype count;
    char character;
    qsizetype length;
};

std::optional<Run> runAt(const QByteArray &packed, qsizetype start)
{
    qsizetype i = start + 1;
    while (i < packed.size() && packed[i] >= '0' && packed[i] <= '9')
        ++i;
    const qsizetype digits = i - start - 1;
    if (digits == 0 || i + 2 >= packed.size() || packed[i] != kRunChar || packed[i + 2] != kRunEnd)
        return std::nullopt;
    // Any count of more than four digits is past what a piece holds.
    const qsizetype count = digits > 4 ? kMaxPiece + 1 : packed.mid(start + 1, digits).toLongLong();
    return Run{count, packed[i + 1], i + 3 - start};
}

// Rotates in[0, size) left by `bits` into out, which holds size bytes.
void rotateLeftInto(const char *in, qsizetype size, qsizetype bits, char *out)
{
    if (size == 0)
        return;
    const qsizetype shift = bits % (size * 8);
    const qsizetype bytes = shift / 8;
    const int rest = static_cast<int>(shift % 8);
    for (qsizetype i = 0, from = bytes; i < size; ++i) {
        const auto high = static_cast<unsigned char>(in[from]);
        from = from + 1 == size ? 0 : from + 1;
        const auto low = static_cast<unsigned char>(in[from]);
        out[i] = static_cast<char>(rest == 0 ? high : (high << rest) | (low >> (8 - rest)));
    }
}

void rotateRightInto(const char *in, qsizetype size, qsizetype bits, char *out)
{
    rotateLeftInto(in, size, size * 8 - bits % (size * 8), out);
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
    QByteArray out(block.size(), Qt::Uninitialized);
    rotateLeftInto(block.constData(), block.size(), bits, out.data());
    return out;
}

QByteArray rotateRight(const QByteArray &block, qsizetype bits)
{
    const qsizetype total = block.size() * 8;
    return total == 0 ? block : rotateLeft(block, total - bits % total);
}

std::optional<QByteArray> pack(const QByteArray &text)
{
    if (text.contains(kRunStart))
        return std::nullopt;
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype length = pieceLength(text, start);
        packPiece(text.constData() + start, length, out);
        start += length;
    }
    return out;
}

std::optional<QByteArray> unpack(const QByteArray &packed)
{
    QByteArray out;
    out.reserve(packed.size());
    for (qsizetype i = 0; i < packed.size();) {
        const qsizetype next = packed.indexOf(kRunStart, i);
        const qsizetype plainEnd = next < 0 ? packed.size() : next;
        out.append(packed.constData() + i, plainEnd - i);
        i = plainEnd;
        if (i == packed.size())
            break;
        const std::optional<Run> run = runAt(packed, i);
        if (!run) {
            out += packed[i++];
            continue;
        }
        if (run->count < 1 || run->count > kMaxPiece)
            return std::nullopt;
        out += QByteArray(run->count, run->character);
        i += run->length;
    }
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

QByteArray scramble(const QByteArray &packed, const QByteArray &marker)
{
    const QByteArray first = packed.left(kBlockSize - marker.size()) + marker;
    const qsizetype headerSize = qsizetype(sizeof kHeaderLine) - 1;
    QByteArray out(headerSize + packed.size() + marker.size(), Qt::Uninitialized);
    char *at = std::copy_n(kHeaderLine, headerSize, out.data());
    rotateLeftInto(first.constData(), first.size(), kRotationBits, at);
    at += first.size();
    for (qsizetype from = first.size() - marker.size(); from < packed.size(); from += kBlockSize) {
        const qsizetype size = std::min(kBlockSize, packed.size() - from);
        rotateLeftInto(packed.constData() + from, size, kRotationBits, at);
        at += size;
    }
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

std::optional<Restored> restore(QByteArrayView blocks)
{
    const QByteArray first = rotateRight(blocks.first(std::min(kBlockSize, blocks.size())).toByteArray());
    if (first.size() < kMarkerStartLength + kMarkerEndLength || !first.endsWith(kMarkerEnd))
        return std::nullopt;
    const qsizetype start = first.lastIndexOf(kMarkerStart, first.size() - kMarkerEndLength - kMarkerStartLength);
    if (start < 0)
        return std::nullopt;
    Restored restored;
    restored.password = first.mid(start + kMarkerStartLength, first.size() - kMarkerEndLength - start - kMarkerStartLength);
    const qsizetype later = std::max<qsizetype>(blocks.size() - kBlockSize, 0);
    restored.packed = QByteArray(start + later, Qt::Uninitialized);
    char *at = std::copy_n(first.constData(), start, restored.packed.data());
    for (qsizetype from = kBlockSize; from < blocks.size(); from += kBlockSize) {
        const qsizetype size = std::min(kBlockSize, blocks.size() - from);
        rotateRightInto(blocks.constData() + from, size, kRotationBits, at);
        at += size;
    }
    return restored;
}

} // namespace ScrambleFormat
