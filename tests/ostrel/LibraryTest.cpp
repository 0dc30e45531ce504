// The core library as a host links it: by name, through its headers only.
#include "ostrel/DynZip.h"
#include "ostrel/FileScrambler.h"
#include "ostrel/Processes.h"
#include "ostrel/RedirectObj.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A host's own capture, deleted through the library's base.
class CountingRedirect : public CRedirectObj
{
public:
    // Captures standard output. The counter belongs to the caller and must outlive this object,
    // since the destructor writes to it.
    CountingRedirect(int *destroyed) : CRedirectObj(STDOUT_FILENO), m_destroyed(destroyed) {}
    ~CountingRedirect() override { ++*m_destroyed; }

private:
    int *m_destroyed;
};

// A file that cannot be opened gives the same empty result as an empty file, so it only suits
// checks that expect some content.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(OstrelCoreLibrary, ScrambleAndRestore)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prog.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ObjTp=Hd\n]\nMain()\n");
    // Closing flushes QFile's buffer, so the library finds the whole text when it opens the path
    // itself.
    file.close();
    ASSERT_EQ(ZqnEncryptJepStyleFile(path, QStringLiteral("pw"), 0, 0), 0);
    QString password, version;
    EXPECT_EQ(ZqnIsFileEncrypted(path, password, version), 1);
    EXPECT_EQ(password, QStringLiteral("pw"));
    const QString restored = folder.filePath(QStringLiteral("restored.txt"));
    // Emptied so that the next call does not start with the password found above.
    password.clear();
    ASSERT_EQ(ZqnDecryptAnyStyleFile(path, restored, password, nullptr), 0);
    EXPECT_EQ(contents(restored), "ObjTp=Hd\n]\nMain()\n");
}

TEST(OstrelCoreLibrary, ZipListAndExtract)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("a.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("zipped");
    file.close();
    const QString archive = folder.filePath(QStringLiteral("a.zip"));
    const QString item = file.fileName();
    CDynZip zip;
    // The zip calls answer 1 for success, unlike the scrambler's 0.
    ASSERT_EQ(zip.ZipFile(&archive, &item, 0), 1);
    QStringList names;
    ASSERT_EQ(zip.GetAllFiles(&archive, &names, QStringLiteral("a.*")), 1);
    // The item went in by its full path but is listed by its file name alone. This has to be an
    // ASSERT, as names.front() below needs an element.
    ASSERT_EQ(names, QStringList{QStringLiteral("a.txt")});
    QDir(folder.path()).mkdir(QStringLiteral("out"));
    // Kept in a variable because GetFile receives a pointer into these bytes.
    const QByteArray out = QFile::encodeName(folder.filePath(QStringLiteral("out")));
    ASSERT_EQ(zip.GetFile(archive, &names.front(), out.constData(), nullptr), 1);
    EXPECT_EQ(contents(folder.filePath(QStringLiteral("out/a.txt"))), "zipped");
}

TEST(OstrelCoreLibrary, ADerivedCaptureReadsAChildsOutput)
{
    int destroyed = 0;
    CObject *base = nullptr;
    {
        auto *capture = new CountingRedirect(&destroyed);
        base = capture;
        ASSERT_EQ(capture->RedirectStdIO(), 1);
        const int started = ZqCreateProcess(QStringLiteral("echo captured"), QString(), 5000);
        // Standard output is restored before anything is asserted on `started`. Otherwise gtest's
        // failure message would go into the pipe.
        EXPECT_EQ(capture->RestoreStdIO(), 1);
        ASSERT_EQ(started, 0);
        QStringList lines;
        EXPECT_EQ(capture->ReadFromPipe(&lines), 1);
        EXPECT_EQ(lines, QStringList{QStringLiteral("captured")});
        // The read end is still open after reading, and closing it is left to the caller.
        close(capture->GetChildStdIORdDup());
    }
    // Deleting through CObject must reach the derived destructor, which counts once.
    delete base;
    EXPECT_EQ(destroyed, 1);
}

} // namespace
