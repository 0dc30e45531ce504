#include "AppFixture.h"
#include "HostCalls.h"
#include "ProgramRun.h"
#include "ScriptedSink.h"
#include "SqliteFile.h"

#include "virevevo/shell/commands/CommandIds.h"

#include <QDBusObjectPath>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

namespace {

// The file's identity and content as a save would change them.
struct FileState
{
    ino_t inode;
    QByteArray bytes;
    bool operator==(const FileState &) const = default;
};

FileState fileState(const QString &path)
{
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return {status.st_ino, fileBytes(path)};
}

} // namespace

// Two windows on one layout: this process's main window, and the real program in a second
// process, whose host has it open the same file and save it through SaveProject.
class LayoutChangedOnDiskTest : public AppTest
{
protected:
    LayoutChangedOnDiskTest()
        : hostBus(QDBusConnection::connectToBus(PrivateBusAddress(), QStringLiteral("layout-changed-host")))
    {
        layout = dir.filePath(QStringLiteral("Hall.egr"));
        QFile::copy(sampleLayout(), layout);
        QFile::setPermissions(layout, QFile::ReadOwner | QFile::WriteOwner);
        // The sample's order is complete; the save's other dialogs are accepted.
        prompts.user = [](QDialog &shown) { shown.accept(); };
    }

    ~LayoutChangedOnDiskTest() override
    {
        sink.reset();
        QDBusConnection::disconnectFromBus(hostBus.name());
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // The other window, with the layout open: a run its host holds, that saves unattended.
    void openInOtherWindow()
    {
        launchProgram(program, QStringLiteral("--automation"), serviceName);
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(programOffers(hostBus, serviceName)) << "the program did not offer its document";
        sink = std::make_unique<ScriptedSink>(hostBus, QStringLiteral("/Sink"));
        const QDBusMessage advised =
            CallDocument(hostBus, serviceName, AutomationNames::Connection, QStringLiteral("Advise"),
                         {hostBus.baseService(), QVariant::fromValue(QDBusObjectPath("/Sink"))}, 20000);
        ASSERT_EQ(advised.type(), QDBusMessage::ReplyMessage) << advised.errorMessage().toStdString();
        automation(QStringLiteral("SetExcludeWarningCheckState"), {false});
        ASSERT_TRUE(automation(QStringLiteral("ProjectOpen"), {layout}).toBool());
    }

    QVariant automation(const QString &member, const QVariantList &args = {})
    {
        return CallAutomation(hostBus, serviceName, member, args, 20000);
    }

    // The other window's dealer types `text` in the second area and its host saves the
    // layout over the file.
    bool otherWindowSaves(const QString &text)
    {
        automation(QStringLiteral("SetAreaTextLong"), {2, text, QString(), 1, false, 0, 0});
        return automation(QStringLiteral("SaveProject"), {layout}).toBool();
    }

    // This window's dealer types `text` in the second area.
    void edit(const QString &text)
    {
        doc().m_pPanel->Area(2)->TextLine1 = text;
        doc().SetModifiedFlag();
    }

    // This window's Save (Ctrl+S), answering any question with `answer`; the texts it
    // showed.
    QStringList save(int answer = IDYES)
    {
        messages.shown.clear();
        messages.answers = {answer};
        frame().Commands().Run(CommandId::FileSave);
        messages.answers.clear();
        return shownTexts();
    }

    static QString savedText(const QString &path)
    {
        return column(path, "SELECT TextLine1 FROM RequestedButton WHERE PanelButtonNumber = 2").value(0);
    }

    static QStringList changedQuestion(const QString &path)
    {
        return {QStringLiteral("'%1' has been changed by another program or window since you opened or last saved "
                               "it.  Save and replace it?")
                    .arg(path)};
    }

    CMainFrame &frame() { return *app.GetMainFrame(); }
    CVirevevoDoc &doc() { return *app.GetActiveDocument(); }

    QTemporaryDir dir;
    QString layout;
    QDBusConnection hostBus;
    const QString serviceName = QStringLiteral("com.talvorin.Dovizero.LayoutChangedOnDisk");
    QProcess program;
    std::unique_ptr<ScriptedSink> sink;
};

// Window 1 saves ALPHA, window 2 saves BETA over it: window 1's next save asks before it
// brings ALPHA back, and keeps BETA when the dealer says no. Its own saves and an
// unchanged file ask nothing, nor does the other window's host.
TEST_F(LayoutChangedOnDiskTest, ASaveOverAnotherWindowsSaveAsksFirst)
{
    openInOtherWindow();
    ASSERT_TRUE(start({layout}));

    edit(QStringLiteral("ALPHA"));
    EXPECT_EQ(save(), QStringList()) << "the file is as this window opened it";
    EXPECT_EQ(savedText(layout), QStringLiteral("ALPHA"));
    edit(QStringLiteral("ALPHA 2"));
    EXPECT_EQ(save(), QStringList()) << "this window's own save is no change by another";
    EXPECT_EQ(savedText(layout), QStringLiteral("ALPHA 2"));

    // The host's call saves as it asks, although the file changed since its window opened it.
    ASSERT_TRUE(otherWindowSaves(QStringLiteral("beta")));
    const FileState beta = fileState(layout);
    ASSERT_EQ(savedText(layout), QStringLiteral("BETA"));

    edit(QStringLiteral("GAMMA"));
    const QString title = frame().windowTitle();
    EXPECT_EQ(save(IDNO), changedQuestion(layout));
    EXPECT_EQ(fileState(layout), beta) << "the dealer kept the other window's layout";
    EXPECT_TRUE(doc().IsModified()) << "nothing was saved";
    EXPECT_EQ(frame().windowTitle(), title);

    EXPECT_EQ(save(IDYES), changedQuestion(layout));
    EXPECT_EQ(savedText(layout), QStringLiteral("GAMMA"));
    EXPECT_FALSE(doc().IsModified());
    EXPECT_EQ(save(), QStringList()) << "an unmodified layout saved again over its own save";

    // Save As under another name replaces nothing of the other window's.
    ASSERT_TRUE(otherWindowSaves(QStringLiteral("delta")));
    files.saveAnswer = dir.filePath(QStringLiteral("Elsewhere.egr"));
    messages.shown.clear();
    frame().Commands().Run(CommandId::FileSaveAs);
    EXPECT_EQ(shownTexts(), QStringList());
    EXPECT_EQ(savedText(files.saveAnswer), QStringLiteral("GAMMA"));
    EXPECT_EQ(savedText(layout), QStringLiteral("DELTA"));
    EXPECT_EQ(save(), QStringList()) << "the layout's file is now the one saved as";
}

// Another program that writes the layout in place keeps its inode: the size and the
// modification time tell the change, whichever is asked about first.
TEST_F(LayoutChangedOnDiskTest, AChangeWrittenInPlaceIsAskedAboutToo)
{
    ASSERT_TRUE(start({layout}));
    execute(layout, "UPDATE RequestedButton SET TextLine1 = 'IN PLACE' WHERE PanelButtonNumber = 2");
    const FileState changed = fileState(layout);
    EXPECT_EQ(save(IDNO), changedQuestion(layout));
    EXPECT_EQ(fileState(layout), changed);
    EXPECT_EQ(save(IDYES), changedQuestion(layout));
    EXPECT_EQ(savedText(layout), QStringLiteral("Bar"));
}
