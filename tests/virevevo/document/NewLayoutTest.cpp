/*
 * Drives the making of a new layout from end to end: the model choice, the panel built from the
 * device database or from a template, and the messages shown when a step fails. The fixture gives
 * the document a scripted dialog and a fake shell, so a test sets the user's answers first, calls
 * the document, and then reads back its fields, the recorded captions, titles and messages, and
 * the files left on disk. The temporary-folder tests also change ownership or mount a file system,
 * and skip where the process may not do so.
 */
#include "CompleteOrder.h"
#include "DocumentFixture.h"
#include "LayoutShellFake.h"
#include "OtherUser.h"
#include "TemporaryFolderSetting.h"

#include "PlainPanel.h"
#include "virevevo/document/NewPanelDialog.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QDir>

#include <cstring>
#include <functional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hidden and system entries are included so that dot files and dangling links left behind are seen
// too. A folder that does not exist gives an empty list, just as an empty one does.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Runs `titled` each time the layout is titled: the moments the document gives another
// user while it makes a layout from the template's working copy.
class TitleWatchingShell : public FakeLayoutShell
{
public:
    // The base class records the title first, so the hook finds it already in titles. Calling an
    // empty std::function throws, hence the test before the call.
    void UpdateTitle(bool named) override
    {
        FakeLayoutShell::UpdateTitle(named);
        if (titled)
            titled();
    }
    std::function<void()> titled;
};

// A file system of its own mounted at `folder` for this test's process, in a mount
// namespace of its own: a small one fills up, a read-only one takes nothing.
class OwnFileSystem
{
public:
    OwnFileSystem(const QString &folder, unsigned long flags, const char *options)
        : m_folder(QFile::encodeName(folder))
    {
        // Being static, this runs once per process and later objects reuse the namespace. Making
        // every mount private is part of the condition: with shared propagation, the tmpfs mounted
        // below would also appear in the namespace the process came from. Without the needed
        // privilege the result is false, and nothing is mounted.
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        m_mounted = ownNamespace && ::mount("tmpfs", m_folder.constData(), "tmpfs", flags, options) == 0;
    }
    // MNT_DETACH takes the mount out of the tree even while a file in it is still open. The object
    // has to go before the QTemporaryDir it covers, which declaring it later ensures.
    ~OwnFileSystem()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time, possibly uncovering another mount below
    // it.
    OwnFileSystem(const OwnFileSystem &) = delete;
    OwnFileSystem &operator=(const OwnFileSystem &) = delete;

    // Has to be asked before a test relies on the limits: when mounting failed, the folder is
    // still the ordinary one.
    bool Mounted() const { return m_mounted; }

private:
    // Kept as encoded bytes because both mount and the unmount in the destructor take a file name
    // in that form.
    const QByteArray m_folder;
    bool m_mounted = false;
};


// Plays the user in the model dialog. An empty answer stands for Cancel: exec returns false and
// leaves the choice untouched. The call is recorded before that is decided, so a cancelled dialog
// shows up in captions too.
class ScriptedModelChoice : public INewPanelDialog
{
public:
    bool exec(const QString &caption, int mode, SNewPanelChoice *choice) override
    {
        captions << caption;
        modes << mode;
        if (!answer)
            return false;
        *choice = *answer;
        return true;
    }
    // Tests edit this in place to change one field of the chosen model, or reset it to cancel.
    std::optional<SNewPanelChoice> answer;
    QStringList captions;
    QList<int> modes;
};

} // namespace

// Prepares a document that can make a KORVAN-1 layout without further setup. The default answer
// holds a complete choice, so a test changes only the fields it is about. The document is handed
// the addresses of shell and dialog, and a test that puts in a shell of its own has to restore
// this one before its own goes out of scope.
class NewLayoutTest : public DocumentTest
{
protected:
    NewLayoutTest()
    {
        standInForKorvan<PlainPanel>();
        open();
        doc->m_strProgramFolder = programDir() + QLatin1Char('/');
        // This folder starts empty, so a template named in the choice is found only if the test
        // puts it there.
        doc->m_strTemplatesFolder = templates.path() + QLatin1Char('/');
        doc->SetLayoutFileShell(&shell);
        doc->SetNewPanelDialog(&dialog);
        SNewPanelChoice korvan;
        korvan.panelInfo.PanelName = QStringLiteral("KORVAN-1");
        korvan.panelInfo.ModelId = QStringLiteral("KV1-B");
        korvan.panelInfo.ClassID = 99;
        korvan.panelInfo.NumButtons = 6;
        korvan.panelInfo.BezelFinishGroupId = 10;
        korvan.panelInfo.BezelFinishId = 1001;
        korvan.panelInfo.BezelFinishName = QStringLiteral("Black");
        korvan.panelInfo.ButtonGroupId = 10;
        korvan.panelInfo.PanelWidth = 5200;
        korvan.panelInfo.PanelHeight = 4100;
        dialog.answer = korvan;
    }
    // The registration is made with the factory, not with the document, so it would otherwise
    // remain for the tests that follow.
    ~NewLayoutTest() override { PanelFactory::UnregisterPanelClass(kKorvanClass); }

