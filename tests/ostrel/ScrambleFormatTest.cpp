// The format's inner steps, which files exchanged with peers depend on byte for byte.
#include "JepHeader.h"
#include "ScrambleFormat.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace ScrambleFormat;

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
    EXPECT_FALSE(pack("a\x1e" "b\n"));
    // Bytes that start no complete run are copied.
    EXPECT_EQ(unpack("plain\x1e" "3\x1d"), QByteArray("plain\x1e" "3\x1d"));
    EXPECT_FALSE(unpack("\x1e" "1024\x1d" "a\x1f"));
    EXPECT_FALSE(unpack("\x1e" "4294967297\x1d" "a\x1f"));
}

TEST(ScrambleFormat, PasswordMarkers)
{
    EXPECT_EQ(passwordMarker("pw"), QByteArray("*PP*pw*EPP*"));
    EXPECT_EQ(passwordMarker(""), QByteArray("*PP**EPP*"));
    for (const char *refused : {"a*EPP*b", "*EPP", "PP*", "x*PP*y"})
        EXPECT_FALSE(passwordMarker(refused)) << refused;
    EXPECT_FALSE(passwordMarker(QByteArray(1016, 'p')));
    EXPECT_TRUE(passwordMarker(QByteArray(1015, 'p')));
}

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
