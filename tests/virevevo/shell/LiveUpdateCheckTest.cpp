#include "ShellFixture.h"

#include "virevevo/document/ProgramVersion.h"
#include "virevevo/shell/app/LiveUpdateCheck.h"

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

// The update server on 127.0.0.1 and the live update's windows scripted.
class LiveUpdateCheckTest : public ShellTest
{
protected:
    LiveUpdateCheckTest() { SetCatalogueAddress(server.Url("/update.xml")); }

    CatalogueServer server;
    ScriptedLiveUpdateUi ui;
};

int runAsIs(QDialog &dialog)
{
    return dialog.exec();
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
    RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdate).setValue("AtStartup", quint32(1));
    ui.handlers.push_back(runAsIs); // "Connecting" while the catalogue is fetched
    bool asked = false;
    ui.handlers.push_back([&asked](QDialog &dialog) {
        asked = true;
        dialog.findChild<QCheckBox *>("startup")->setChecked(false);
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text() == "Get it later")
                button->click();
        }
        return dialog.result();
    });
    RunLiveUpdate(true, &ui);
    EXPECT_TRUE(asked);
    EXPECT_EQ(storedAtStartup(), 0u);

    // Switched on and nothing newer (the same version, compared part by part): nothing
    // is shown and the switch is written back as it was.
    server.Put("update.xml", catalogue(ProgramVersionText()));
    RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdate).setValue("AtStartup", quint32(1));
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