    // BEXOL-4, chosen, with the program's own template of it in `program`.
    QString chooseTemplateModel(const QTemporaryDir &program)
    {
        // Points the document at `program` and returns the path at which the template is expected,
        // which the error messages name. The file itself is the sample layout under another
        // model's name, so a test can tell whether the chosen name or the file's own was kept.
        const QString templatePath = program.filePath(QStringLiteral("Template/BEXOL-4.egr"));
        doc->m_strProgramFolder = program.path() + QLatin1Char('/');
        dialog.answer->panelInfo.PanelName = QStringLiteral("BEXOL-4");
        // QFile::copy does not create missing folders, so Template has to exist first.
        if (QDir(program.path()).mkpath(QStringLiteral("Template")))
            QFile::copy(sampleLayout(), templatePath);
        return templatePath;
    }

    // The headline, a blank line and the reason. With an empty reason the result is just the part
    // that every copy error starts with.
    QString copyError(const QString &templatePath, const QString &reason) const
    {
        return "Template file " + templatePath + " copy error!\n\n" + reason;
    }

    FakeLayoutShell shell;
    ScriptedModelChoice dialog;
    QTemporaryDir templates;
};

TEST_F(NewLayoutTest, AChosenModelGetsANewUntitledPanelFromTheDeviceDatabase)
{
    // A leftover of an earlier layout, which the new one has to clear.
    doc->m_OrderInfo.DealerOrderNumber = QStringLiteral("old order");
    dialog.answer->panelInfo.IsSideway = 1;
    doc->NewLayout();
    EXPECT_EQ(dialog.captions, QStringList{"Choose a Talvorin panel type"});
    EXPECT_EQ(dialog.modes, QList<int>{2});
    ASSERT_TRUE(doc->m_pPanel);
    EXPECT_EQ(doc->m_PanelInfo.FilePath, "Untitled");
    EXPECT_EQ(doc->m_OrderInfo.DealerOrderNumber, "");
    EXPECT_EQ(doc->m_pPanel->Area(1)->ButtonId, 101);
    // A sideways model is turned.
    EXPECT_EQ(doc->m_PanelInfo.PanelWidth, 4100);
    EXPECT_EQ(doc->m_PanelInfo.PanelHeight, 5200);
    EXPECT_EQ(shell.titles, QList<bool>{false});
}

// No layout was made before, so the document has to be left without a panel as well as with its
// kind and order unchanged.
TEST_F(NewLayoutTest, CancellingLeavesTheLayoutAsItWas)
{
    doc->m_strPanelKind = QStringLiteral("PRINTABLE");
    doc->m_OrderInfo.DealerOrderNumber = QStringLiteral("kept");
    dialog.answer.reset();
    doc->NewLayout();
    EXPECT_EQ(doc->m_strPanelKind, "PRINTABLE");
    EXPECT_EQ(doc->m_OrderInfo.DealerOrderNumber, "kept");
    EXPECT_FALSE(doc->m_pPanel);
}

