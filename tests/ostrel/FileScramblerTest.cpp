/*
 * Scrambles files in place with ZqnEncryptNonJepStyleFile and ZqnEncryptJepStyleFile, then checks
 * the bytes, the names left in the folder and what ZqnDecryptAnyStyleFile gives back. Each case
 * works in a ScratchFolder of its own, so a leftover working file shows up as an extra name. The
 * encrypt and decrypt calls answer 0 for success and 4 for a refusal, while ZqnIsFileEncrypted
 * answers 1 or 0. Two tests pin exact output for the format, and the rest check round trips,
 * refusals, a failing write and symbolic links.
 */
#include "OstrelFixtures.h"

#include "ScrambleFormat.h"
#include "ostrel/FileScrambler.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>

#include <csignal>

#include <sys/resource.h>

namespace {

// The pinned digest and the 15-byte marker in the size checks both depend on this value, so
// changing it means changing them too.
const QString kPassword = QStringLiteral("geheim");

// A program file of the programming tool: header lines, then the program.
QByteArray programFile(const QByteArray &minimumVersion, const QByteArray &body = "Main()\n  x = 1\n")
{
    // The line holding only "]" closes the header. What follows it is the part that gets
    // scrambled.
    return "[Header]\nObjTp=Hd\nMinJepVrs=" + minimumVersion + "\nName=Demo\n]\n" + body;
}

// Packs to itself: no two equal bytes side by side.
QByteArray withoutRuns(qsizetype size)
{
    // Bytes alternate as "abab..." with no line feed, so the packed size equals `size` and a test
    // can place a block's end to the byte.
    QByteArray text(size, 'a');
    for (qsizetype i = 1; i < size; i += 2)
        text[i] = 'b';
    return text;
}

// An empty target path together with a device sends the text to the device, so no file is written.
// The result is checked with EXPECT because gtest's ASSERT macros cannot be used in a function
// that returns a value.
QByteArray restored(const QString &path, QString *password = nullptr)
{
    QByteArray text;
    QBuffer out(&text);
    out.open(QIODevice::WriteOnly);
    QString stored;
    EXPECT_EQ(ZqnDecryptAnyStyleFile(path, QString(), stored, &out), 0) << path.toStdString();
    if (password)
        *password = stored;
    return text;
}

// The first 12 bytes are the header line as plain text. The other 20 are one rotated block:
// "Hello\n" packs to 9 bytes, since "ll" becomes a five-byte run, and the marker around "pw" adds
// 11.
TEST(FileScrambler, GoldenBytesOfASmallFile)
{
    ScratchFolder folder;
    const QString path = folder.write(QStringLiteral("small.txt"), "Hello\n");
    ASSERT_EQ(ZqnEncryptNonJepStyleFile(path, QStringLiteral("pw"), 0), 0);
    EXPECT_EQ(folder.read(QStringLiteral("small.txt")).toHex(),
              "466553636856723d3030310aa3c643ad83ede1454a0a054e0ee548aa0a05490c");
    EXPECT_EQ(folder.names(), QStringList{QStringLiteral("small.txt")});
}

// Files scrambled by earlier versions must keep restoring: the bytes of a file of several
// blocks, with runs cut by line ends and by the longest piece, are pinned by their digest.
TEST(FileScrambler, GoldenDigestOfSeveralBlocks)
{
    QByteArray text;
    for (int i = 0; text.size() < 6000; ++i)
        text += "  Label" + QByteArray::number(i) + ":   x = x + " + QByteArray::number(i % 97) + "    ' step\n";
    // The 2100 equal signs start a line, so they split into runs of 1023, 1023 and 54. The empty
    // lines are one-byte pieces and "ab" is a last piece without a line feed.
    text += QByteArray(2100, '=') + "\n\n\nab";
    ScratchFolder folder;
    const QString path = folder.write(QStringLiteral("long.txt"), text);
    ASSERT_EQ(ZqnEncryptNonJepStyleFile(path, kPassword, 0), 0);
    const QByteArray scrambled = folder.read(QStringLiteral("long.txt"));
    EXPECT_EQ(QCryptographicHash::hash(scrambled, QCryptographicHash::Sha256).toHex(),
              "1057491ddb2f410fccb8cd762029dc862520454bd5e6991ccc52c140e821a8eb");
    EXPECT_EQ(restored(path), text);
}

TEST(FileScrambler, PlainStyleRoundTrips)
{
    // The password marker shares block 1 with the text. With a 15-byte marker, 1009 bytes that
    // pack to themselves fill the 1024-byte block exactly, and no second block may follow.
    const qsizetype oneBlock = ScrambleFormat::kBlockSize - QByteArray("*PP*geheim*EPP*").size();
    QByteArray several;
    for (int i = 0; several.size() < 5000; ++i)
        several += "line " + QByteArray::number(i) + " of a longer program\n";
    const struct
    {
        const char *what;
        QByteArray text;
        // An empty text still gets a block holding the marker alone, hence 12 + 15. Sizes are
        // given only where the packed length is plain to see.
        qsizetype scrambledSize; // header line and blocks; 0: not checked
    } cases[] = {
        {"empty", "", 12 + 15},
        {"exactly one block", withoutRuns(oneBlock), 12 + 1024},
        {"several blocks", several, 0},
        {"runs", "aaaa\n\n\n    bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n" + QByteArray(3000, ' '), 0},
        {"the marker's and the header's texts", "a *PP*text*EPP* b\nFeSchVr=001 inside\nFeSchVr=0012\n", 0},
    };
    for (const auto &c : cases) {
        ScratchFolder folder;
        const QString path = folder.write(QStringLiteral("prog.txt"), c.text);
        ASSERT_EQ(ZqnEncryptNonJepStyleFile(path, kPassword, 0), 0) << c.what;
        const QByteArray scrambled = folder.read(QStringLiteral("prog.txt"));
        EXPECT_TRUE(scrambled.startsWith("FeSchVr=001\n")) << c.what;
        if (c.scrambledSize) {
            EXPECT_EQ(scrambled.size(), c.scrambledSize) << c.what;
        }
        QString password, version;
        // For the text that holds a marker of its own, the password reported must be the one
        // appended when scrambling, not the word "text" from the file.
        EXPECT_EQ(ZqnIsFileEncrypted(path, password, version), 1) << c.what;
        EXPECT_EQ(version, QStringLiteral("001"));
        EXPECT_EQ(password, kPassword);
        QString handedBack;
        EXPECT_EQ(restored(path, &handedBack), c.text) << c.what;
        EXPECT_EQ(handedBack, kPassword);
        EXPECT_EQ(folder.read(QStringLiteral("prog.txt")), scrambled) << "the source is never changed";
        // Into a file of its own.
        QString stored;
        // The same text must come out when a path is given and the device is null.
        ASSERT_EQ(ZqnDecryptAnyStyleFile(path, folder.path(QStringLiteral("out.txt")), stored, nullptr), 0);
        EXPECT_EQ(folder.read(QStringLiteral("out.txt")), c.text) << c.what;
    }
}

// Versions below 2.05.04 are raised to it in the readable header, and an empty line follows the
// raised one. A file that already said 2.05.04 gets no such line, which is the only difference
// between the first and third rows. "2.5.4" counts as equal and "v2.06" as newer, so both stay as
// written. Restoring must still bring back the original version text.
TEST(FileScrambler, JepStyleKeepsTheHeaderReadable)
{
    const struct
    {
        const char *version;
        const char *readable; // the version line as it stands in front
    } cases[] = {
        {"2.05.03", "MinJepVrs=2.05.04\n\n"},
        {"v2.05.03", "MinJepVrs=2.05.04\n\n"},
        {"2.05.04", "MinJepVrs=2.05.04\n"},
        {"2.5.4", "MinJepVrs=2.5.4\n"},
        {"v2.06", "MinJepVrs=v2.06\n"},
    };
    for (const auto &c : cases) {
        ScratchFolder folder;
        const QByteArray text = programFile(c.version);
        const QString path = folder.write(QStringLiteral("prog.jep"), text);
        ASSERT_EQ(ZqnEncryptJepStyleFile(path, kPassword, 1, 0), 0) << c.version;
        const QByteArray scrambled = folder.read(QStringLiteral("prog.jep"));
        // The readable header runs through the "]" line, and the scrambler's own header line comes
        // directly after it.
        const QByteArray front = "[Header]\nObjTp=Hd\n" + QByteArray(c.readable) + "Name=Demo\n]\nFeSchVr=001\n";
        EXPECT_TRUE(scrambled.startsWith(front)) << c.version << "\n" << scrambled.left(80).toStdString();
        EXPECT_FALSE(scrambled.contains("Main()"));
        EXPECT_EQ(restored(path), text) << c.version;
        // The third argument, 1 here, asks for a backup: the old content under the same base name
        // with the ending "bak".
        EXPECT_EQ(folder.read(QStringLiteral("prog.bak")), text);
        EXPECT_EQ(folder.names(), (QStringList{QStringLiteral("prog.bak"), QStringLiteral("prog.jep")}));
    }
}

// The last argument selects the symbol file's header, which ends at "[End]" instead of "]". With 0
// the same text is refused and stays untouched. The version 3.0 is above 2.05.04, so its line is
// not changed.
TEST(FileScrambler, JepStyleOfASymbolFile)
{
    ScratchFolder folder;
    const QByteArray text = "ObjTp=Symbol\nMinJepVrs=3.0\n[End]\nsymbols\n";
    const QString path = folder.write(QStringLiteral("sym.sym"), text);
    // A program's header mark is not in it: the header never closes.
    EXPECT_EQ(ZqnEncryptJepStyleFile(path, kPassword, 0, 0), 4);
    EXPECT_EQ(folder.read(QStringLiteral("sym.sym")), text);
    ASSERT_EQ(ZqnEncryptJepStyleFile(path, kPassword, 0, 1), 0);
    EXPECT_TRUE(folder.read(QStringLiteral("sym.sym")).startsWith("ObjTp=Symbol\nMinJepVrs=3.0\n[End]\nFeSchVr=001\n"));
    EXPECT_EQ(restored(path), text);
    EXPECT_EQ(folder.names(), QStringList{QStringLiteral("sym.sym")});
}

// Both calls ask for a backup, so the check on the names also proves that a refusal comes before
// any backup is left. The byte 0x1e is refused because it opens a packed run, and a password
// holding the end mark would end the marker too early.
TEST(FileScrambler, RefusalsLeaveTheFileAsItWas)
{
    const struct
    {
        const char *what;
        const char *name;
        QByteArray text;
        QString password;
    } cases[] = {
        {"no dot", "program", "text\n", kPassword},
        {"a dot only in front", ".program", "text\n", kPassword},
        {"the packing byte", "p.txt", "a\x1e" "b\n", kPassword},
        {"a password holding the end mark", "p.txt", "text\n", QStringLiteral("a*EPP*b")},
        {"scrambled already", "p.txt", "FeSchVr=001\n" + ScrambleFormat::rotateLeft("x*PP*pw*EPP*"), kPassword},
    };
    for (const auto &c : cases) {
        ScratchFolder folder;
        const QString path = folder.write(QString::fromUtf8(c.name), c.text);
        EXPECT_EQ(ZqnEncryptNonJepStyleFile(path, c.password, 1), 4) << c.what;
        EXPECT_EQ(ZqnEncryptJepStyleFile(path, c.password, 1, 0), 4) << c.what;
        EXPECT_EQ(folder.read(QString::fromUtf8(c.name)), c.text) << c.what;
        EXPECT_EQ(folder.names(), QStringList{QString::fromUtf8(c.name)}) << c.what;
    }
}

// The header text counts only as a whole line. Here it stands once after "x " and once with a
// blank behind it, so neither matches.
TEST(FileScrambler, RecognisingPlainText)
{
    ScratchFolder folder;
    const QString path = folder.write(QStringLiteral("a.txt"), "x FeSchVr=001\nFeSchVr=001 \n");
    QString password = QStringLiteral("kept"), version = QStringLiteral("kept");
    EXPECT_EQ(ZqnIsFileEncrypted(path, password, version), 0);
    EXPECT_EQ(ZqnIsFileEncrypted(folder.path(QStringLiteral("missing.txt")), password, version), 0);
    // A negative answer must leave the caller's strings alone, for plain text and for a missing
    // file alike.
    EXPECT_EQ(password, QStringLiteral("kept"));
    EXPECT_EQ(version, QStringLiteral("kept"));
    QString stored;
    EXPECT_EQ(ZqnDecryptAnyStyleFile(path, folder.path(QStringLiteral("out.txt")), stored, nullptr), 4);
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("out.txt"))));
}

