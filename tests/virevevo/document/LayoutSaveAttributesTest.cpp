#include "LayoutSaveFixture.h"
#include "OtherUser.h"

#include <optional>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/xattr.h>

namespace {

QString accessListText(const QString &path)
{
    acl_t acl = acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return QString();
    char *text = acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE);
    const QString result = QString::fromLatin1(text);
    acl_free(text);
    acl_free(acl);
    return result;
}

} // namespace

// What a layout file carries besides its bytes. Access lists and user attributes need a
// file system that keeps them: the build folder's, as /tmp may be a tmpfs without them.
class LayoutSaveAttributesTest : public LayoutSaveTest
{
protected:
    LayoutSaveAttributesTest() : onDisk(QFileInfo(programDir()).absolutePath() + QStringLiteral("/save-attributes-XXXXXX"))
    {
        target = onDisk.filePath(QStringLiteral("Hall.egr"));
    }

    QTemporaryDir onDisk;
};

// The owning group keeps read rights only, though the mask (the group bits of the mode)
// lets a named user write.
TEST_F(LayoutSaveAttributesTest, TheAccessListAndExtendedAttributesCarryOverAndNoRightWidens)
{
    ASSERT_TRUE(doc->SaveLayout(target));
    const QByteArray name = QFile::encodeName(target);
    const QString given = QStringLiteral("u::rw-,u:nobody:rw-,g::r--,m::rw-,o::r--");
    acl_t acl = acl_from_text(given.toLatin1().constData());
    ASSERT_NE(acl, nullptr);
    const bool listKept = acl_set_file(name.constData(), ACL_TYPE_ACCESS, acl) == 0;
    acl_free(acl);
    if (!listKept)
        GTEST_SKIP() << "this file system keeps no access lists";
    if (::setxattr(name.constData(), "user.dovizero.origin", "dealer", 6, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes";

    ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();

    EXPECT_EQ(accessListText(target), given);
    char value[16] = {};
    EXPECT_EQ(::getxattr(name.constData(), "user.dovizero.origin", value, sizeof value), 6);
    EXPECT_STREQ(value, "dealer");
}

// Set-user-id, set-group-id and sticky mean nothing on a layout: a save drops them and
// keeps the rights.
TEST_F(LayoutSaveAttributesTest, SpecialModeBitsAreDropped)
{
    ASSERT_TRUE(doc->SaveLayout(target));
    for (const mode_t mode : {04755, 02664, 01644}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), mode), 0);
        ASSERT_TRUE(doc->SaveLayout(target));
        EXPECT_EQ(nameStatus(target).st_mode & 07777, mode & 0777);
    }
}

// A first save gives the new layout what any new file made in its folder gets: the umask,
// or the folder's default access list with its mask. A later save keeps them.
TEST_F(LayoutSaveAttributesTest, ANewLayoutGetsTheRightsOfAnyNewFileInItsFolder)
{
    const mode_t umaskBefore = ::umask(077);
    const bool saved = doc->SaveLayout(target);
    ::umask(umaskBefore);
    ASSERT_TRUE(saved) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(nameStatus(target).st_mode & 07777, 0600u);
    QFile::remove(target);

    const QString inherited = QStringLiteral("u::rw-,u:nobody:rw-,g::r--,m::rw-,o::---");
    acl_t acl = acl_from_text(inherited.toLatin1().constData());
    ASSERT_NE(acl, nullptr);
    const bool listKept = acl_set_file(QFile::encodeName(onDisk.path()).constData(), ACL_TYPE_DEFAULT, acl) == 0;
    acl_free(acl);
    if (!listKept)
        GTEST_SKIP() << "this file system keeps no access lists";
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save == 0 ? "new" : "replaced");
        ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
        EXPECT_EQ(accessListText(target), inherited);
    }
    // The dealer took the list off his layout: a save keeps it off.
    acl_t own = acl_from_mode(0600);
    ASSERT_EQ(acl_set_file(QFile::encodeName(target).constData(), ACL_TYPE_ACCESS, own), 0);
    acl_free(own);
    ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(accessListText(target), QStringLiteral("u::rw-,g::---,o::---"));
}

// A dealer's layout whose group he is no longer a member of: his save keeps the layout
// without the group's rights, and the save's box tells him so; while a host's call waits
// for the save, the box is left open and holds nothing.
TEST_F(LayoutSaveAttributesTest, WhatTheReplacedLayoutsRightsLostIsToldInTheBox)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    constexpr gid_t kGroupOfNoOne = 54321;
    ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
    ASSERT_EQ(::chown(QFile::encodeName(onDisk.path()).constData(), OtherUser::kNobody, OtherUser::kNobody), 0);
    const QString told = QStringLiteral("'%1' was saved, but without its group of the file it replaced.").arg(target);

    for (const bool callerWaits : {false, true}) {
        SCOPED_TRACE(callerWaits ? "a host's call" : "the dealer's save");
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), OtherUser::kNobody, kGroupOfNoOne), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0660), 0);
        EXPECT_EQ(OtherUser::Run(OtherUser::kNobody,
                                 [&] {
                                     std::optional<CallerWaitingScope> waiting;
                                     if (callerWaits)
                                         waiting.emplace();
                                     return doc->SaveLayout(target) && messages.shown.size() == 1
                                            && messages.shown[0].text == told
                                            && messages.shown[0].waited == !callerWaits;
                                 }),
                  0);

        EXPECT_EQ(nameStatus(target).st_gid, OtherUser::kNobody);
        EXPECT_EQ(nameStatus(target).st_mode & 07777, 0600u);
    }
}