TEST_F(NewLayoutTest, AModelWhoseClassIsNotAvailableIsReportedAndTheLayoutKept)
{
    doc->NewLayout();
    ASSERT_TRUE(doc->m_pPanel);
    // The address is kept, not a copy: comparing it later shows that the same panel object stayed
    // in place and was not replaced by an equal one.
    const CPanelVirevevo *before = doc->m_pPanel.get();
    doc->m_OrderInfo.DealerOrderNumber = QStringLiteral("kept");
    // Taken away only after the first layout was built, so the second one fails at making the
    // panel while there is a layout to lose.
    PanelFactory::UnregisterPanelClass(kKorvanClass);
    dialog.answer->panelInfo.PanelName = QStringLiteral("KORVAN-2");
    // Drops what the first layout may have shown, because the whole list is compared below.
    messages.shown.clear();

    doc->NewLayout();
    EXPECT_EQ(doc->m_pPanel.get(), before);
    EXPECT_EQ(doc->m_PanelInfo.PanelName, "KORVAN-1");
    EXPECT_EQ(doc->m_OrderInfo.DealerOrderNumber, "kept");
    EXPECT_EQ(shownTexts(), QStringList{"The panel model KORVAN-2 cannot be designed with this version of Dovizero."});
}

TEST_F(NewLayoutTest, ATemplateOfTheDeviceDatabaseOpensUntitledAndASaveNeverWritesOverIt)
{
    const QString templatePath = templates.filePath(QStringLiteral("Hotel.egr"));
    ASSERT_TRUE(QFile::copy(sampleLayout(), templatePath));
    // Read before the template is used, so that the comparison after the save covers every byte of
    // the file.
    const QByteArray before = fileBytes(templatePath);
    dialog.answer->panelInfo.TemplateName = QStringLiteral("Hotel.egr");

    doc->NewLayout();
    ASSERT_TRUE(doc->m_pPanel);
    EXPECT_EQ(doc->m_pPanel->Area(1)->TextLine1, "Lobby");
    EXPECT_EQ(doc->m_PanelInfo.FilePath, "Untitled");

    // NewLayout has emptied the order, so a complete one is put in before saving.
    doc->m_OrderInfo = completeOrder();
    shell.layoutAnswer = templates.filePath(QStringLiteral("Mine.egr"));
    doc->OnFileSave(); // an untitled layout is saved where the user says
    EXPECT_EQ(fileBytes(templatePath), before);
    EXPECT_TRUE(QFile::exists(shell.layoutAnswer));
}

TEST_F(NewLayoutTest, AMissingTemplateIsReportedAndAPlainLayoutMade)
{
    dialog.answer->panelInfo.TemplateName = QStringLiteral("Gone.egr");
    doc->NewLayout();
    // value(0) gives an empty string when nothing was shown, so a missing message fails the
    // comparison instead of ending the run.
    EXPECT_EQ(shownTexts().value(0), "Template could not be loaded!\r\n\r\nFile Not Found: " + templates.path()
                                         + "/Gone.egr\r\n\r\nPlease install the latest version of the Device Database!");
    ASSERT_TRUE(doc->m_pPanel);
    EXPECT_EQ(doc->m_PanelInfo.FilePath, "Untitled");
}

// Goes through the copy twice: first with no Template folder, where the reason has to be the
// system's text for ENOENT, then with the template in place. After the second run the template's
// folder and the temporary folder are both looked at for remains.
TEST_F(NewLayoutTest, TheProgramsOwnTemplateIsCopiedPrivatelyAndKeepsTheChosenModel)
{
    QTemporaryDir program;
    QTemporaryDir temporary;
    const TemporaryFolderSetting tmpdir(temporary.path());
    doc->m_strProgramFolder = program.path() + QLatin1Char('/');
    const QString templatePath = program.filePath(QStringLiteral("Template/BEXOL-4.egr"));
    dialog.answer->panelInfo.PanelName = QStringLiteral("BEXOL-4");

    doc->NewLayout();
    EXPECT_EQ(shownTexts().value(0), copyError(templatePath, QString::fromLocal8Bit(std::strerror(ENOENT))));

    messages.shown.clear();
    // Set before the layout is made, so that the last check can tell whether opening the working
    // copy replaced it.
    doc->SaveLastUsedPath(QStringLiteral("/home/dealer/Layouts/"));
    ASSERT_EQ(chooseTemplateModel(program), templatePath);
    doc->NewLayout();
    ASSERT_TRUE(doc->m_pPanel);
    EXPECT_EQ(doc->m_pPanel->Area(1)->TextLine1, "Lobby");
    EXPECT_EQ(doc->m_PanelInfo.PanelName, "BEXOL-4");
    // Calling back() on an empty list is undefined, so the test stops here if no title was
    // recorded.
    ASSERT_FALSE(shell.titles.isEmpty());
    EXPECT_FALSE(shell.titles.back()) << "titled as every new layout, kept out of the recent files";
    EXPECT_TRUE(doc->IsModified()) << "a layout made from the template is modified at once";
    EXPECT_FALSE(doc->m_OrderInfo.DateSaved.isEmpty());
    // Nothing may be made beside the template, since the program's folder is not a place for
    // working files.
    EXPECT_EQ(QDir(program.path() + QStringLiteral("/Template")).entryList(QDir::Files), QStringList{"BEXOL-4.egr"});
    // The working copy has to be gone by the time NewLayout returns, not only when the document
    // closes.
    EXPECT_TRUE(entries(temporary.path()).isEmpty()) << entries(temporary.path()).join(' ').toStdString();
    QString lastUsed;
    doc->GetLastUsedPath(&lastUsed);
    EXPECT_EQ(lastUsed, "/home/dealer/Layouts/") << "the working copy's folder is no folder of the dealer's";
}

