#include "TestEnvironment.h"

#include "virevevo/document/LayoutFileReplacement.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <thread>

#include <sys/stat.h>

// The copies saves make beside one layout, several runs at once.
class LayoutFileCopiesTest : public ::testing::Test
{
protected:
    LayoutFileCopiesTest()
    {
        for (const char *bytes : {"first", "second"}) {
            QFile file(templates.filePath(QString::fromLatin1(bytes)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
    }

    QString templateFile(const char *name) const { return templates.filePath(QString::fromLatin1(name)); }
    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir templates;
    QTemporaryDir folder;
    QString target = folder.filePath(QStringLiteral("Hall.egr"));
};

// A run's clean-up after its save leaves the copy another run is still writing; that run's
// save goes through after it, and the last rename wins.
TEST_F(LayoutFileCopiesTest, ACopyBeingWrittenOutlivesAnotherRunsCleanUp)
{
    LayoutFileReplacement first(target);
    ASSERT_TRUE(first.Create(templateFile("first")));
    // Where the database engine opens it to write the layout.
    ASSERT_TRUE(QFileInfo(first.TemporaryPath()).isFile());
    {
        LayoutFileReplacement second(target);
        ASSERT_TRUE(second.Create(templateFile("second")));
        ASSERT_TRUE(second.Commit()) << second.ErrorString().toStdString();
    }
    EXPECT_EQ(fileBytes(target), "second");

    ASSERT_TRUE(first.Commit()) << first.ErrorString().toStdString();
    EXPECT_EQ(fileBytes(target), "first");
    EXPECT_EQ(entries(), QStringList{"Hall.egr"});
}

TEST_F(LayoutFileCopiesTest, TwoThreadsSavingOneLayoutAllGoThrough)
{
    std::atomic<int> failed = 0;
    const auto saveRepeatedly = [&](const QString &source) {
        for (int i = 0; i < 100; ++i) {
            LayoutFileReplacement replacement(target);
            if (!replacement.Create(source) || !replacement.Commit())
                ++failed;
        }
    };
    std::thread other(saveRepeatedly, templateFile("second"));
    saveRepeatedly(templateFile("first"));
    other.join();

    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(fileBytes(target) == "first" || fileBytes(target) == "second");
    EXPECT_EQ(entries(), QStringList{"Hall.egr"});
}

// Under a copy's name, only a regular file a save left is removed: a FIFO and a link stay,
// and so does the file the link names.
TEST_F(LayoutFileCopiesTest, TheCleanUpRemovesOnlyRegularFilesLeftUnderACopysName)
{
    QString prefix;
    {
        LayoutFileReplacement probe(target);
        ASSERT_TRUE(probe.Create(templateFile("first")));
        prefix = QFileInfo(probe.TemporaryPath()).fileName().chopped(6);
    }
    const QString outside = templateFile("second");
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(prefix + QStringLiteral("Fifo01"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(outside, folder.filePath(prefix + QStringLiteral("Link01"))));
    QFile left(folder.filePath(prefix + QStringLiteral("Left01")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("half a layout");
    left.close();

    LayoutFileReplacement replacement(target);
    ASSERT_TRUE(replacement.Create(templateFile("first")));
    ASSERT_TRUE(replacement.Commit());

    QStringList expected{QStringLiteral("Hall.egr"), prefix + QStringLiteral("Fifo01"), prefix + QStringLiteral("Link01")};
    expected.sort();
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(fileBytes(outside), "second");
}
