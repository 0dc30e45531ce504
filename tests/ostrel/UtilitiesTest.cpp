/*
 * Tests the library's free functions for paths, conversions, object lists, strings, section files,
 * registry values and files. Much of it is tables of input and expected output, run in a loop that
 * names the failing case. Tests that touch the disk or the registry work in a scratch folder or a
 * temporary registry created at their start. Within a test the order of the steps often matters,
 * because later checks build on the files, values or tables left by earlier ones.
 */
#include "OstrelFixtures.h"
#include "TestEnvironment.h"

#include "ostrel/Conversions.h"
#include "ostrel/Files.h"
#include "ostrel/ObjectLists.h"
#include "ostrel/Paths.h"
#include "ostrel/PelloString.h"
#include "ostrel/RegistryStrings.h"
#include "ostrel/SectionFile.h"

#include "platform/Registry.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

#include <functional>

#include <sys/stat.h>

namespace {

// std::function lets one table hold plain functions next to lambdas, which fix the second argument
// of functions that take two.
struct PathCase
{
    const char *what;
    std::function<QString(const QString &)> function;
    const char *input;
    const char *expected;
};

TEST(OstrelPaths, NamesAndFolders)
{
    // The last dot starts the extension, so panel.old.txt gives ".txt". A dot in a folder's name
    // does not count. The short name is simply the path unchanged.
    const PathCase cases[] = {
        {"name", ZqGetFileName, "/data/panel.txt", "panel.txt"},
        {"name without extension", ZqGetFileNameWithoutExt, "/data/panel.old.txt", "panel.old"},
        {"extension", ZqGetFileExt, "/data/panel.old.txt", ".txt"},
        {"extension of a dotted folder", ZqGetFileExt, "/data.d/panel", ""},
        {"folder", [](const QString &p) { return ZqGetPath(p, 0); }, "/data/panel.txt", "/data/"},
        {"folder of a bare name", [](const QString &p) { return ZqGetPath(p, 0); }, "panel.txt", ""},
        {"folder of a bare name, slash added", [](const QString &p) { return ZqGetPath(p, 1); }, "panel.txt", "/"},
        {"slash appended", ZqAppendBackslashToPath, "/data", "/data/"},
        {"slash kept", ZqAppendBackslashToPath, "/data/", "/data/"},
        {"slash for an empty path", ZqAppendBackslashToPath, "", "/"},
        {"trailing slash removed", ZqRemoveBackslashFromPath, "/data/", "/data"},
        {"trailing character of an empty text", [](const QString &p) { return ZqRemoveTrailingChar(p, QLatin1Char('x')); }, "", ""},
        {"other trailing character kept", [](const QString &p) { return ZqRemoveTrailingChar(p, QLatin1Char('x')); }, "abc", "abc"},
        {"short name", ZqGetShortFile, "/a long/folder name.text", "/a long/folder name.text"},
    };
    for (const PathCase &c : cases)
        EXPECT_EQ(c.function(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.what;
    EXPECT_EQ(ZqGetModuleFile(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(ZqGetModulePath(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

TEST(OstrelPaths, DllPathIsTheFolderOfTheKeysDefaultValue)
{
    TemporaryRegistry registry;
    // An empty value name stands for the key's default value. The result keeps its closing slash,
    // and a key that does not exist gives an empty path.
    RegistryKey::create(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\Ctl"))
        .setValue(QString(), QStringLiteral("/opt/talvorin/lib/ctl.so"));
    EXPECT_EQ(ZqGetDllPath(QStringLiteral("SOFTWARE\\Classes\\Ctl")), QStringLiteral("/opt/talvorin/lib/"));
    EXPECT_EQ(ZqGetDllPath(QStringLiteral("SOFTWARE\\Classes\\Missing")), QString());
}

TEST(OstrelPaths, WorkFolderIsPrivateToTheUser)
{
    ScratchFolder cache;
    const QByteArray previous = qgetenv("XDG_CACHE_HOME");
    // Set before the first call, so that the folder is made in the scratch cache and not in the
    // user's own.
    qputenv("XDG_CACHE_HOME", cache.root().toUtf8());
    // The folder is named after the program file without its last extension, followed by Wk.
    const QString expected = cache.path(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral("Wk"));
    EXPECT_EQ(ZqGetAppTempPath(), expected);
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(expected).constData(), &status), 0);
    // The mask drops the file type bits. What is left must let the owner in and nobody else.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    // A link planted at the name is not taken for the folder.
    QDir(expected).removeRecursively();
    ScratchFolder elsewhere;
    // The folder was removed first so that the link can take its name. The function must then
    // return an empty path instead of following the link.
    ASSERT_TRUE(QFile::link(elsewhere.root(), expected));
    EXPECT_EQ(ZqGetAppTempPath(), QString());
    qputenv("XDG_CACHE_HOME", previous);
}

TEST(OstrelConversions, HexText)
{
    // A character that is no hex digit counts as 0 and does not end the number: 1G is 1 * 16 + 0 =
    // 16, and the x in 0x1F adds nothing. Nine digits overflow and the low 32 bits remain, so
    // 1ffffffff becomes ffffffff, which is -1.
    const std::pair<const char *, int> cases[] = {
        {"ff", 255}, {"FF", 255}, {"1G", 16}, {"0x1F", 31}, {"", 0}, {"7fffffff", 0x7fffffff}, {"1ffffffff", -1},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(ZqHexToInt(text), value) << text;
    EXPECT_EQ(ZqHexToInt(nullptr), 0);
}

TEST(OstrelConversions, ColourText)
{
    const struct
    {
        const char *text;
        const char *delimiters;
        COLORREF expected;
    } cases[] = {
        {"\"10, 20, 30\"", ", ", RGB(10, 20, 30)},
        {"300", ",", RGB(44, 0, 0)},
        {"  \"1;2\"  ", ";", RGB(1, 2, 0)},
        {"1,2,3,4", ",", RGB(1, 2, 3)},
        {"", ",", RGB(0, 0, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZqStringToRGB(QString::fromUtf8(c.text), QString::fromUtf8(c.delimiters)), c.expected) << c.text;
}

TEST(OstrelConversions, SystemColoursComeFromThePalette)
{
    EXPECT_EQ(ZqGetColor(0x123456), 0x123456);
    // The high bit marks a system colour and the low part is its index, 13 for the highlight.
    // Going through int makes the value negative even where long has 64 bits.
    constexpr long kHighlight = static_cast<int>(0x8000000D);
    EXPECT_EQ(static_cast<COLORREF>(ZqGetColor(kHighlight)),
              QColorToColorRef(QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight)));
    const QString text = QStringLiteral("Grüße");
    wchar_t *wide = ZqCStringToWCHAR(&text);
    EXPECT_EQ(std::wstring(wide), L"Grüße");
    // The caller owns the returned array and must free it with delete[].
    delete[] wide;
}

// Counts its deletions.
class Counted : public CObject
{
public:
    explicit Counted(int *deleted) : m_deleted(deleted) {}
    ~Counted() override { ++*m_deleted; }

private:
    // Points at the test's counter, which has to outlive the object.
    int *m_deleted;
};

TEST(OstrelObjectLists, FindDeleteAndEmpty)
{
    // Declared before stranger, whose destructor still adds to it when the test ends.
    int deleted = 0;
    auto *first = new Counted(&deleted);
    auto *second = new Counted(&deleted);
    // The null entry checks that searching and deleting cope with gaps.
    CObList list{first, nullptr, second};
    Counted stranger(&deleted);
    EXPECT_EQ(ZqFindListIndex(&list, second), 2);
    EXPECT_EQ(ZqFindListIndex(&list, &stranger), -1);
    EXPECT_EQ(ZqFindListIndex(nullptr, second), -1);
    // An object that is not in the list is not deleted, which matters here because stranger lives
    // on the stack.
    EXPECT_EQ(ZqDeleteObj(&list, &stranger), 0);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(ZqDeleteObj(&list, first), 1);
    EXPECT_EQ(deleted, 1);
    // Deleting the first entry moves the second from index 2 to 1.
    EXPECT_EQ(ZqFindListIndex(&list, second), 1);
    ZqDeleteList(&list);
    EXPECT_EQ(deleted, 2);
    EXPECT_TRUE(list.empty());
    ZqDeleteList(nullptr);
}

TEST(OstrelStrings, LibraryTableThenHostTables)
{
    EXPECT_EQ(CPelloString(IDS_FILE_NOT_FOUND, QStringLiteral("a.txt")), QStringLiteral("File not found: a.txt"));
    // An inserted text is not searched for placeholders again, so a %2 inside an argument stays as
    // it is.
    EXPECT_EQ(CPelloString(IDS_ENTER_AT_LEAST, QStringLiteral("%2")), QStringLiteral("Please enter at least %2 characters"));
    // Has to come before the host table is added, while 7001 is still unknown.
    EXPECT_EQ(CPelloString(7001), QString());
    ZqAddStringTable({{7001, QStringLiteral("%2 before %1")}, {IDS_FILE_NOT_FOUND, QStringLiteral("shadowed")}});
    EXPECT_EQ(CPelloString(7001, QStringLiteral("one"), QStringLiteral("two")), QStringLiteral("two before one"));
    // The library's own table is asked first, so a host can add texts but not replace this one.
    EXPECT_EQ(CPelloString(IDS_FILE_NOT_FOUND, QStringLiteral("b")), QStringLiteral("File not found: b"));
}

TEST(OstrelSectionFile, AppendsOneSectionToAnExistingFile)
{
    ScratchFolder folder;
    const QString name = folder.write(QStringLiteral("s.txt"), "old\r\n");
    // The flag chooses the markers: 0 writes [BEGIN] and [END], 1 writes bare brackets. Both
    // rounds append to the same file, so the final text holds the two sections in turn.
    for (int brackets : {0, 1}) {
        QFile file;
        const QString line = QStringLiteral("x=1");
        ASSERT_EQ(Tio_BeginAppendFile(&file, &name, brackets), 1);
        EXPECT_EQ(Tio_WriteAppendFile(&file, &line), 1);
        EXPECT_EQ(Tio_EndAppendFile(&file, brackets), 1);
        EXPECT_FALSE(file.isOpen());
    }
    EXPECT_EQ(folder.read(QStringLiteral("s.txt")), "old\r\n[BEGIN]\r\nx=1\r\n[END]\r\n[\r\nx=1\r\n]\r\n");
    QFile file;
    const QString missing = folder.path(QStringLiteral("missing.txt"));
    // Appending needs an existing file; a missing one is an error and is not created.
    EXPECT_EQ(Tio_BeginAppendFile(&file, &missing, 0), 0);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(OstrelRegistry, TextValues)
{
    TemporaryRegistry registry;
    const QString key = QStringLiteral("SOFTWARE\\Talvorin\\Ostrel");
    const QString fallback = QStringLiteral("default");
    EXPECT_EQ(ZqReadRegistryString(key, QStringLiteral("Name"), fallback), fallback);
    ZqWriteRegistryString(key, QStringLiteral("Name"), QStringLiteral("value"));
    // Value names ignore case: written as Name, read as name.
    EXPECT_EQ(ZqReadRegistryString(key, QStringLiteral("name"), fallback), QStringLiteral("value"));
    // A text of 260 characters is too long and gives the fallback; 259 is the longest that is read
    // back.
    ZqWriteRegistryString(key, QStringLiteral("Long"), QString(260, QLatin1Char('x')));
    EXPECT_EQ(ZqReadRegistryString(key, QStringLiteral("Long"), fallback), fallback);
    ZqWriteRegistryString(key, QStringLiteral("Longest"), QString(259, QLatin1Char('x')));
    EXPECT_EQ(ZqReadRegistryString(key, QStringLiteral("Longest"), fallback).size(), 259);
    EXPECT_EQ(ZqDeleteRegistryEntry(key, QStringLiteral("Name")), 1);
    // The entry is already gone, so the second deletion returns 0, as does one under a key that
    // does not exist.
    EXPECT_EQ(ZqDeleteRegistryEntry(key, QStringLiteral("Name")), 0);
    EXPECT_EQ(ZqDeleteRegistryEntry(QStringLiteral("SOFTWARE\\Nowhere"), QStringLiteral("Name")), 0);
    EXPECT_EQ(ZqReadRegistryString(key, QStringLiteral("Name"), fallback), fallback);
}

TEST(OstrelFiles, ListingCreatingRenamingRemoving)
{
    ScratchFolder folder;
    folder.write(QStringLiteral("b.txt"), "b");
    folder.write(QStringLiteral("a.TXT"), "a");
    folder.write(QStringLiteral("c.dat"), "c");
    QStringList plain{QStringLiteral("earlier")};
    // The result is the length of the list after the call, not the number of files found: the
    // earlier entry plus two matches makes 3.
    EXPECT_EQ(ZqGetAllFilesFromDir(folder.root(), QStringLiteral("txt"), &plain), 3);
    QStringList dotted;
    // The extension may come with or without its dot, and its case is ignored. With the last
    // argument 1 the entries are full paths, and the slash already on the folder is not doubled.
    EXPECT_EQ(ZqGetAllFilesFromDir2(folder.root() + QLatin1Char('/'), QStringLiteral(".txt"), &dotted, 1), 2);
    EXPECT_EQ(plain, (QStringList{QStringLiteral("earlier"), QStringLiteral("a.TXT"), QStringLiteral("b.txt")}));
    EXPECT_EQ(dotted, (QStringList{folder.path(QStringLiteral("a.TXT")), folder.path(QStringLiteral("b.txt"))}));

    // Runs of slashes count as one, and the folders in between are created too.
    ZqCreateFolder(folder.root() + QStringLiteral("//x///y/z"));
    EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("x/y/z"))).isDir());

    // An existing target is never overwritten. The rename fails and c.dat stays, which the next
    // call depends on.
    EXPECT_EQ(ZqRenameFile(folder.path(QStringLiteral("c.dat")), folder.path(QStringLiteral("b.txt"))), 0);
    EXPECT_EQ(ZqRenameFile(folder.path(QStringLiteral("c.dat")), folder.path(QStringLiteral("d.dat"))), 1);

    const QString readOnly = folder.path(QStringLiteral("d.dat"));
    EXPECT_EQ(ZqSetFileAttribFlag(readOnly, FILE_ATTRIBUTE_READONLY), 1);
    EXPECT_FALSE(QFile::permissions(readOnly) & QFileDevice::WriteOwner);
    // Removing a link leaves what it points at as it was, read-only included.
    const QString link = folder.path(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(readOnly, link));
    EXPECT_EQ(ZqRemoveFile(link), 1);
    // The permissions are read again because removal clears the read-only flag where needed, and
    // must not do so through the link.
    EXPECT_FALSE(QFile::permissions(readOnly) & QFileDevice::WriteOwner);
    // Removing the file itself succeeds although it is read-only.
    EXPECT_EQ(ZqRemoveFile(readOnly), 1);
    EXPECT_FALSE(QFileInfo::exists(readOnly));
    EXPECT_EQ(ZqRemoveFile(readOnly), 0);
    EXPECT_EQ(ZqSetFileAttribFlag(readOnly, 0), 0);

    QFile file;
    const QString name = folder.path(QStringLiteral("a.TXT"));
    EXPECT_EQ(ZqFileOpen(&file, &name, QIODevice::ReadOnly), 1);
    const QString missing = folder.path(QStringLiteral("none"));
    EXPECT_EQ(ZqFileOpen(&file, &missing, QIODevice::ReadOnly), 0);
    EXPECT_EQ(ZqFileOpen(nullptr, &name, QIODevice::ReadOnly), 0);
}

} // namespace