TEST(FileScrambler, AFailedWriteLeavesTheOriginalByteIdentical)
{
    ScratchFolder folder;
    // 2000 lines of 42 bytes make 84000 bytes without a run to shorten them, far above the limit
    // set below.
    QByteArray text;
    for (int i = 0; i < 2000; ++i)
        text += "a line of the program that is long enough\n";
    const QString path = folder.write(QStringLiteral("big.txt"), text);
    // Files of this process may not grow past 4 KiB while it scrambles.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that the scrambler can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit goes down. The hard limit stays, so the old value can be set again
    // without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int plain = ZqnEncryptNonJepStyleFile(path, kPassword, 0);
    const int jep = ZqnEncryptJepStyleFile(path, kPassword, 0, 0);
    // The limit and the handler go back before the checks, because gtest's own output could also
    // be a file under the limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(plain, 4);
    EXPECT_EQ(jep, 4);
    EXPECT_EQ(folder.read(QStringLiteral("big.txt")), text);
    EXPECT_EQ(folder.names(), QStringList{QStringLiteral("big.txt")});
}

// A scrambled file made by hand: header line, then `packed` and a marker as block 1.
QByteArray handMade(const QByteArray &packed, const QByteArray &marker = "*PP*pw*EPP*")
{
    // The marker is appended before the rotation, as in a real block 1. Packed text and marker
    // together must fit into one block.
    return QByteArray(ScrambleFormat::kHeaderLine) + ScrambleFormat::rotateLeft(packed + marker);
}

