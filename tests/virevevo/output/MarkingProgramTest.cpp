#include "OutputFixture.h"

#include "platform/Registry.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/output/EngraverCommands.h"
#include "virevevo/output/MarkingProgram.h"

#include <QFile>

namespace {

// The layout commands on the program's marking host, with a stand-in marking program
// that records each call's arguments, a line each and an empty line after them, once it
// has waited a little, so that a caller that does not wait for its end misses the call.
class MarkingProgramTest : public OutputTest
{
protected:
    MarkingProgramTest() { openSample(); }

    // The stand-in ends with `status`.
    QString writeProgram(int status)
    {
        const QString path = dir.filePath(QStringLiteral("marker"));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nsleep 0.2\nprintf '%s\\n' \"$@\" '' >> '%1'\nexit %2\n")
                         .arg(callsFile(), QString::number(status))
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    static void setProgram(const QString &program)
    {
        RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::Program)
            .setValue(MarkingProgram::SettingName, program);
    }

    QString callsFile() const { return dir.filePath(QStringLiteral("calls.txt")); }
    QStringList calls() const { return QString::fromUtf8(fileBytes(callsFile())).split(QLatin1Char('\n')); }

    MarkingProgram marking{doc->Messages()};
    EngraverCommands commands{*doc, marking};
};

TEST_F(MarkingProgramTest, TheProgramGetsTheSavedLayoutAndTheModeAndOpensOnItsOwn)
{
    setProgram(writeProgram(0));
    EXPECT_TRUE(commands.SendTextToRofin(1));
    EXPECT_TRUE(commands.SendTextToRofin(2));
    commands.OpenRofinMarkingApp();
    EXPECT_EQ(calls(), (QStringList{"--send", sampleLayout(), "1", "", "--send", sampleLayout(), "2", "", "", ""}))
        << "each command returns once the program has ended";

    // A layout never saved goes as the name it has.
    QFile::remove(callsFile());
    ASSERT_TRUE(doc->NewProjectForModel(QStringLiteral("KORVAN-1")));
    ASSERT_FALSE(doc->IsModified());
    EXPECT_TRUE(commands.SendTextToRofin(2));
    EXPECT_EQ(calls(), (QStringList{"--send", "Untitled", "2", "", ""}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MarkingProgramTest, AFailedTransferIsNotReported)
{
    setProgram(writeProgram(3));
    EXPECT_FALSE(commands.SendTextToRofin(1));
    EXPECT_EQ(calls().value(2), QStringLiteral("1"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MarkingProgramTest, WithoutAUsableProgramTheUserIsToldSo)
{
    const struct
    {
        QString setting;
        const char *told;
    } cases[] = {
        {QString(), "No laser marking control is installed"},
        {QStringLiteral("marker"), "must name it by its absolute path"},
        {dir.filePath(QStringLiteral("missing")), "could not be started"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        setProgram(c.setting);
        messages.shown.clear();
        EXPECT_FALSE(commands.SendTextToRofin(1));
        commands.OpenRofinMarkingApp();
        ASSERT_EQ(messages.shown.size(), 2u);
        for (const auto &shown : messages.shown)
            EXPECT_TRUE(shown.text.contains(QLatin1String(c.told))) << shown.text.toStdString();
    }
}

// Opening the application sends nothing, and is not told that nothing can be sent.
TEST_F(MarkingProgramTest, WithoutAProgramEachCommandSaysWhatCannotBeDone)
{
    setProgram(QString());
    EXPECT_FALSE(commands.SendTextToRofin(1));
    commands.OpenRofinMarkingApp();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("No laser marking control is installed on this system, so "
                                                     "nothing can be sent to the laser marking application."));
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("No laser marking control is installed on this system, so "
                                                     "the laser marking application cannot be opened."));
}

} // namespace
