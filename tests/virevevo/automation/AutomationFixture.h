/*
 * Runs both ends of the automation interface in one process, so that a test can raise events on
 * the document's side and answer them as the host. The constructor opens the two connections and
 * fills the registry; serve() must come next, since it builds the events, the document and the
 * server that the other helpers use. advise() then adds sinks, and call() and automation() send
 * requests over the host's connection.
 */
#pragma once

#include "PlainPanel.h"
#include "PrivateBus.h"
#include "ScriptedMessageService.h"
#include "ScriptedSink.h"
#include "TestEnvironment.h"

#include "platform/Registry.h"
#include "virevevo/automation/AutomationEvents.h"
#include "virevevo/automation/AutomationNames.h"
#include "virevevo/automation/AutomationServer.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/models/PanelFamilies.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>

#include <memory>

// The document served on a private bus by one connection, and a host on another: the
// host advises scripted sinks and calls the document as a real host would.
class AutomationTest : public ::testing::Test
{
protected:
    AutomationTest()
        : serverBus(QDBusConnection::connectToBus(PrivateBusAddress(), nextName()))
        , hostBus(QDBusConnection::connectToBus(PrivateBusAddress(), nextName()))
    {
        // The `registry` member is built before this body runs, so these values go to the test's
        // own registry.
        RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase);
        key.setValue(QStringLiteral("TalvorinDBPath"), QFileInfo(sampleDeviceDatabase()).path());
        key.setValue(QStringLiteral("Version"), QStringLiteral("20.00.000"));
        // A function-local static runs its initializer once per process, so later fixtures do not
        // register the families again.
        static const bool registered = [] {
            RegisterAllPanelFamilies();
            return true;
        }();
        (void)registered;
    }

    // Takes objects down against the order of serve(): the server was given references to the
    // document and the events, and the document a pointer to the events. The sinks go first, while
    // the host's connection is still open.
    ~AutomationTest() override
    {
        sinks.clear();
        server.reset();
        doc.reset();
        events.reset();
        QDBusConnection::disconnectFromBus(hostBus.name());
        QDBusConnection::disconnectFromBus(serverBus.name());
    }

    // `embedded`: started for embedding, with the container's item.
    void serve(bool embedded = true, IAutomationShell *shell = nullptr)
    {
        events = std::make_unique<CAutomationEvents>(embedded, serverBus);
        // Tests that time a silent sink compare against this value, so change them together.
        events->SetReplyTimeout(300);
        doc = std::make_unique<CVirevevoDoc>(events.get(), &messages);
        server = std::make_unique<CAutomationServer>(*doc, *events, serverBus, shell);
        ASSERT_TRUE(server->registerService(serviceName));
        if (embedded)
            server->CreateEmbeddedItem();
    }

    // A panel of `count` areas of the model class, each a button with cues "in<i>" and
    // "out<i>", 0.8 by 0.8 inches side by side.
    template <class Panel = PlainPanel>
    Panel &givePanel(int count)
    {
        doc->m_PanelInfo.NumButtons = count;
        // Must not be 0, or hit tests find no area.
        doc->m_PanelInfo.BezelColorId = 1;
        doc->m_pPanel = std::make_unique<Panel>(doc->MakePanelContext());
        for (int i = 1; i <= count; ++i) {
            CAreaVirevevo &area = *doc->m_pPanel->Area(i);
            area.IsVisible = 1;
            area.IsButton = 1;
            area.InputCue = QStringLiteral("in%1").arg(i);
            area.OutputCue = QStringLiteral("out%1").arg(i);
            // Y grows more negative downwards. Area 2 gets left 2000, right 2800, top -100 and
            // bottom -900, which leaves a gap of 200 after area 1.
            area.Rect = RECT{i * 1000, -100, i * 1000 + 800, -900};
            area.MaxTextLines = 2;
            area.TabOrder = i;
        }
        doc->m_bProjectReady = true;
        return static_cast<Panel &>(*doc->m_pPanel);
    }

    // Puts the sink on the host's connection first, then asks the server to call it. The reference
    // stays good while more sinks are added, because the vector holds pointers; clearing `sinks`
    // ends it.
    ScriptedSink &advise(const QString &path)
    {
        sinks.push_back(std::make_unique<ScriptedSink>(hostBus, path, &log));
        const QDBusMessage reply = call(AutomationNames::Connection, QStringLiteral("Advise"),
                                        {hostBus.baseService(), QVariant::fromValue(QDBusObjectPath(path))});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return *sinks.back();
    }

    // The host's call, answered while the test waits.
    QDBusMessage call(const QString &interface, const QString &member, const QVariantList &args = {})
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(serviceName, AutomationNames::ObjectPath, interface, member);
        message.setArguments(args);
        // BlockWithGui keeps an event loop running during the wait. The server lives in this
        // process, and a plain blocking call would keep it from answering.
        return hostBus.call(message, QDBus::BlockWithGui, 5000);
    }

    // Gives the reply's first value, or an invalid QVariant when there is none.
    QVariant automation(const QString &member, const QVariantList &args = {})
    {
        const QDBusMessage reply = call(AutomationNames::Automation, member, args);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments().value(0);
    }

    // Serves the bus until `done` holds or five seconds passed.
    template <class Done>
    static void processEventsUntil(Done done)
    {
        // Returns nothing on a timeout, so callers check their condition again afterwards.
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    static QString nextName()
    {
        // connectToBus hands back the existing connection for a name in use, so each call needs a
        // fresh one.
        static int n = 0;
        return QStringLiteral("automation-test-%1").arg(++n);
    }

    TemporaryRegistry registry;
    ScriptedMessageService messages;
    QDBusConnection serverBus;
    QDBusConnection hostBus;
    const QString serviceName = QStringLiteral("com.talvorin.Dovizero.Test");
    std::unique_ptr<CAutomationEvents> events;
    std::unique_ptr<CVirevevoDoc> doc;
    std::unique_ptr<CAutomationServer> server;
    std::vector<std::unique_ptr<ScriptedSink>> sinks;
    // The sinks get its address although it is destroyed before the `sinks` member; the destructor
    // body clears them in time.
    QStringList log;
};