TEST(FileScrambler, HostileScrambledFilesAreRefused)
{
    // The 16-byte block of `whole` loses its last 3 bytes, which after the rotation hold the last
    // 11 bits of the marker and the first 13 of the text. The count 4294967297 is 2^32 + 1 and
    // would pass as a run of 1 if it were cut to 32 bits.
    const QByteArray whole = handMade("text\n");
    const struct
    {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"header only", ScrambleFormat::kHeaderLine},
        {"block 1 without its end mark", handMade("text\n", "*PP*pw")},
        {"a run above 1023", handMade("\x1e" "1024\x1d" "a\x1f")},
        {"a run past 32 bits", handMade("\x1e" "4294967297\x1d" "a\x1f")},
        {"cut in block 1", whole.left(whole.size() - 3)},
    };
    for (const auto &c : cases) {
        ScratchFolder folder;
        const QString path = folder.write(QStringLiteral("in.txt"), c.file);
        QString stored;
        EXPECT_EQ(ZqnDecryptAnyStyleFile(path, folder.path(QStringLiteral("out.txt")), stored, nullptr), 4) << c.what;
        // Unscrambling must not leave a partial output file behind when it refuses.
        EXPECT_EQ(folder.names(), QStringList{QStringLiteral("in.txt")}) << c.what;
    }
}