// TMPDIR another user's folder, open to all: he may rename what the dealer makes in it,
// and put his link to a folder of the dealer's, or his own folder, in its place. It is
// refused, with the reason, and nothing is made in it.
TEST_F(NewLayoutTest, AnotherUsersTemporaryFolderIsRefusedWithTheReason)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    // Both cases move the working folder aside; they differ in what takes its place, a link to
    // `archive` or a folder with a layout of the same file name.
    const struct
    {
        const char *step;
        bool ownFolder;
    } cases[] = {{"his link in place of the working folder", false}, {"his folder in place of it", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        QTemporaryDir scratch;
        QTemporaryDir program;
        const QString templatePath = chooseTemplateModel(program);
        const QString shared = scratch.filePath(QStringLiteral("shared"));
        const QString archive = scratch.filePath(QStringLiteral("archive"));
        const QString his = shared + QStringLiteral("/his");
        const QByteArray sharedName = QFile::encodeName(shared);
        ASSERT_TRUE(QDir().mkdir(shared) && QDir().mkdir(archive) && QDir().mkdir(his));
        // He may pass through the test's folder to his own.
        ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0711), 0);
        ASSERT_EQ(::chown(sharedName.constData(), OtherUser::kNobody, OtherUser::kNobody), 0);
        // In a folder with the sticky bit an entry may be renamed by its own owner, by the
        // folder's owner or by the administrator. Here the other user owns the folder, so the bit
        // does not keep him from renaming what someone else makes in it.
        ASSERT_EQ(::chmod(sharedName.constData(), 01777), 0);
        // His layout, under the working copy's name, in a folder of his.
        const QString hisLayout = his + QStringLiteral("/BEXOL-4.egr");
        ASSERT_TRUE(QFile::copy(sampleLayout(), hisLayout));
        // A text the sample does not have, so that a panel showing it can only have come from his
        // file.
        execute(hisLayout, "UPDATE RequestedButton SET TextLine1 = 'His text'");
        for (const QString &name : {his, hisLayout})
            ASSERT_EQ(::chown(QFile::encodeName(name).constData(), OtherUser::kNobody, OtherUser::kNobody), 0);
        // Gives `archive` a known content, so that a file added or removed through the link would
        // show.
        QFile notes(archive + QStringLiteral("/a.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("the dealer's notes") > 0);
        notes.close();
        const TemporaryFolderSetting tmpdir(shared);

        TitleWatchingShell watching;
        doc->SetLayoutFileShell(&watching);
        // Stays -1 as long as the other user has not acted; otherwise it holds what OtherUser::Run
        // returned.
        int stepped = -1;
        watching.titled = [&] {
            QStringList made = entries(shared);
            made.removeAll(QStringLiteral("his"));
            // Acts once at most, and only when something besides his own folder has appeared in
            // the shared one.
            if (stepped >= 0 || made.isEmpty())
                return;
            const QByteArray work = QFile::encodeName(shared + QLatin1Char('/') + made.first());
            const QByteArray moved = work + "-moved";
            const QByteArray hisName = QFile::encodeName(his);
            const QByteArray leadsTo = QFile::encodeName(archive);
            // Runs as the other user, so the system's own permission checks decide whether the
            // swap works. The first rename frees the name, for instance from X to X-moved, and
            // only then can his folder or link take it. Both steps have to return 0.
            stepped = OtherUser::Run(OtherUser::kNobody, [&] {
                return ::rename(work.constData(), moved.constData()) == 0
                       && (c.ownFolder ? ::rename(hisName.constData(), work.constData())
                                       : ::symlink(leadsTo.constData(), work.constData()))
                              == 0;
            });
        };
        messages.shown.clear();
        doc->NewLayout();
        // The document must not keep the address of `watching`, which ends with this pass of the
        // loop.
        doc->SetLayoutFileShell(&shell);

        EXPECT_EQ(shownTexts().value(0),
                  copyError(templatePath, "the folder for temporary files '" + shared
                                              + "' belongs to another user, who may rename and replace what is "
                                                "made in it"));
        EXPECT_EQ(stepped, -1) << "nothing was made for him to swap";
        EXPECT_EQ(entries(shared), QStringList{"his"});
        EXPECT_EQ(entries(archive), QStringList{"a.txt"}) << "the dealer's folder keeps what it held";
        // After the refusal the document may have a panel or not, so the text is looked at only if
        // there is an area to hold it.
        if (doc->m_pPanel && doc->m_pPanel->Area(1)) {
            EXPECT_NE(doc->m_pPanel->Area(1)->TextLine1, "His text");
        }
    }
}

