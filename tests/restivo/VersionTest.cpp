/*
 * Checks how version texts become numbers, how registry fields are split and read, and how a
 * version is found inside a binary. Version texts are read in two ways: as one number made of all
 * digits, or as a list compared place by place, and the two can order versions differently. The
 * registry tests write only to a temporary registry. The binary tests use the project's own
 * library and this test program as samples, so both must carry the version note.
 */
#include "restivo/ProductVersion.h"
#include "restivo/core/ElfVersionNote.h"
#include "restivo/core/RegistryPath.h"
#include "restivo/core/VersionNumbers.h"

#include "RestivoTestPaths.h"
#include "TestEnvironment.h"

#include <QFile>

#include <dlfcn.h>

TEST(VersionNumbers, OneNumberOfAllDigits)
{
    // Digits are joined and everything else is dropped, leading zeros inside included: 5.04.021
    // becomes 504021, far above the 5421 of 5.4.21. Too many digits stop at LONG_MAX.
    const std::pair<const char *, long> cases[] = {
        {"2.1.0", 210}, {"1.a.b.2", 12}, {"", 0}, {"beta", 0}, {"5.04.021", 504021},
        {"99999999999999999999999", LONG_MAX},
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(VersionStringToVersionLong(QString::fromLatin1(text)), number) << text;
}

TEST(VersionNumbers, ListsOfDigitRuns)
{
    const struct
    {
        const char *text;
        // The most numbers taken; later ones are dropped, as with six numbers and room for four.
        int capacity;
        std::vector<long> numbers;
    } cases[] = {
        {"1.2.0.1", 8, {1, 2, 0, 1}},
        {"5.10", 8, {5, 10}},
        {"1.2b.3", 8, {1, 3}},    // a run followed by a letter counts for nothing
        {"v2 (build 7)", 8, {2, 7}},
        {"1.2.3.4.5.6", 4, {1, 2, 3, 4}},
        {"", 8, {}},
        {"17", 4, {17}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VersionStringToVersionArray(QString::fromLatin1(c.text), c.capacity), c.numbers) << c.text;
}

TEST(VersionNumbers, ComparisonDecidesAtTheFirstDifference)
{
    const struct
    {
        std::vector<long> a, b;
        // How many places are compared. With 2, {5, 10} against {5, 9, 1} is decided by 10 over 9,
        // and the trailing 1 is never reached.
        int count;
        int result;
    } cases[] = {
        {{1, 2, 0, 1}, {1, 2}, 4, 1},   // missing numbers count as 0
        {{5, 10}, {5, 9, 1}, 2, 1},     // 5.10 is above 5.9.1 number by number
        {{5, 9, 1}, {5, 10}, 3, -1},
        {{2, 1, 0}, {2, 1}, 3, 0},
        {{3}, {4}, 0, 0},               // nothing compared
        {{17}, {}, 1, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CompareVersion(c.a, c.b, c.count), c.result);
}

TEST(RegistryPaths, RootNamesAndSplitting)
{
    EXPECT_EQ(GetKey("hkey_current_user"), RegistryHive::CurrentUser);
    EXPECT_EQ(GetKey("HKEY_USERS"), RegistryHive::CurrentUser);
    // Any other root, unknown or empty, falls back to the local machine.
    for (const char *machine : {"HKEY_LOCAL_MACHINE", "HKEY_CLASSES_ROOT", "HKEY_CURRENT_CONFIG",
                                "HKEY_PERFORMANCE_DATA", "HKEY_DYN_DATA", "HKLM", ""})
        EXPECT_EQ(GetKey(machine), RegistryHive::LocalMachine) << machine;

    const RegistryPath split = SplitRegistryField("HKEY_LOCAL_MACHINE\\SOFTWARE\\Talvorin\\Version");
    EXPECT_EQ(split.root, "HKEY_LOCAL_MACHINE");
    EXPECT_EQ(split.path, "SOFTWARE\\Talvorin\\Version");
    // Without a backslash the whole text is the root, and the path is the text less its first
    // character.
    const RegistryPath whole = SplitRegistryField("Version");
    EXPECT_EQ(whole.root, "Version");
    EXPECT_EQ(whole.path, "ersion");
}

TEST(RegistryPaths, ReadingAValueNeverCreatesItsKey)
{
    TemporaryRegistry registry;
    RegistryKey::create(RegistryHive::CurrentUser, "Software\\Talvorin\\Kelvo").setValue("Version", "3.1");

    // The last part of the path names the value, the rest its key.
    EXPECT_EQ(GetPathFromRegistry({"hkey_current_user", "Software\\Talvorin\\Kelvo\\Version"}), "3.1");
    EXPECT_EQ(GetPathFromRegistry({"HKEY_LOCAL_MACHINE", "Software\\Talvorin\\Kelvo\\Version"}), "");
    // An empty root means the local machine, which has no such key, so the result is empty.
    EXPECT_EQ(GetPathFromRegistry({"", "Software\\Talvorin\\Kelvo\\Version"}), "");
    EXPECT_FALSE(RegistryKey::exists(RegistryHive::LocalMachine, "Software\\Talvorin\\Kelvo"));
}

TEST(ProductVersion, ReadsTheVersionOurBuildStampedIntoALibrary)
{
    Dl_info library{};
    // Finds the file of the loaded library through the address of one of its functions, so no
    // build path is needed.
    ASSERT_NE(dladdr(reinterpret_cast<void *>(&VersionStringToVersionLong), &library), 0);
    CProductVersion version;
    EXPECT_EQ(version.GetProductVersion(QString::fromLocal8Bit(library.dli_fname)), RESTIVO_PROJECT_VERSION);
    EXPECT_EQ(version.GetProductVersionLong(QString::fromLocal8Bit(library.dli_fname)),
              VersionStringToVersionLong(RESTIVO_PROJECT_VERSION));

    // Files without the note: a text file, a missing one, and a cut-off ELF header.
    QTemporaryDir folder;
    QFile text(folder.filePath("readme.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a program");
    text.close();
    EXPECT_EQ(version.GetProductVersion(text.fileName()), "");
    EXPECT_EQ(version.GetProductVersionLong(folder.filePath("missing.so")), 0);
    // The literal is split because the E of ELF would otherwise be read as another hex digit of
    // the escape.
    EXPECT_EQ(VersionNoteOf(QByteArray("\x7f" "ELF\x02\x01\x01", 7)), "");
}

TEST(ProductVersion, NotesInsideAnyImageAreBoundsChecked)
{
    QFile own("/proc/self/exe");
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    const QByteArray image = own.readAll();
    // Proves the note is found in the whole image, so the damaged copies below start from a good
    // one.
    ASSERT_EQ(VersionNoteOf(image), RESTIVO_PROJECT_VERSION);
    // Every truncation of a real image answers without reading outside it.
    for (qsizetype size = 0; size < image.size(); size += image.size() / 97 + 1)
        VersionNoteOf(image.left(size));
    // A section table pointing far outside the image.
    QByteArray broken = image;
    // In a 64-bit ELF header these eight bytes hold the section table's offset. They become the
    // largest signed 64-bit value, so adding any size to it overflows, and the bounds check has to
    // allow for that.
    broken.replace(0x28, 8, QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 8));
    EXPECT_EQ(VersionNoteOf(broken), "");
}
