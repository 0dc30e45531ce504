#include "OtherUser.h"
#include "TestEnvironment.h"

#include "platform/files/FileReplacement.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// The umask `mask` while the object lives.
class Umask
{
public:
    explicit Umask(mode_t mask) : m_was(::umask(mask)) {}
    ~Umask() { ::umask(m_was); }

private:
    const mode_t m_was;
};

} // namespace

// What a replaced file's rights give the new file, in a folder where another user may act.
class ReplacedFileRightsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!OtherUser::CanActAsOther())
            GTEST_SKIP() << "needs the administrator, to act as another user";
    }

    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("Hall.egr"));
    const QByteArray targetName = QFile::encodeName(target);
};

// In a folder he may write without the sticky bit, another user renames the dealer's
// private layout away and puts a file of his own, open to all, in its place, just before
// the commit. The new layout is the dealer's, with the rights of any new file there.
TEST_F(ReplacedFileRightsTest, AnotherUsersFileUnderTheNameGivesTheNewFileNone)
{
    const Umask mask(022);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    ASSERT_TRUE(writeBytes(target, "the dealer's layout"));
    ASSERT_EQ(::chmod(targetName.constData(), 0600), 0);
    const QByteArray moved = targetName + ".moved";
    FileReplacement::Hooks hooks;
    int other = -1;
    hooks.step = [&](FileReplacement::Step step, const QString &) {
        if (step != FileReplacement::Step::Written)
            return;
        other = OtherUser::Run(OtherUser::kNobody, [&] {
            if (::rename(targetName.constData(), moved.constData()) != 0)
                return false;
            const int his = ::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            return his >= 0 && ::fchmod(his, 0666) == 0 && ::close(his) == 0;
        });
    };

    FileReplacement replacement(target, hooks);
    ASSERT_TRUE(replacement.Open() && replacement.Write("the new layout") && replacement.Commit())
        << replacement.ErrorString().toStdString();

    ASSERT_EQ(other, 0);
    const struct stat saved = statusOf(target);
    EXPECT_EQ(fileBytes(target), "the new layout");
    EXPECT_EQ(saved.st_uid, ::geteuid());
    EXPECT_EQ(saved.st_gid, ::getegid());
    EXPECT_EQ(saved.st_mode & 07777, 0644u);
    EXPECT_EQ(replacement.RightsNotKept(), QStringList());
}

// A user's own layout whose group he is no longer a member of: the new file keeps the
// mode without the group's rights, and says that it lost the group.
TEST_F(ReplacedFileRightsTest, WhatCannotBeCarriedOverIsTold)
{
    constexpr gid_t kGroupOfNoOne = 54321;
    const QByteArray folderName = QFile::encodeName(folder.path());
    ASSERT_EQ(::chown(folderName.constData(), OtherUser::kNobody, OtherUser::kNobody), 0);
    ASSERT_TRUE(writeBytes(target, "his layout"));
    ASSERT_EQ(::chown(targetName.constData(), OtherUser::kNobody, kGroupOfNoOne), 0);
    ASSERT_EQ(::chmod(targetName.constData(), 0660), 0);

    EXPECT_EQ(OtherUser::Run(OtherUser::kNobody, [&] {
                  FileReplacement replacement(target);
                  return replacement.Open() && replacement.Write("his new layout") && replacement.Commit()
                         && replacement.RightsNotKept() == QStringList{QStringLiteral("its group")};
              }),
              0);

    const struct stat saved = statusOf(target);
    EXPECT_EQ(fileBytes(target), "his new layout");
    EXPECT_EQ(saved.st_uid, OtherUser::kNobody);
    EXPECT_EQ(saved.st_gid, OtherUser::kNobody);
    EXPECT_EQ(saved.st_mode & 07777, 0600u);
}
