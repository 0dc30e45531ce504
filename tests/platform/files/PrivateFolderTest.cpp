#include "InterruptedWriter.h"
#include "OtherUser.h"
#include "TestEnvironment.h"

#include "platform/files/FileProbes.h"
#include "platform/files/FileReplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Step = FileReplacement::Step;

bool replaceWith(const QString &target, const QByteArray &bytes, const FileReplacement::Hooks &hooks = {})
{
    FileReplacement replacement(target, hooks);
    return replacement.Open() && replacement.Write(bytes) && replacement.Commit();
}

// The private folder a run killed after writing leaves behind.
QString leftByAKilledRun(const QString &target)
{
    const QDir folder = QFileInfo(target).dir();
    const auto leftovers = [&] {
        return folder.entryList({QLatin1Char('.') + QFileInfo(target).fileName() + QStringLiteral(".saving-*")},
                                QDir::AllEntries | QDir::Hidden);
    };
    const QStringList before = leftovers();
    FileReplacement::Hooks hooks;
    hooks.step = [](Step step, const QString &) {
        if (step == Step::Written)
            ::raise(SIGKILL);
    };
    EXPECT_TRUE(InterruptedWriter::KilledWhile([&] { replaceWith(target, "half", hooks); }));
    // Its name is the child's: it is the one new name.
    for (const QString &name : leftovers()) {
        if (!before.contains(name))
            return folder.filePath(name);
    }
    return QString();
}

qsizetype countEntries(const QString &folder)
{
    DIR *entries = ::opendir(QFile::encodeName(folder).constData());
    qsizetype count = 0;
    while (const dirent *entry = ::readdir(entries))
        count += entry->d_name[0] != '.' || (entry->d_name[1] != '\0' && entry->d_name[1] != '.');
    ::closedir(entries);
    return count;
}

} // namespace

// The private folders replacements make beside one file, several runs at once, and what
// runs ended part-way leave.
class PrivateFolderTest : public ::testing::Test
{
protected:
    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    QString target = folder.filePath(QStringLiteral("Hall.egr"));
};

// A run's clean-up after its replacement leaves the private folder another run is still
// writing in; that run goes through after it, and the last rename wins.
TEST_F(PrivateFolderTest, OneAnotherRunIsWritingInOutlivesACleanUp)
{
    FileReplacement first(target);
    ASSERT_TRUE(first.Open());
    ASSERT_TRUE(first.Write("first"));
    ASSERT_TRUE(replaceWith(target, "second"));
    EXPECT_EQ(fileBytes(target), "second");

    ASSERT_TRUE(first.Commit()) << first.ErrorString().toStdString();
    EXPECT_EQ(fileBytes(target), "first");
    EXPECT_EQ(entries(), QStringList{"Hall.egr"});
}

TEST_F(PrivateFolderTest, TwoThreadsReplacingOneFileAllGoThrough)
{
    std::atomic<int> failed = 0;
    const auto replaceRepeatedly = [&](const QByteArray &bytes) {
        for (int i = 0; i < 100; ++i) {
            if (!replaceWith(target, bytes))
                ++failed;
        }
    };
    std::thread other(replaceRepeatedly, QByteArray("second"));
    replaceRepeatedly("first");
    other.join();

    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(fileBytes(target) == "first" || fileBytes(target) == "second");
    EXPECT_EQ(entries(), QStringList{"Hall.egr"});
}

// Under a private folder's name only a folder a run of this user made and no run holds is
// removed: a FIFO, a link and what it names, and a copy an earlier version of the program
// left beside the file (which no run can tell from the user's own file) stay.
TEST_F(PrivateFolderTest, TheCleanUpRemovesOnlyThisUsersLeftovers)
{
    const QString killed = leftByAKilledRun(target);
    ASSERT_FALSE(killed.isEmpty());
    const QString prefix = QFileInfo(killed).fileName().chopped(6);
    QTemporaryDir outside;
    const QString kept = outside.filePath(QStringLiteral("kept"));
    ASSERT_TRUE(writeBytes(kept, "outside"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(prefix + QStringLiteral("Fifo01"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(outside.path(), folder.filePath(prefix + QStringLiteral("Link01"))));
    ASSERT_TRUE(writeBytes(folder.filePath(prefix + QStringLiteral("Left01")), "half"));

    ASSERT_TRUE(replaceWith(target, "whole"));

    QStringList expected{QStringLiteral("Hall.egr"), prefix + QStringLiteral("Fifo01"),
                         prefix + QStringLiteral("Link01"), prefix + QStringLiteral("Left01")};
    expected.sort();
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(fileBytes(kept), "outside");
    EXPECT_EQ(fileBytes(target), "whole");
}

// In a folder others may write without the sticky bit, another user gives a folder of the
// dealer's the name of a private folder a killed run left. He could not remove what it
// holds; the next replacement does not either, not even a file under the target's name.
TEST_F(PrivateFolderTest, AFolderAnotherUserRenamesToALeftoversNameKeepsWhatItHolds)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QString archive = folder.filePath(QStringLiteral("archive"));
    ASSERT_EQ(::mkdir(QFile::encodeName(archive).constData(), 0700), 0);
    ASSERT_TRUE(writeBytes(archive + QStringLiteral("/Hall.egr"), "the archived layout"));
    ASSERT_TRUE(writeBytes(archive + QStringLiteral("/notes.txt"), "the dealer's notes"));
    const QString renamed = folder.filePath(QStringLiteral(".Hall.egr.saving-Archiv"));
    const QByteArray from = QFile::encodeName(archive);
    const QByteArray to = QFile::encodeName(renamed);
    ASSERT_EQ(OtherUser::Run(OtherUser::kNobody, [&] { return ::rename(from.constData(), to.constData()) == 0; }), 0);

    ASSERT_TRUE(replaceWith(target, "whole"));

    EXPECT_EQ(fileBytes(renamed + QStringLiteral("/Hall.egr")), "the archived layout");
    EXPECT_EQ(fileBytes(renamed + QStringLiteral("/notes.txt")), "the dealer's notes");
    EXPECT_EQ(fileBytes(target), "whole");
}

// 100,000 other names in the folder: the clean-up reads the folder once and looks further
// only at the names a replacement makes.
TEST_F(PrivateFolderTest, TheCleanUpReadsACrowdedFolderOnce)
{
    constexpr int kPlanted = 100000;
    for (int i = 0; i < kPlanted; ++i) {
        const QByteArray name = QFile::encodeName(folder.filePath(QStringLiteral("planted-%1").arg(i)));
        const int made = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(made, 0);
        ::close(made);
    }
    const QString left[] = {leftByAKilledRun(target), leftByAKilledRun(target)};
    ASSERT_NE(left[0], left[1]);
    int reads = 0;
    QList<QByteArray> examined;
    FileProbes probes;
    probes.folderRead = [&reads] { ++reads; };
    probes.nameExamined = [&examined](const QByteArray &name) { examined << name; };
    const FileProbes::Scope watched(probes);

    ASSERT_TRUE(replaceWith(target, "whole"));

    EXPECT_EQ(reads, 1);
    EXPECT_EQ(examined.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(left[0]));
    EXPECT_FALSE(QFileInfo::exists(left[1]));
    EXPECT_EQ(countEntries(folder.path()), kPlanted + 1);
}
