/*
 * Checks the helper routines of the download without any server: reading a single file's entry
 * from an FTP listing, rounding sizes up to disk clusters, splitting a download path, and asking
 * the file system about files and space. Most of it is tables of input and expected result. The
 * listing tests keep two outcomes apart: an unusable size still gives a file, an unusable name
 * gives none.
 */
#include "restivo/Folders.h"
#include "restivo/core/FtpListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();

TEST(FtpListing, ListingsGiveANameAndASize)
{
    // Covers Unix and DOS style lines, a line without a group column, names with spaces, a leading
    // total line, and a link, whose name ends before the arrow.
    const struct
    {
        const char *listing;
        const char *name;
        std::optional<qint64> size;
    } cases[] = {
        {"-rw-r--r--   1 owner    group      100000 Dec 16 18:27 setup.exe\r\n", "setup.exe", 100000},
        {"-rw-r--r-- 1 owner 4016 Jan  2  2024 no group.txt", "no group.txt", 4016},
        {"total 8\nlrwxrwxrwx 1 o g 12 Jan 02 2024 latest -> setup-5.4.exe\n", "latest", 12},
        {"12-16-26  06:27PM                 4016 notes.txt\r\n", "notes.txt", 4016},
        {"-rw-r--r-- 1 o g 0 Dec 16 18:27 empty", "empty", 0},
        // Sizes that are no byte count are unknown, never wrapped.
        {"-rw-r--r-- 1 o g -5 Dec 16 18:27 negative", "negative", std::nullopt},
        {"-rw-r--r-- 1 o g 12k Dec 16 18:27 letters", "letters", std::nullopt},
        {"-rw-r--r-- 1 o g 9223372036854775807 Dec 16 18:27 largest", "largest", kMax},
        {"-rw-r--r-- 1 o g 9223372036854775808 Dec 16 18:27 beyond", "beyond", std::nullopt},
        {"-rw-r--r-- 1 o g 99999999999999999999999 Dec 16 18:27 far", "far", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto listed = ParseListedFile(c.listing);
        ASSERT_TRUE(listed.has_value()) << c.listing;
        EXPECT_EQ(listed->name, QString::fromUtf8(c.name)) << c.listing;
        EXPECT_EQ(listed->size, c.size) << c.listing;
    }
}

TEST(FtpListing, NamesThatCouldLeaveTheFolderAreRefused)
{
    // Besides names with a path in them, this holds listings with no entry at all and a bare name
    // without the columns before it.
    const char *refused[] = {
        "-rw-r--r-- 1 o g 5 Dec 16 18:27 ../x",
        "-rw-r--r-- 1 o g 5 Dec 16 18:27 /etc/passwd",
        "-rw-r--r-- 1 o g 5 Dec 16 18:27 a/b",
        "-rw-r--r-- 1 o g 5 Dec 16 18:27 ",
        "-rw-r--r-- 1 o g 5 Dec 16 18:27 ..",
        "-rw-r--r-- 1 o g 5 Dec 16 18:27 .",
        "lrwxrwxrwx 1 o g 5 Dec 16 18:27 ../up -> x",
        "12-16-26  06:27PM  5 ../x",
        "",
        "total 0\n",
        "setup.exe",
    };
    for (const char *listing : refused)
        EXPECT_FALSE(ParseListedFile(listing).has_value()) << listing;
    // Kept out of the table because a const char * would end at the NUL and leave the acceptable
    // name a.
    EXPECT_FALSE(ParseListedFile(QByteArray("-rw-r--r-- 1 o g 5 Dec 16 18:27 a") + '\0' + "b").has_value());
}

TEST(DownloadFolders, ClusterRounding)
{
    // 100000 bytes in clusters of 512 need 196 of them, or 100352. A cluster size of 0 leaves the
    // size as it is, and a result that would pass the largest qint64 stops at that value.
    const struct
    {
        qint64 size;
        qint64 cluster;
        qint64 allocation;
    } cases[] = {
        {0, 4096, 0},        {1, 4096, 4096},     {4096, 4096, 4096}, {4097, 4096, 8192},
        {8192, 4096, 8192},  {100000, 512, 100352}, {5, 0, 5},        {kMax, 4096, kMax},
        {kMax - 10, 1024, kMax},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundToClusters(c.size, c.cluster), c.allocation) << c.size << " in " << c.cluster;
}

TEST(DownloadFolders, SplitsFileTestsAndTheFileSystem)
{
    // The split is at the last slash. Without any slash the whole text serves as both folder and
    // file.
    EXPECT_EQ(SplitDownload("products/dz/setup.exe"), std::make_pair(QString("products/dz"), QString("setup.exe")));
    EXPECT_EQ(SplitDownload("/setup.exe"), std::make_pair(QString(), QString("setup.exe")));
    EXPECT_EQ(SplitDownload("setup.exe"), std::make_pair(QString("setup.exe"), QString("setup.exe")));

    QTemporaryDir dir;
    const QString broken = dir.filePath("broken");
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), broken));
    // The link itself counts, although its target is missing. QFile::exists follows links and
    // would answer false.
    EXPECT_TRUE(FileExists(broken));
    EXPECT_TRUE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.filePath("nowhere")));
    EXPECT_FALSE(FileExists(QString()));

    EXPECT_GT(FreeSpaceKB(dir.path()), 0);
    EXPECT_GE(ClusterSize(dir.path()), 512);
    // An unknown path gives zero for both, and RoundToClusters accepts a zero cluster size.
    EXPECT_EQ(FreeSpaceKB(dir.filePath("nowhere")), 0);
    EXPECT_EQ(ClusterSize(dir.filePath("nowhere")), 0);
}

} // namespace
