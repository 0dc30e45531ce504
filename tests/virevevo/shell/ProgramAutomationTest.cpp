#include "HostCalls.h"
#include "NewerLayoutFile.h"
#include "ProgramRun.h"
#include "ScriptedSink.h"
#include "SqliteFile.h"
#include "TestEnvironment.h"

#include "platform/Registry.h"
#include "virevevo/automation/AutomationNames.h"
#include "virevevo/document/RegistryPaths.h"

#include <QDBusObjectPath>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

// The real program started by a host on a private bus, with the sample device database
// in a private registry; the test is the host.
class ProgramAutomationTest : public ::testing::Test
{
protected:
    ProgramAutomationTest() : hostBus(QDBusConnection::connectToBus(PrivateBusAddress(), QStringLiteral("host")))
    {
        RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase);
        key.setValue(QStringLiteral("TalvorinDBPath"), QFileInfo(sampleDeviceDatabase()).path());
        key.setValue(QStringLiteral("Version"), QStringLiteral("20.00.000"));
        // A run no host holds ends this long after the last call.
        RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::Program)
            .setValue(QStringLiteral("AutomationIdleSeconds"), quint32(5));
        layout = dir.filePath(QStringLiteral("Sample.egr"));
        QFile::copy(sampleLayout(), layout);
        QFile::setPermissions(layout, QFile::ReadOwner | QFile::WriteOwner);
    }

    ~ProgramAutomationTest() override
    {
        leaveBus();
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // `host`: the test advises its sink, as a host does.
    void startProgram(const QString &mode, bool host = true)
    {
        launch(mode, QProcess::ForwardedErrorChannel);
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(programOffers(hostBus, serviceName)) << "the program did not offer its document";
        if (!host)
            return;
        sink = std::make_unique<ScriptedSink>(hostBus, QStringLiteral("/Sink"));
        const QDBusMessage advised = call(AutomationNames::Connection, QStringLiteral("Advise"),
                                          {hostBus.baseService(), QVariant::fromValue(QDBusObjectPath("/Sink"))});
        ASSERT_EQ(advised.type(), QDBusMessage::ReplyMessage) << advised.errorMessage().toStdString();
    }

    void launch(const QString &mode, QProcess::ProcessChannelMode channels)
    {
        launchProgram(program, mode, serviceName, channels);
    }

    QDBusMessage call(const QString &interface, const QString &member, const QVariantList &args = {})
    {
        return CallDocument(hostBus, serviceName, interface, member, args, 20000);
    }

    QVariant automation(const QString &member, const QVariantList &args = {})
    {
        return CallAutomation(hostBus, serviceName, member, args, 20000);
    }

    // Opens the layout and writes an area's text.
    void edit()
    {
        ASSERT_TRUE(automation(QStringLiteral("ProjectOpen"), {layout}).toBool());
        openedEvents = sink->events();
        EXPECT_EQ(automation(QStringLiteral("GetPanelName")).toString(), QStringLiteral("KORVAN-1"));
        EXPECT_EQ(automation(QStringLiteral("SetAreaTextLong"),
                             {2, QStringLiteral("front door"), QString(), 1, false, 0, 0})
                      .toInt(),
                  0);
        EXPECT_EQ(automation(QStringLiteral("GetAreaText"), {2, 1}).toString(), QStringLiteral("FRONT DOOR"));
    }

    void save()
    {
        EXPECT_TRUE(automation(QStringLiteral("SaveProject"), {saved()}).toBool());
        EXPECT_TRUE(QFileInfo::exists(saved()));
    }

    // The host closes its connection, as a host that ends does.
    void leaveBus()
    {
        sink.reset();
        const QString name = hostBus.name();
        hostBus = QDBusConnection(QStringLiteral("left"));
        QDBusConnection::disconnectFromBus(name);
    }

    QString saved() const { return dir.filePath(QStringLiteral("Edited.egr")); }

    TemporaryRegistry registry;
    QTemporaryDir dir;
    QString layout;
    QDBusConnection hostBus;
    const QString serviceName = QStringLiteral("com.talvorin.Dovizero.RunTest");
    QProcess program;
    std::unique_ptr<ScriptedSink> sink;
    QStringList openedEvents;
};

