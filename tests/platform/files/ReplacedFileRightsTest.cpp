#include "OtherUser.h"
#include "TestEnvironment.h"

#include "platform/files/FileReplacement.h"

#include <QTemporaryDir>

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// The file's access list in short text ("u::rw-,g::r--,m::rw-,o::r--"), empty without one.
QByteArray accessListOf(const QByteArray &path)
{
    acl_t acl = acl_get_file(path.constData(), ACL_TYPE_ACCESS);
    if (!acl || acl_equiv_mode(acl, nullptr) == 0) {
        acl_free(acl);
        return {};
    }
    char *text = acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    const QByteArray list(text);
    acl_free(text);
    acl_free(acl);
    return list;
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

// A project folder of a group (set-group-id, 2775, owned by the administrator) where two
// members save one layout in turn; each has the group as one of his others, as a
// colleague has it, and the usual umask 022. What the colleague may write through the
// group's bits or an access list's entry keeps its group, its bits and its list, and
// others get no more than a new file there gets: then the maker may save it again. What
// he may write only as everyone may gives the new file nothing.
TEST_F(ReplacedFileRightsTest, AColleaguesSaveInAGroupFolderKeepsTheGroupsRights)
{
    constexpr uid_t kMaker = 4243;
    constexpr uid_t kColleague = 4244;
    constexpr gid_t kTeam = 54320;
    constexpr gid_t kCrew = 54322;
    const Umask mask(022);
    const QByteArray folderName = QFile::encodeName(folder.path());
    ASSERT_EQ(::chown(folderName.constData(), 0, kTeam), 0);
    ASSERT_EQ(::chmod(folderName.constData(), 02775), 0);
    const auto saveAs = [&](uid_t user, QStringList *notKept) {
        return OtherUser::RunInGroups(user, {kTeam, kCrew}, [&] {
                   FileReplacement replacement(target);
                   const bool saved = replacement.Open() && replacement.Write("saved") && replacement.Commit();
                   return saved && replacement.RightsNotKept() == *notKept;
               })
               == 0;
    };
    const struct
    {
        const char *name;
        gid_t group;
        mode_t mode;
        const char *list;
        mode_t keptMode;
        gid_t keptGroup;
        const char *keptList;
        bool makerSavesAgain;
    } cases[] = {
        {"the group's bits", kTeam, 0664, nullptr, 0664, kTeam, "", true},
        {"the group's bits, all may write", kTeam, 0666, nullptr, 0664, kTeam, "", true},
        {"a group's entry", kTeam, 0, "u::rw-,g::r--,g:54322:rw-,m::rw-,o::rw-", 0664, kTeam,
         "u::rw-,g::r--,g:54322:rw-,m::rw-,o::r--", true},
        {"the colleague's entry", kTeam, 0, "u::rw-,u:4244:rw-,g::r--,m::rw-,o::r--", 0664, kTeam,
         "u::rw-,u:4244:rw-,g::r--,m::rw-,o::r--", false},
        {"the bits of all", kMaker, 0666, nullptr, 0644, kTeam, "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeBytes(target, "made"));
        ASSERT_EQ(::chown(targetName.constData(), kMaker, c.group), 0);
        ASSERT_EQ(::chmod(targetName.constData(), c.mode), 0);
        if (c.list) {
            acl_t acl = acl_from_text(c.list);
            ASSERT_TRUE(acl && acl_set_file(targetName.constData(), ACL_TYPE_ACCESS, acl) == 0);
            acl_free(acl);
        }
        QStringList nothing;

        ASSERT_TRUE(saveAs(kColleague, &nothing));

        const struct stat saved = statusOf(target);
        EXPECT_EQ(fileBytes(target), "saved");
        EXPECT_EQ(saved.st_uid, kColleague);
        EXPECT_EQ(saved.st_gid, c.keptGroup);
        EXPECT_EQ(saved.st_mode & 07777, c.keptMode);
        EXPECT_EQ(accessListOf(targetName), QByteArray(c.keptList));
        EXPECT_EQ(saveAs(kMaker, &nothing), c.makerSavesAgain);
        QFile::remove(target);
    }
}