// A TMPDIR that takes nothing more, or nothing at all, says so under the copy's headline,
// and keeps nothing of the copy.
TEST_F(NewLayoutTest, ATemplateCopyThatFailsSaysWhy)
{
    // Each case pairs the mount flags with the error the system gives for them: ENOSPC when 8 KiB
    // are too few for the copy, EROFS when the mount refuses all writing.
    const struct
    {
        const char *folder;
        unsigned long flags;
        int error;
    } cases[] = {{"full", 0, ENOSPC}, {"read-only", MS_RDONLY, EROFS}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir program;
        QTemporaryDir temporary;
        const QString templatePath = chooseTemplateModel(program);
        // Mounted over the still empty folder before TMPDIR points there, so the document meets
        // the limited file system from its first write on.
        const OwnFileSystem small(temporary.path(), c.flags, "size=8k,mode=1777");
        if (!small.Mounted())
            GTEST_SKIP() << "no mount namespace for a small file system";
        const TemporaryFolderSetting tmpdir(temporary.path());
        messages.shown.clear();

        doc->NewLayout();
        const QString shown = shownTexts().value(0);
        // Start and end are checked separately, which leaves the text between the headline and the
        // system's reason open.
        EXPECT_TRUE(shown.startsWith(copyError(templatePath, QString()))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QString::fromLocal8Bit(std::strerror(c.error)))) << shown.toStdString();
        // The mount is still in place here, so this lists the small file system and not the folder
        // beneath it. A partly written copy would be seen.
        EXPECT_TRUE(entries(temporary.path()).isEmpty()) << entries(temporary.path()).join(' ').toStdString();
    }
}

TEST_F(NewLayoutTest, AMissingPanelImageIsReportedOncePerLayout)
{
    doc->m_strImagesFolder = templates.path() + QLatin1Char('/');
    doc->m_PanelInfo.BezelImageFileName = QStringLiteral("none.png");
    // The flag is cleared by hand so that the first check reports. The second finds it set and
    // stays silent, and comparing the whole list proves there was a single message.
    doc->m_bImageMissingReported = false;
    doc->CheckPanelImage();
    doc->CheckPanelImage();
    EXPECT_EQ(shownTexts(), QStringList{"Image " + templates.path()
                                        + "/none.png Not Found!\r\n\r\nPlease install the latest version of the Device Database!"});
}

