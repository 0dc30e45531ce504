#include "LayoutSaveFixture.h"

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

// The copy a save writes beside the layout, in a folder others may write too.
class LayoutSaveCopyTest : public LayoutSaveTest
{
protected:
    using Step = LayoutFileReplacement::Step;
};

// Another user who may write the folder swaps the copy for a link to a private file of the
// dealer's at any step: the save fails, and neither that file nor the layout changes.
TEST_F(LayoutSaveCopyTest, ACopySwappedForALinkAtAnyStepLeavesEveryFileAsItWas)
{
    ASSERT_TRUE(doc->SaveLayout(target));
    const QByteArray name = QFile::encodeName(target);
    ASSERT_EQ(::chmod(name.constData(), 0664), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);
    }
    const QByteArray before = fileBytes(target);
    const struct stat layoutBefore = nameStatus(target);
    ScratchCopy privateFile(layoutTemplate(), QStringLiteral("Private.mdb"));
    const QByteArray privateBefore = fileBytes(privateFile.path());
    const struct stat privateStatus = nameStatus(privateFile.path());
    doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("Changed");

    for (const Step swapped : {Step::Opened, Step::Created, Step::Written, Step::Renaming}) {
        SCOPED_TRACE(int(swapped));
        QString swappedCopy;
        doc->m_replaceStepHook = [&](Step step, const QString &copy) {
            if (step != swapped)
                return;
            swappedCopy = copy;
            ASSERT_TRUE(QFile::remove(copy));
            ASSERT_TRUE(QFile::link(privateFile.path(), copy));
        };
        messages.shown.clear();

        EXPECT_FALSE(doc->SaveLayout(target));

        EXPECT_EQ(fileBytes(privateFile.path()), privateBefore);
        const struct stat privateAfter = nameStatus(privateFile.path());
        EXPECT_EQ(privateAfter.st_mode, privateStatus.st_mode);
        EXPECT_EQ(privateAfter.st_uid, privateStatus.st_uid);
        EXPECT_EQ(privateAfter.st_gid, privateStatus.st_gid);
        EXPECT_EQ(fileBytes(target), before);
        const struct stat layoutAfter = nameStatus(target);
        EXPECT_EQ(layoutAfter.st_ino, layoutBefore.st_ino);
        EXPECT_EQ(layoutAfter.st_mode, layoutBefore.st_mode);
        ASSERT_EQ(shownTexts().size(), 1);
        EXPECT_TRUE(shownTexts().first().startsWith(kPanelNotSaved + QStringLiteral("\n\n")));
        // The other user's link is theirs to remove.
        EXPECT_TRUE(S_ISLNK(nameStatus(swappedCopy).st_mode));
        QFile::remove(swappedCopy);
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
    doc->m_replaceStepHook = [&](Step step, const QString &copy) {
        if (step == Step::Opened) {
            ASSERT_GE(::dup2(full, openDescriptorOf(copy)), 0);
        }
    };

    EXPECT_FALSE(doc->SaveLayout(target));
    ::close(full);

    EXPECT_EQ(shownTexts(), QStringList{kPanelNotSaved + QStringLiteral("\n\nCannot write '") + target
                                        + QStringLiteral("': No space left on device.")});
    EXPECT_EQ(fileBytes(target), before);
    EXPECT_EQ(folderEntries(), QStringList{"Hall.egr"});
}
