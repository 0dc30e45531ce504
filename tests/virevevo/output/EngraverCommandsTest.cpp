/*
 * Drives the engraver commands of a document against a recording marking host, so no marking
 * program has to be installed. With the sample layout open, a test calls a command and then
 * compares three traces: what the host received, which messages were shown and which files lie in
 * the temporary folder. The later tests change the layout's file path, because the macro file's
 * place is derived from it.
 */
#include "LayoutShellFake.h"
#include "OutputFixture.h"

#include "virevevo/output/EngraverCommands.h"
#include "virevevo/panel/order/LaserMarkingHost.h"

#include <QDir>
#include <QScopeGuard>

namespace {

// Answers true to each transfer, so a false result in these tests comes from the commands
// themselves and not from the host.
class RecordingMarkingHost : public ILaserMarkingHost
{
public:
    bool SendLayout(const QString &layoutPath, short mode) override
    {
        sent.emplace_back(layoutPath, mode);
        return true;
    }
    void OpenMarkingApplication() override { ++opened; }

    std::vector<std::pair<QString, short>> sent;
    int opened = 0;
};

class EngraverCommandsTest : public OutputTest
{
protected:
    EngraverCommandsTest() { openSample(); }

    // Declared before the commands, which are built on it: members are made in this order and
    // destroyed in reverse.
    RecordingMarkingHost marking;
    EngraverCommands commands{*doc, marking};
};

TEST_F(EngraverCommandsTest, TheMarkingControlGetsTheSavedLayoutAndTheMode)
{
    EXPECT_TRUE(commands.SendTextToRofin(1));
    EXPECT_TRUE(commands.SendTextToRofin(2));
    using Sent = std::vector<std::pair<QString, short>>;
    EXPECT_EQ(marking.sent, (Sent{{sampleLayout(), short(1)}, {sampleLayout(), short(2)}}));
    commands.OpenRofinMarkingApp();
    EXPECT_EQ(marking.opened, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EngraverCommandsTest, UnsavedChangesAreSavedFirstOrNothingIsSent)
{
    doc->SetModifiedFlag(true);
    // Answers the question whether to save. Declining must stop the transfer and leave the
    // modified flag set, as checked below.
    messages.answers = {IDNO};
    EXPECT_FALSE(commands.SendTextToRofin(1));
    EXPECT_TRUE(marking.sent.empty()) << "the file on disk is older than the layout shown";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(EngraverCommandsTest, AMacroFileThatCannotBeWrittenIsReported)
{
    doc->m_PanelInfo.FilePath = dir.filePath(QStringLiteral("Hall.egr"));
    // The suffix is added to the whole file name, so Hall.egr gives Hall.egr.xem.
    EXPECT_EQ(commands.WriteMacroFile(true), dir.filePath(QStringLiteral("Hall.egr.xem")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Hall.egr.xem"))));

    // The folder "missing" is never created, so the file cannot be opened for writing.
    doc->m_PanelInfo.FilePath = dir.filePath(QStringLiteral("missing/Hall.egr"));
    EXPECT_TRUE(commands.WriteMacroFile(false).isEmpty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("could not be written")));
}

// A layout never saved has no folder: the dealer is asked where its macro file goes, and
// nothing is written when he cancels, not even into the program's working folder.
TEST_F(EngraverCommandsTest, AnUnsavedLayoutsMacroFileGoesWhereTheDealerChooses)
{
    FakeLayoutShell shell;
    doc->SetLayoutFileShell(&shell);
    doc->m_PanelInfo.FilePath = QStringLiteral("Untitled");
    const QString working = QDir::currentPath();
    // A file written to a relative path would land in the working folder; moving that to the
    // temporary folder lets the listing below find it.
    QDir::setCurrent(dir.path());
    const auto back = qScopeGuard([&] { QDir::setCurrent(working); });

    EXPECT_TRUE(commands.WriteMacroFile(true).isEmpty());
    EXPECT_EQ(shell.macroPrompts, 1);
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.xem")}).isEmpty());
    EXPECT_TRUE(messages.shown.empty());

    shell.macroAnswer = dir.filePath(QStringLiteral("Lobby.xem"));
    EXPECT_EQ(commands.WriteMacroFile(true), shell.macroAnswer);
    EXPECT_EQ(shell.macroPrompts, 2);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.xem")}), QStringList{QStringLiteral("Lobby.xem")});
    // The shell is local to this test, so the document must drop its pointer before the shell goes
    // out of scope.
    doc->SetLayoutFileShell(nullptr);
}

} // namespace
