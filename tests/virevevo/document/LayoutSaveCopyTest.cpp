#include "LayoutSaveFixture.h"
#include "OtherUser.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kPanelNotSaved = QStringLiteral("Error: The panel was not saved.  Please try saving again.");

// The descriptor this process has open on `path`, -1 when none.
int openDescriptorOf(const QString &path)
{
    for (const QFileInfo &open : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System)) {
        if (open.symLinkTarget() == path)
            return open.fileName().toInt();
    }
    return -1;
}

} // namespace

// The copy a save writes in its private folder beside the layout, in a folder others may
// write too.
class LayoutSaveCopyTest : public LayoutSaveTest
{
protected:
    using Step = FileReplacement::Step;
};

// Another user who may write the folder (an ordinary dealer's group folder) acts at each
// step of putting the copy in place, the moment before the rename included: he tries to
// put a link of his into the private folder, then renames that folder away and puts in its
// place a folder of his own holding a link, under the copy's name, to a private file of
// the dealer's. The save goes through with the new layout under its name, and that file
// stays as it was.
TEST_F(LayoutSaveCopyTest, AnotherUserActingInTheFolderAtAnyStepCannotRedirectTheSave)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    ASSERT_TRUE(doc->SaveLayout(target));
    QTemporaryDir outside;
    ScratchCopy privateFile(layoutTemplate(), QStringLiteral("Private.mdb"));
    const QByteArray privateBefore = fileBytes(privateFile.path());
    const QByteArray privateName = QFile::encodeName(privateFile.path());

    for (const Step acting : {Step::Opened, Step::Written, Step::Replacing}) {
        SCOPED_TRACE(int(acting));
        int other = -1;
        SaveHooks hooks;
        hooks.replacement.step = [&](Step step, const QString &privateFolder) {
            if (step != acting)
                return;
            other = OtherUser::RedirectPrivateFolder(QFile::encodeName(privateFolder), "Hall.egr", privateName);
        };
        doc->SetSaveHooks(hooks);
        const QString line = QStringLiteral("Saved at %1").arg(int(acting));
        doc->m_pPanel->Area(1)->TextLine1 = line;

        EXPECT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();

        EXPECT_EQ(other, 0) << "the other user's steps";
        EXPECT_TRUE(S_ISREG(nameStatus(target).st_mode));
        EXPECT_EQ(firstLine(target), QStringList{line});
        EXPECT_EQ(fileBytes(privateFile.path()), privateBefore);
    }
}

// A disk that fills while the copy is written: the window names the reason, as it does
// for a write the database engine refuses.
TEST_F(LayoutSaveCopyTest, AFullDiskIsNamedAsTheReason)
{
    ASSERT_TRUE(doc->SaveLayout(target));
    const QByteArray before = fileBytes(target);
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0)
        GTEST_SKIP() << "no /dev/full";
    SaveHooks hooks;
    hooks.replacement.step = [&](Step step, const QString &privateFolder) {
        if (step == Step::Opened) {
            ASSERT_GE(::dup2(full, openDescriptorOf(privateFolder + QStringLiteral("/Hall.egr"))), 0);
        }
    };
    doc->SetSaveHooks(hooks);

    EXPECT_FALSE(doc->SaveLayout(target));
    ::close(full);

    EXPECT_EQ(shownTexts(), QStringList{kPanelNotSaved + QStringLiteral("\n\nCannot write '") + target
                                        + QStringLiteral("': No space left on device.")});
    EXPECT_EQ(fileBytes(target), before);
    EXPECT_EQ(folderEntries(), QStringList{"Hall.egr"});
}
