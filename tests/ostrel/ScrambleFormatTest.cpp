// The format's inner steps, which files exchanged with peers depend on byte for byte.
#include "JepHeader.h"
#include "ScrambleFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

namespace {

using namespace ScrambleFormat;

// Turning the 16 bits of 0x0102 left by 13 is the same as turning them right by 3, which gives
// 0x4020. For the single byte 0x81 the turn is 5 bits, giving 0x30.
TEST(ScrambleFormat, RotationIsThirteenBitsLeftAndBack)
{
    EXPECT_EQ(rotateLeft(QByteArray::fromHex("0102")), QByteArray::fromHex("4020"));
    // A one-byte block turns by the rest: 13 bits modulo 8.
    EXPECT_EQ(rotateLeft(QByteArray::fromHex("81")), QByteArray::fromHex("30"));
    std::mt19937 random(7);
    for (qsizetype size : {1, 2, 3, 1023, 1024}) {
        QByteArray block(size, Qt::Uninitialized);
        for (char &c : block)
            c = static_cast<char>(random());
        EXPECT_EQ(rotateRight(rotateLeft(block)), block) << size;
    }
}

TEST(ScrambleFormat, Packing)
{
    const QByteArray aThousand(1030, 'a');
    // The literals are split because a hex escape takes in every hex digit that follows: "\x1da"
    // would be read as one escape. A run is 0x1e, the count in digits, 0x1d, the byte and 0x1f.
    // Pieces end at a line feed or after 1023 bytes, and those shorter than three bytes are
    // copied, so 1030 letters give runs of 1023 and 7.
    const struct
    {
        const char *what;
        QByteArray text;
        QByteArray packed;
    } cases[] = {
        {"no run", "ab\n", "ab\n"},
        {"a run of two", "aa\n", "\x1e" "2\x1d" "a\x1f\n"},
        {"a short piece", "aa", "aa"},
        {"runs and singles", "xaaaby\n\n", "x\x1e" "3\x1d" "a\x1f" "by\n\n"},
        {"a run cut by the piece's end", aThousand, "\x1e" "1023\x1d" "a\x1f" "\x1e" "7\x1d" "a\x1f"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(pack(c.text), c.packed) << c.what;
        EXPECT_EQ(unpack(c.packed), c.text) << c.what;
    }
    // Text holding 0x1e cannot be packed, because unpacking could take that byte for the start of
    // a run.
    EXPECT_FALSE(pack("a\x1e" "b\n"));
    // Bytes that start no complete run are copied.
    EXPECT_EQ(unpack("plain\x1e" "3\x1d"), QByteArray("plain\x1e" "3\x1d"));
    EXPECT_FALSE(unpack("\x1e" "1024\x1d" "a\x1f"));
    EXPECT_FALSE(unpack("\x1e" "4294967297\x1d" "a\x1f"));
}

// The format written out the plain way, byte by byte and bit by bit, for the fast forms
// to be held against.
QByteArray plainPack(const QByteArray &text)
{
    QByteArray out;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype feed = text.indexOf('\n', start);
        // The line feed belongs to the piece it ends. A line longer than 1023 bytes is cut there
        // and the rest starts a new piece, so no run crosses either border.
        const qsizetype size = std::min<qsizetype>(feed < 0 ? text.size() - start : feed + 1 - start, 1023);
        const QByteArray piece = text.mid(start, size);
        start += size;
        for (qsizetype i = 0; i < size;) {
            qsizetype run = 1;
            // In a piece of one or two bytes the condition fails at once, so `run` stays 1 and the
            // bytes are copied. From three bytes on, even a run of two is packed.
            while (size >= 3 && i + run < size && piece[i + run] == piece[i])
                ++run;
            if (run == 1)
                out += piece[i];
            else
                out += "\x1e" + QByteArray::number(run) + "\x1d" + piece[i] + "\x1f";
            i += run;
        }
    }
    return out;
}

// Returns nothing for a complete run whose count is out of range, and copies whatever does not
// form a complete run. For 0x1e "3" 0x1d "a" 0x1f, `end` stops at 2, the byte is taken from index
// 3 and the next round starts at 5.
std::optional<QByteArray> plainUnpack(const QByteArray &packed)
{
    QByteArray out;
    for (qsizetype i = 0; i < packed.size();) {
        qsizetype end = i + 1;
        while (packed[i] == '\x1e' && end < packed.size() && std::isdigit(static_cast<unsigned char>(packed[end])))
            ++end;
        // Needs at least one digit, and the closing 0x1f must still lie inside the data. The size
        // check comes first, so the later indexes stay in range.
        const bool run = end > i + 1 && end + 2 < packed.size() && packed[end] == '\x1d' && packed[end + 2] == '\x1f';
        if (!run) {
            out += packed[i++];
            continue;
        }
        // More than four digits count as 1024 without being converted, so a long number cannot
        // overflow and is refused below. A count of 0 is refused as well.
        const qsizetype count = end - i - 1 > 4 ? 1024 : packed.mid(i + 1, end - i - 1).toLongLong();
        if (count < 1 || count > 1023)
            return std::nullopt;
        out += QByteArray(count, packed[end + 1]);
        i = end + 3;
    }
    return out;
}

// Bit 0 is the first byte's highest bit.
QByteArray bitwiseRotateLeft(const QByteArray &block, qsizetype bits)
{
    const qsizetype size = block.size() * 8;
    QByteArray out(block.size(), '\0');
    for (qsizetype to = 0; to < size; ++to) {
        // Each target bit is fetched from `bits` places further on, wrapping at the end. With 0x81
        // and 13 bits, targets 2 and 3 come from bits 7 and 0, giving 0x30. An empty block never
        // gets here, so there is no division by zero.
        const qsizetype from = (to + bits) % size;
        if (block[from / 8] & (0x80 >> (from % 8)))
            out[to / 8] = static_cast<char>(out[to / 8] | (0x80 >> (to % 8)));
    }
    return out;
}

QByteArray plainScramble(const QByteArray &text, const QByteArray &marker)
{
    const QByteArray packed = plainPack(text);
    // The marker always goes into block 1, right behind the packed text's share. With an 11-byte
    // marker the share is at most 1013 bytes, and later blocks carry 1024 bytes without a marker.
    // A short last block turns within its own length.
    const qsizetype firstShare = std::min(packed.size(), kBlockSize - marker.size());
    QByteArray out = kHeaderLine + bitwiseRotateLeft(packed.left(firstShare) + marker, kRotationBits);
    for (qsizetype from = firstShare; from < packed.size(); from += kBlockSize)
        out += bitwiseRotateLeft(packed.mid(from, kBlockSize), kRotationBits);
    return out;
}

// `size` bytes drawn from `alphabet`, so that runs, line feeds and packing bytes turn up
// at every offset.
QByteArray drawnText(std::mt19937 &random, qsizetype size, const QByteArray &alphabet)
{
    QByteArray text(size, Qt::Uninitialized);
    // The alphabet must not be empty, since its size is the divisor.
    for (char &c : text)
        c = alphabet[random() % alphabet.size()];
    return text;
}

// Sizes about the 8-byte steps, the longest piece and the block.
const qsizetype kEdgeSizes[] = {0, 1, 2, 3, 7, 8, 9, 16, 17, 1022, 1023, 1024, 1025, 2047, 2048, 2049, 3 * 1024 + 5};

TEST(ScrambleFormat, FastFormsMatchThePlainOnesAtEverySize)
{
    // A fixed seed draws the same texts on each run, so a failure can be repeated.
    std::mt19937 random(59);
    for (const qsizetype size : kEdgeSizes) {
        for (const QByteArray &alphabet : {QByteArray("ab \n"), QByteArray("ab"), QByteArray("a"), QByteArray("abcdefgh\n")}) {
            const QByteArray text = drawnText(random, size, alphabet);
            const std::optional<QByteArray> packed = pack(text);
            ASSERT_TRUE(packed) << size;
            EXPECT_EQ(*packed, plainPack(text)) << size << " of " << alphabet.constData();
            EXPECT_EQ(unpack(*packed), text) << size << " of " << alphabet.constData();
        }
        // Whole, broken and oversized runs, and packing bytes that start none.
        const QByteArray noise = drawnText(random, size, QByteArray("\x1e\x1d\x1f" "0129a", 8));
        EXPECT_EQ(unpack(noise), plainUnpack(noise)) << noise.toHex().constData();
        const QByteArray block = drawnText(random, std::min(size, kBlockSize), QByteArray("\x00\x81\x5a\xff\x13", 5));
        // Some counts exceed the bits of the small blocks, so they also test the wrap: 8191 on a
        // one-byte block turns by 7.
        for (const qsizetype bits : {0, 1, 5, 8, 13, 64, 65, 8 * 1024 - 1}) {
            if (block.isEmpty())
                continue;
            EXPECT_EQ(rotateLeft(block, bits), bitwiseRotateLeft(block, bits)) << block.size() << " by " << bits;
            // A turn to the right equals a turn to the left by the remaining bits: for two bytes
            // and 13 bits that is 3. Empty blocks are skipped above because this would divide by
            // zero.
            EXPECT_EQ(rotateRight(block, bits), bitwiseRotateLeft(block, block.size() * 8 - bits % (block.size() * 8)))
                << block.size() << " by " << bits;
        }
    }
}

// Texts that pack to themselves, sized so that the packed text and the marker end just
// before, on and after a block's end.
TEST(ScrambleFormat, ScramblingMatchesThePlainFormAboutBlockEnds)
{
    const QByteArray marker = "*PP*pw*EPP*";
    const qsizetype firstShare = kBlockSize - marker.size();
    for (const qsizetype size : {qsizetype(0), qsizetype(1), firstShare - 1, firstShare, firstShare + 1,
                                 firstShare + kBlockSize, firstShare + kBlockSize + 1, 4 * kBlockSize + 100}) {
        QByteArray text(size, 'a');
        for (qsizetype i = 1; i < size; i += 2)
            text[i] = 'b';
        const std::optional<QByteArray> scrambled = scramble(text, marker);
        ASSERT_TRUE(scrambled) << size;
        EXPECT_EQ(*scrambled, plainScramble(text, marker)) << size;
        // restore takes a writable span, so it works on a copy. The span starts behind the 12-byte
        // header line.
        QByteArray file = *scrambled;
        const std::optional<Restored> restored = restore(std::span<char>(file.data() + 12, file.size() - 12));
        ASSERT_TRUE(restored) << size;
        // The result is still packed, but this text packs to itself, so it can be compared
        // directly.
        EXPECT_EQ(restored->packed.toByteArray(), text) << size;
        EXPECT_EQ(restored->password, "pw");
    }
}

// The header line counts only as a whole piece: at a line's start or a whole number of
// longest pieces into a long line.
TEST(ScrambleFormat, LocatingTheHeaderLine)
{
    // headerEnd is the offset just past the header's line feed: "x\n" and 12 bytes give 14. After
    // 1022 letters the header's first byte still falls into the running piece, so it is not found,
    // while after 1023 or 2046 it starts a new one. If two header lines match, the first counts.
    const QByteArray header = kHeaderLine;
    const struct
    {
        QByteArray before;
        QByteArray after;
        qsizetype headerEnd; // -1: not found
    } cases[] = {
        {"", "", 12},
        {"x\n", "rest", 14},
        {"x", "", -1},
        {"x\n" + QByteArray(1023, 'a'), "", 2 + 1023 + 12},
        {"x\n" + QByteArray(2046, 'a'), "", 2 + 2046 + 12},
        {"x\n" + QByteArray(1022, 'a'), "", -1},
        {"x\n" + QByteArray(1024, 'a'), "", -1},
        {"FeSchVr=001", "", -1},
        {"FeSchVr=001 \nFeSchVr=0012\n", header, 26 + 12},
        {"x" + header, "", 1 + 12 + 12},
    };
    for (const auto &c : cases) {
        const QByteArray file = c.before + header + c.after;
        const std::optional<Located> located = locate(file);
        EXPECT_EQ(located ? located->headerEnd : -1, c.headerEnd) << file.left(40).constData();
        if (located) {
            EXPECT_EQ(located->version, "001");
        }
    }
}

TEST(ScrambleFormat, PasswordMarkers)
{
    EXPECT_EQ(passwordMarker("pw"), QByteArray("*PP*pw*EPP*"));
    EXPECT_EQ(passwordMarker(""), QByteArray("*PP**EPP*"));
    // Some of these form a mark only together with the marker around them: "*EPP" yields
    // "*PP**EPP*EPP*", where the end mark already appears after an empty password.
    for (const char *refused : {"a*EPP*b", "*EPP", "PP*", "x*PP*y"})
        EXPECT_FALSE(passwordMarker(refused)) << refused;
    // The two marks take 9 bytes, so 1015 is the longest password whose marker still fits into a
    // 1024-byte block.
    EXPECT_FALSE(passwordMarker(QByteArray(1016, 'p')));
    EXPECT_TRUE(passwordMarker(QByteArray(1015, 'p')));
}

// The result is 1 when the first version is older, -1 when it is newer and 0 when they are equal.
// Parts compare as numbers, so "05" equals "5", and missing parts count as zero. A leading "v" is
// ignored, a fifth part has no effect and an empty version is older than 2.05.04.
TEST(ScrambleFormat, VersionComparison)
{
    const struct
    {
        const char *a;
        const char *b;
        int result;
    } cases[] = {
        {"2.05.04", "2.5.4", 0}, {"2.05.03", "2.05.04", 1}, {"2.05.05", "2.05.04", -1},
        {"v2.05.03", "2.05.04", 1}, {"v2.06", "2.05.04", -1}, {"2.05", "2.05.04", 1},
        {"2.05.04.0.7", "2.05.04", 0}, {"2.05.04.1", "2.05.04", -1}, {"2.05.04", "2.05", -1},
        {"3\n", "2.05.04", -1}, {"", "2.05.04", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(JepHeader::compareVersions(c.a, c.b), c.result) << c.a << " against " << c.b;
}

} // namespace