TEST_F(ProgramAutomationTest, AnEmbeddedRunSendsTheHostItsEventsAndEndsWhenTheHostLeaves)
{
    startProgram(QStringLiteral("--embedding"));
    edit();
    const QStringList editEvents = sink->events();
    save();
    // Opening tells the host nothing, the edit that the document changed, the save
    // nothing more.
    EXPECT_TRUE(openedEvents.isEmpty()) << openedEvents.join(' ').toStdString();
    ASSERT_FALSE(editEvents.isEmpty());
    EXPECT_EQ(editEvents.filter(QStringLiteral("OnDocumentModified")), editEvents) << editEvents.join(' ').toStdString();
    EXPECT_EQ(sink->events(), editEvents);
    // The embedded item's picture is the program's own view of the panel.
    EXPECT_TRUE(automation(QStringLiteral("RefreshPanel")).toBool());
    const QDBusMessage picture = call(AutomationNames::Presentation, QStringLiteral("GetPicture"));
    const QImage image = QImage::fromData(picture.arguments().value(0).toByteArray(), "PNG");
    EXPECT_GT(image.width(), 100) << picture.errorMessage().toStdString();
    EXPECT_GT(image.height(), 100);
    EXPECT_EQ(program.state(), QProcess::Running) << "the run lasts while the host holds the document";

    leaveBus();
    ASSERT_TRUE(program.waitForFinished(20000)) << "the run outlived its host";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(ProgramAutomationTest, AnAutomatedRunServesTheMethodsWithoutEvents)
{
    startProgram(QStringLiteral("--automation"));
    edit();
    // A run that is not embedded warns of blank caps before it saves, in a window of its
    // own; a host that saves unattended switches the warning off first.
    automation(QStringLiteral("SetExcludeWarningCheckState"), {false});
    save();
    EXPECT_TRUE(sink->events().isEmpty()) << sink->events().join(' ').toStdString();
    leaveBus();
    EXPECT_TRUE(program.waitForFinished(20000)) << "the run outlived its host";
}

// A run for a host whose bus name another run holds has no one to close a box and no
// caller to answer: it ends at once, with the reason where the host reads it.
TEST_F(ProgramAutomationTest, ARunWhoseBusNameIsTakenEndsWithTheReasonOnStandardError)
{
    ASSERT_TRUE(hostBus.registerService(serviceName));
    for (const QString &mode : {QStringLiteral("--embedding"), QStringLiteral("--automation")}) {
        SCOPED_TRACE(mode.toStdString());
        launch(mode, QProcess::SeparateChannels);
        ASSERT_TRUE(program.waitForFinished(20000)) << "the run waits although it can serve no one";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(program.exitCode(), 0);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(error.contains(QStringLiteral("The document could not be offered on the session bus as ")
                                   + serviceName + QLatin1Char('.')))
            << error.toStdString();
    }
}

// Scripts and command-line tools connect for one call each: one run serves them in turn,
// and ends once no client has called for the idle period.
TEST_F(ProgramAutomationTest, ClientsOfOneCallEachAreServedInTurnUntilTheRunIsIdle)
{
    startProgram(QStringLiteral("--automation"), false);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QProcess gdbus;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), PrivateBusAddress());
        gdbus.setProcessEnvironment(environment);
        gdbus.start(QStringLiteral("gdbus"),
                    {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"), serviceName,
                     QStringLiteral("--object-path"), AutomationNames::ObjectPath, QStringLiteral("--method"),
                     AutomationNames::Automation + QStringLiteral(".GetMode")});
        ASSERT_TRUE(gdbus.waitForFinished(20000));
        EXPECT_EQ(gdbus.exitCode(), 0) << gdbus.readAllStandardError().toStdString();
        EXPECT_TRUE(gdbus.readAllStandardOutput().startsWith("(")) << "the mode";
    }
    EXPECT_EQ(program.state(), QProcess::Running);
    leaveBus();
    EXPECT_TRUE(program.waitForFinished(30000)) << "the idle run did not end";
}

// The program's real message boxes, shown while it answers a host, never hold the
// host's call: each hostile request is answered false within a host's patience, with
// the box left on screen, and the run goes on answering.
TEST_F(ProgramAutomationTest, TheRunsMessagesNeverHoldAHostsCall)
{
    const QString garbage = dir.filePath(QStringLiteral("Garbage.egr"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    const QString noButtons = dir.filePath(QStringLiteral("NoButtons.egr"));
    QFile::copy(layout, noButtons);
    execute(noButtons, "UPDATE PanelInfo SET ButtonGroupId = -1");
    const QString newer = dir.filePath(QStringLiteral("Newer.egr"));
    QFile::copy(layout, newer);
    NewerLayoutFile::Raise(newer);

    for (const QString &mode : {QStringLiteral("--automation"), QStringLiteral("--embedding")}) {
        SCOPED_TRACE(mode.toStdString());
        startProgram(mode);
        const auto answer = [&](const QString &member, const QVariantList &args) {
            const QDBusMessage reply = CallDocument(hostBus, serviceName, AutomationNames::Automation, member, args, 2000);
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
                << member.toStdString() << ": " << reply.errorMessage().toStdString();
            return reply.arguments().value(0);
        };
        // The blank-cap warning of the save stays on: its dialog must not hold the call either.
        answer(QStringLiteral("SetExcludeWarningCheckState"), {true});
        EXPECT_FALSE(answer(QStringLiteral("ProjectOpen"), {garbage}).toBool());
        EXPECT_FALSE(answer(QStringLiteral("ProjectOpen"), {noButtons}).toBool());
        EXPECT_TRUE(answer(QStringLiteral("ProjectOpen"), {newer}).toBool());
        EXPECT_TRUE(answer(QStringLiteral("ProjectOpen"), {layout}).toBool());
        EXPECT_FALSE(answer(QStringLiteral("ExportBitmap"), {dir.filePath(QStringLiteral("missing/panel.jpg"))}).toBool());
        EXPECT_TRUE(answer(QStringLiteral("SaveProject"), {saved()}).toBool());
        EXPECT_TRUE(answer(QStringLiteral("ProjectOpen"), {saved()}).toBool());
        leaveBus();
        ASSERT_TRUE(program.waitForFinished(20000)) << "the run outlived its host";
        hostBus = QDBusConnection::connectToBus(PrivateBusAddress(), QStringLiteral("host-") + mode);
    }
}