TEST_F(NewLayoutTest, TheSampleDatabasesHotelModelStartsFromItsTemplate)
{
    open(); // the templates folder of the sample device database
    doc->SetLayoutFileShell(&shell);
    doc->SetNewPanelDialog(&dialog);
    // Only the name and the finish group are given; LoadPanelDefinition has to fill in the rest,
    // including the template's file name, before the choice goes to the dialog.
    SPanelInfo hotel;
    hotel.PanelName = QStringLiteral("KORVAN-1H");
    hotel.BezelFinishGroupId = 10;
    ASSERT_TRUE(doc->LoadPanelDefinition(&hotel));
    EXPECT_EQ(hotel.TemplateName, "KorvanHotel.egr");
    dialog.answer->panelInfo = hotel;

    doc->NewLayout();
    ASSERT_TRUE(doc->m_pPanel);
    EXPECT_EQ(doc->m_pPanel->Area(1)->TextLine1, "Lobby");
    EXPECT_EQ(doc->m_PanelInfo.FilePath, "Untitled");
    EXPECT_FALSE(shownTexts().join('\n').contains("Template could not be loaded"));
    // The template is a layout of the chosen model, which the layout keeps through a
    // save and an open.
    EXPECT_EQ(doc->m_PanelInfo.PanelName, "KORVAN-1H");
    // The template carries no other dealer's order: the save asks for this one's.
    EXPECT_TRUE(doc->m_OrderInfo.DealerName.isEmpty());
    EXPECT_TRUE(doc->m_OrderInfo.DealerOrderNumber.isEmpty());
    EXPECT_EQ(doc->m_OrderInfo.Quantity, 0);
    EXPECT_FALSE(doc->IsOrderInfoComplete());
    doc->m_OrderInfo = completeOrder();
    const QString saved = templates.filePath(QStringLiteral("Hotel lobby.egr"));
    ASSERT_TRUE(doc->SaveLayout(saved)) << shownTexts().join('\n').toStdString();
    // Clears the panel data in memory, so that the values checked after opening cannot be left
    // over from before the save.
    doc->ResetPanelInfo();
    ASSERT_TRUE(doc->OpenLayoutFile(saved)) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(doc->m_PanelInfo.PanelName, "KORVAN-1H");
    EXPECT_EQ(doc->m_PanelInfo.NewPanelName, "KORVAN-1 Hotel");
    EXPECT_EQ(doc->m_PanelInfo.PanelTypeId, 102);
    EXPECT_EQ(doc->m_pPanel->Area(1)->TextLine1, "Lobby");
}

// The touch panels stack two lines the device database's line pitch apart, less the
// text's own height: a pitch below that height draws them over each other.
TEST_F(NewLayoutTest, TheSampleModelsAreasStackTwoLinesApart)
{
    open(); // the sample device database
    for (const char *model : {"KORVAN-1", "KORVAN-1H", "KORVAN-5"}) {
        SCOPED_TRACE(model);
        ASSERT_TRUE(doc->NewProjectForModel(QString::fromLatin1(model))) << shownTexts().join('\n').toStdString();
        const CPanelVirevevo &panel = *doc->m_pPanel;
        // Areas are numbered from 1, so the last one has the number NumButtons.
        for (int i = 1; i <= doc->m_PanelInfo.NumButtons; ++i) {
            const CAreaVirevevo &area = *panel.Area(i);
            // LineHeightIN is in inches and the text height in mils, thousandths of an inch, hence
            // the factor: a pitch of 0.12 inches is 120 mils and leaves a gap only for text lower
            // than that. Both values of the font flag are tried because the height depends on it.
            for (const bool arial : {true, false})
                EXPECT_GT(area.LineHeightIN * 1000, panel.GetTextHeightMils(arial, &area)) << "area " << i;
        }
    }
}

// A panel sold in button layouts orders the keys of the layout chosen for it.
TEST_F(NewLayoutTest, APanelOfButtonLayoutsOrdersTheChosenLayoutsKeys)
{
    open(); // the sample device database
    ASSERT_TRUE(doc->NewProjectForModel(QStringLiteral("KORVAN-5"))) << shownTexts().join('\n').toStdString();
    std::vector<SPanelLayoutInfo> layouts;
    ASSERT_TRUE(doc->GetPanelButtonLayouts(&layouts, doc->m_PanelInfo.BezelFinishId));
    for (const SPanelLayoutInfo &layout : layouts) {
        SCOPED_TRACE(layout.LayoutId);
        // BuildLayoutParts is given only the quantity, so the layout to be ordered has to be set
        // in the document first.
        doc->m_LayoutInfo = layout;
        const QString parts = doc->m_pPanel->BuildLayoutParts(2);
        // The visible keys are a comma-separated list, so there is one more key than commas:
        // "1,2,3" has two commas and three keys. At the quantity 2 passed above, that makes 6
        // parts, and the text has to start with "6 : KV5-K".
        const int keys = int(layout.LayoutButtonIdVisible.count(QLatin1Char(','))) + 1;
        EXPECT_EQ(doc->m_nTotalParts, 2 * keys) << parts.toStdString();
        EXPECT_TRUE(parts.startsWith(QStringLiteral("%1 : KV5-K (KV5-KEY) Key").arg(2 * keys))) << parts.toStdString();
    }
}

