// The display-list size of a Motorola S-record file: the header's size, or the end
// address of the data with the highest address.
#include "TestEnvironment.h"

#include "vorpex32/SRecordFile.h"
#include "vorpex32/Vorpex32.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// The folder is deleted with this object, so the paths it hands out are good only while it lives.
// The counter gives each written case a file of its own.
class DisplayListFiles
{
public:
    QString write(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("list%1.s19").arg(m_count++));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The file is closed, and its buffer written out, as the function returns, so the caller
        // measures the full content.
        return path;
    }
    // Names a file without creating it, for the missing file and the FIFO.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

int sizeOf(const QString &path)
{
    return pnlGetDisplayListSize(path.toUtf8().constData());
}

TEST(DisplayListSize, TheHeaderOrTheHighestDataRecordGivesTheSize)
{
    // A size in the header wins over the data: 0x12C is 300, though the record after it would give
    // 4112. Otherwise the highest S3 address counts, plus its byte count less 5 for the four
    // address bytes and the checksum. Byte counts are hexadecimal: 0x1000 + 0x15 - 5 is 4112. S1
    // and S2 records, records after the end record and the address 0x80000000 do not raise the
    // result.
    const struct
    {
        const char *content;
        int size;
    } cases[] = {
        // The header carries the size at positions 12-19, in either letter case.
        {"S00F00004453" "0000012C" "00\nS3150000100000\n", 300},
        {"S00F00004453" "0000012c" "00\n", 300},
        // Addresses 0x1000 (15 bytes) and 0x800 (25 bytes): 4096 + 15 - 5.
        {"S0030000FC\nS3150000100000\nS3190000080000\nS9030000FC\n", 4112},
        {"S3150000900000\nS3150000100000\nS9030000FC\n", 4112},
        {"S0030000FC\nS9030000FC\n", 0},
        {"S0030000FC\nS315800000000000\nS3157FFFFF0000\nS70500000000FA\n", 0x7FFFFF00 + 0x15 - 5},
        {"S0030000FC\nS3150000100000\nS3150000200000\nS9030000FC\nS3150000300000\n", 0x2000 + 0x10},
        {"S0030000FC\nS2150000300000\nS1150000400000\nS3150000100000\n", 0x1000 + 0x10},
        {"S0030000FC\r\nS3150000100000\r\nS9030000FC\r\n", 0x1000 + 0x10},
        {"", 0},
    };
    DisplayListFiles files;
    for (const auto &c : cases)
        EXPECT_EQ(sizeOf(files.write(c.content)), c.size) << c.content;
    // A path that gives no file is an error, -12, while an existing empty file measures 0.
    EXPECT_EQ(pnlGetDisplayListSize(nullptr), -12);
    EXPECT_EQ(pnlGetDisplayListSize(""), -12);
    EXPECT_EQ(sizeOf(files.path(QStringLiteral("missing.s19"))), -12);
}

TEST(DisplayListSize, AFileMadeByObjcopyMeasuresItsData)
{
    QTemporaryDir dir;
    const QString binary = dir.filePath(QStringLiteral("list.bin"));
    const QString records = dir.filePath(QStringLiteral("list.s19"));
    QFile file(binary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(300, '\x5a'));
    // The bytes must be on disk before objcopy, a separate process, reads them.
    file.close();
    // S3 records are forced because S1 and S2 records do not count towards the size, and addresses
    // this low would fit in them.
    const int made = QProcess::execute(QStringLiteral("objcopy"),
                                       {QStringLiteral("-I"), QStringLiteral("binary"), QStringLiteral("-O"),
                                        QStringLiteral("srec"), QStringLiteral("--srec-forceS3"),
                                        QStringLiteral("--change-addresses=0x1000"), binary, records});
    ASSERT_EQ(made, 0);
    EXPECT_EQ(sizeOf(records), 0x1000 + 300);
}

TEST(DisplayListSize, HostileFilesAnswerAtOnce)
{
    DisplayListFiles files;
    const struct
    {
        // A byte array instead of a C string, since one case holds zero bytes that would end the
        // string early.
        QByteArray content;
        // The byte count 2 gives 0x1000 + 2 - 5, which is 0xFFD. An end address or header size too
        // large for an int, such as 0x7FFFFFFF + 0xFF - 5, gives -12 instead of wrapping round.
        int size;
    } cases[] = {
        // Only the first 255 characters of a line count: the record's tail is passed over.
        {"S0030000FC\nS3150000100000" + QByteArray(10000, '0') + "\nS9030000FC\n", 0x1000 + 0x10},
        {"S0030000FC\n" + QByteArray(300, 'x') + "S3150000100000\nS9030000FC\n", 0},
        // Cut mid-record, before any end record: what was read answers.
        {"S0030000FC\nS3150000100000\nS31500002", 0x1000 + 0x10},
        {"S0030000FC\nS3150000" + QByteArray(3, '\0') + "0\nS315000010ZZ00\nS3150000100000\n", 0x1000 + 0x10},
        // A byte count below 5 ends before its own address.
        {"S0030000FC\nS3020000100000\n", 0x1000 - 3},
        {"S0030000FC\nS3FF7FFFFFFF00\nS9030000FC\n", -12},
        {"S00F00004453FFFFFFFF00\n", -12},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sizeOf(files.write(c.content)), c.size) << c.content.left(40).toStdString();

    const QString fifo = files.path(QStringLiteral("pipe.s19"));
    ASSERT_EQ(::mkfifo(fifo.toUtf8().constData(), 0600), 0);
    EXPECT_EQ(sizeOf(fifo), -12) << "a FIFO is not waited on";
    EXPECT_EQ(sizeOf(QDir::tempPath()), -12);
    // This device never reaches an end, so reading it to the last line would not return.
    EXPECT_EQ(sizeOf(QStringLiteral("/dev/zero")), -12);
}

// 0xFFFFFFFF needs the unsigned result. A field with a bad digit and an empty field both give 0,
// so a caller cannot tell them from a real zero.
TEST(DisplayListSize, HexFieldsAreUnsignedOrZero)
{
    EXPECT_EQ(ParseHexDigits("0000012C"), 300u);
    EXPECT_EQ(ParseHexDigits("ffffffff"), 0xFFFFFFFFu);
    EXPECT_EQ(ParseHexDigits("00G1"), 0u);
    EXPECT_EQ(ParseHexDigits(""), 0u);
}

} // namespace