// Each link points to a file in another folder, whose content must stay the same. Writing through
// a link would change it, so the library has to put a new file in the link's place.
TEST(FileScrambler, LinksAreReplacedNeverWrittenThrough)
{
    ScratchFolder outside;
    const QString victim = outside.write(QStringLiteral("victim"), "outside\n");
    // Links at the names the old scrambler wrote beside the file, and at the backup.
    for (const char *name : {"prog.bak", "prog.dcr", "prog.tmp"}) {
        ScratchFolder folder;
        const QString path = folder.write(QStringLiteral("prog.txt"), programFile("2.05.04"));
        ASSERT_TRUE(QFile::link(victim, folder.path(QString::fromUtf8(name))));
        EXPECT_EQ(ZqnEncryptJepStyleFile(path, kPassword, 1, 0), 0) << name;
        EXPECT_EQ(outside.read(QStringLiteral("victim")), "outside\n") << name;
        // The backup must hold the program's old content even when its name was taken by a link.
        EXPECT_EQ(folder.read(QStringLiteral("prog.bak")), programFile("2.05.04")) << name;
    }
    // A link as the target of unscrambling, and as the file scrambled in place.
    ScratchFolder folder;
    const QString path = folder.write(QStringLiteral("prog.txt"), "text\n");
    ASSERT_EQ(ZqnEncryptNonJepStyleFile(path, kPassword, 0), 0);
    const QString target = folder.path(QStringLiteral("out.txt"));
    ASSERT_TRUE(QFile::link(victim, target));
    QString stored;
    EXPECT_EQ(ZqnDecryptAnyStyleFile(path, target, stored, nullptr), 0);
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(folder.read(QStringLiteral("out.txt")), "text\n");
    const QString linked = folder.path(QStringLiteral("linked.txt"));
    ASSERT_TRUE(QFile::link(victim, linked));
    // The content is read through the link, but the result replaces the link itself: `linked`
    // becomes a regular scrambled file and the victim stays plain.
    EXPECT_EQ(ZqnEncryptNonJepStyleFile(linked, kPassword, 0), 0);
    EXPECT_FALSE(QFileInfo(linked).isSymLink());
    EXPECT_EQ(restored(linked), "outside\n");
    EXPECT_EQ(outside.read(QStringLiteral("victim")), "outside\n");
}

} // namespace