TEST_F(NewLayoutTest, FileNewSavesAChangedLayoutWhenTheUserWantsItKept)
{
    doc->NewLayout();
    // Without the flag there would be nothing to keep, and the question answered by IDYES below
    // would not be due.
    doc->SetModifiedFlag(true);
    doc->m_OrderInfo = completeOrder();
    shell.layoutAnswer = templates.filePath(QStringLiteral("Kept.egr"));
    messages.answers = {IDYES};
    doc->StartNewLayout();
    // The untitled layout is saved where the user says before the dialog runs again.
    EXPECT_TRUE(QFile::exists(shell.layoutAnswer));
    // One caption comes from NewLayout at the top of the test and one from StartNewLayout.
    EXPECT_EQ(dialog.captions.size(), 2);

    // A save the user gives up keeps the changed layout and shows no dialog.
    doc->SetModifiedFlag(true);
    // An empty path stands for a user who closes the file dialog without choosing, although he
    // answered that he wants to save.
    shell.layoutAnswer.clear();
    messages.answers = {IDYES};
    const CPanelVirevevo *kept = doc->m_pPanel.get();
    doc->StartNewLayout();
    // Still the two from before: the new layout was given up before the model dialog was reached.
    EXPECT_EQ(dialog.captions.size(), 2);
    EXPECT_EQ(doc->m_pPanel.get(), kept);
}

TEST_F(NewLayoutTest, AutomationStartsAnUntitledLayoutOfAModelFromTheDeviceDatabase)
{
    doc->m_OrderInfo.DealerOrderNumber = QStringLiteral("old order");
    int modeEvents = 0;
    // Adds up the values the event carries, so a second event with the value 1 would make the sum
    // 2 and fail the check below.
    doc->SetModeEvent.hook([&](int value) { modeEvents += value; });

    ASSERT_TRUE(doc->NewProjectForModel(QStringLiteral("KORVAN-1"))) << shownTexts().join('\n').toStdString();
    const SPanelInfo &info = doc->m_PanelInfo;
    EXPECT_EQ(info.PanelName, "KORVAN-1");
    EXPECT_EQ(info.PanelTypeId, 101);
    EXPECT_EQ(info.ClassID, 99);
    // The definition's finish group gives its default finish and colour groups.
    EXPECT_EQ(info.BezelFinishId, 1001);
    EXPECT_EQ(info.NumButtons, 6);
    EXPECT_EQ(info.TextCapColorGroupName, "Text Colors");
    EXPECT_EQ(info.ButtonCapColorGroupName, "Cap Colors");
    EXPECT_EQ(info.FilePath, "Untitled");
    EXPECT_EQ(doc->m_OrderInfo.DealerOrderNumber, "");
    // The order is not left blank but starts with a placeholder for the dealer's name.
    EXPECT_EQ(doc->m_OrderInfo.DealerName, "<Dealer Name>");
    ASSERT_TRUE(doc->m_pPanel);
    EXPECT_EQ(doc->m_pPanel->Area(6)->ButtonId, 106);
    EXPECT_EQ(doc->m_nMode, 11);
    EXPECT_EQ(modeEvents, 1);
    // The model is given by name, so the dialog must not be shown at all.
    EXPECT_TRUE(dialog.captions.isEmpty());
}

// The order is cleared before the model is looked up, so a failed call still loses the old order
// number while the panel of the previous layout stays.
TEST_F(NewLayoutTest, AutomationForAnUnknownModelFailsAfterTheOrderWasCleared)
{
    doc->NewLayout();
    const CPanelVirevevo *previous = doc->m_pPanel.get();
    messages.shown.clear();
    doc->m_OrderInfo.DealerOrderNumber = QStringLiteral("old order");
    // The previous layout's class is not taken for a model the device database lacks.
    EXPECT_FALSE(doc->NewProjectForModel(QStringLiteral("NO-SUCH-1")));
    EXPECT_EQ(doc->m_OrderInfo.DealerOrderNumber, "");
    EXPECT_EQ(shownTexts(), QStringList{"Panel NO-SUCH-1 selection error."});
    EXPECT_EQ(doc->m_pPanel.get(), previous);
}
