#include "AppFixture.h"

#include "virevevo/document/ProgramVersion.h"
#include "virevevo/shell/app/LiveUpdateCheck.h"
#include "virevevo/shell/frame/MainFrame.h"

#include "../../restivo/LiveUpdateFixtures.h" // the update server and scripted windows

#include <QCheckBox>
#include <QPushButton>

#include <optional>

namespace {

const QString kLiveUpdate = RegistryPaths::Program + QStringLiteral("\\LiveUpdate");

std::optional<quint32> storedAtStartup()
{
    return RegistryKey::open(RegistryHive::LocalMachine, kLiveUpdate).dwordValue(QStringLiteral("AtStartup"));
}

void storeAtStartup(quint32 value)
{
    RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdate).setValue(QStringLiteral("AtStartup"), value);
}

QByteArray catalogue(const QString &version)
{
    return QStringLiteral("<catalogue><p Id=\"89\" Version=\"%1\"><name>Dovizero</name></p></catalogue>")
        .arg(version)
        .toUtf8();
}

// The program's version with its last part raised by one: "5.04.021" gives "5.04.22".
QString newerVersion()
{
    QStringList parts = ProgramVersionText().split(QLatin1Char('.'));
    parts.last() = QString::number(parts.last().toInt() + 1);
    return parts.join(QLatin1Char('.'));
}

// The update server on 127.0.0.1 and the live update's windows scripted; made after the
// test's registry.
struct UpdateServerAndWindows
{
    UpdateServerAndWindows() { SetCatalogueAddress(server.Url("/update.xml")); }

    CatalogueServer server;
    ScriptedLiveUpdateUi ui;
};

class LiveUpdateCheckTest : public ShellTest, protected UpdateServerAndWindows
{
};

int runAsIs(QDialog &dialog)
{
    return dialog.exec();
}

// The user unticks the start-up box of the update question and declines the update.
int untickAndDecline(QDialog &question)
{
    question.findChild<QCheckBox *>("startup")->setChecked(false);
    for (QPushButton *button : question.findChildren<QPushButton *>()) {
        if (button->text() == "Get it later")
            button->click();
    }
    return question.result();
}

} // namespace

TEST_F(LiveUpdateCheckTest, AtStartupRoundTrip)
{
    server.Put("update.xml", catalogue(newerVersion()));

    // Never stored: no check, written as 0.
    RunLiveUpdate(true, &ui);
    EXPECT_EQ(ui.modalRuns, 0);
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(storedAtStartup(), 0u);

    // Switched on and a newer version: the user unticks the box and declines.
    storeAtStartup(1);
    ui.handlers.push_back(runAsIs); // "Connecting" while the catalogue is fetched
    bool asked = false;
    ui.handlers.push_back([&asked](QDialog &dialog) {
        asked = true;
        return untickAndDecline(dialog);
    });
    RunLiveUpdate(true, &ui);
    EXPECT_TRUE(asked);
    EXPECT_EQ(storedAtStartup(), 0u);

    // Switched on and nothing newer (the same version, compared part by part): nothing
    // is shown and the switch is written back as it was.
    server.Put("update.xml", catalogue(ProgramVersionText()));
    storeAtStartup(1);
    ui.handlers.clear();
    ui.handlers.push_back(runAsIs);
    const int runsBefore = ui.modalRuns;
    RunLiveUpdate(true, &ui);
    EXPECT_EQ(ui.modalRuns, runsBefore + 1); // only the "Connecting" window
    EXPECT_EQ(storedAtStartup(), 1u);
}

TEST_F(LiveUpdateCheckTest, HelpLiveUpdateGoesStraightToTheChoiceAndKeepsItsStartupBox)
{
    server.Put("update.xml", catalogue(ProgramVersionText()));
    // Never stored: the choice shows the box unticked; the user ticks it and closes.
    ui.handlers.push_back(runAsIs);
    bool shownUnticked = false;
    ui.handlers.push_back([&shownUnticked](QDialog &dialog) {
        auto *startup = dialog.findChild<QCheckBox *>("startup");
        shownUnticked = !startup->isChecked();
        startup->setChecked(true);
        dialog.reject();
        return int(QDialog::Rejected);
    });
    RunLiveUpdate(false, &ui);
    EXPECT_TRUE(shownUnticked);
    EXPECT_EQ(storedAtStartup(), 1u);
}

class StartupLiveUpdateTest : public AppTest, protected UpdateServerAndWindows
{
protected:
    StartupLiveUpdateTest() { app.SetLiveUpdateUi(&ui); }
};

TEST_F(StartupLiveUpdateTest, TheFirstFileNewShowsTheFrameThenChecksThenAsksForThePanel)
{
    server.Put("update.xml", catalogue(newerVersion()));
    storeAtStartup(1);
    QStringList steps;
    ui.handlers.push_back([&](QDialog &connecting) {
        CMainFrame *frame = app.GetMainFrame();
        steps << (frame && frame->isVisible() ? "frame shown" : "no frame") << "catalogue";
        return connecting.exec();
    });
    ui.handlers.push_back([&](QDialog &question) {
        steps << "update question";
        return untickAndDecline(question);
    });
    dialog.onShown = [&] { steps << "new panel"; };
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    EXPECT_EQ(steps, (QStringList{"frame shown", "catalogue", "update question", "new panel"}));
    EXPECT_EQ(storedAtStartup(), 0u);

    storeAtStartup(1);
    app.OnFileNew();
    EXPECT_EQ(server.Requests(), 1) << "only the first File New checks";
}

TEST_F(StartupLiveUpdateTest, ARunWithAFileChecksAtItsFirstFileNewAndAHostsRunNever)
{
    server.Put("update.xml", catalogue(ProgramVersionText()));
    storeAtStartup(1);
    struct Case
    {
        const char *name;
        QStringList arguments;
        int requestsAfterFileNew;
    };
    const Case cases[] = {
        {"a layout named", {sampleLayout()}, 1},
        {"automated", {QStringLiteral("--automation")}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CVirevevoApp run;
        run.SetMessageService(&messages);
        run.SetFileChooser(&files);
        run.SetLiveUpdateUi(&ui);
        DrivenNewPanelDialog exitAtOnce;
        exitAtOnce.app = &run;
        run.SetNewPanelDialog(&exitAtOnce);
        const int before = server.Requests();
        ASSERT_TRUE(run.InitInstance(QStringList{QStringLiteral("dovizero")} + c.arguments));
        EXPECT_EQ(server.Requests(), before) << "no check before the first File New";
        run.OnFileNew();
        EXPECT_EQ(server.Requests(), before + c.requestsAfterFileNew);
        EXPECT_EQ(exitAtOnce.shown, 1);
    }
}
