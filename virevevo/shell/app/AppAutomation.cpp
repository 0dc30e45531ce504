#include "platform/Registry.h"
#include "virevevo/automation/AutomationEvents.h"
#include "virevevo/automation/AutomationNames.h"
#include "virevevo/automation/AutomationServer.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/shell/app/AppAutomationShell.h"
#include "virevevo/shell/app/VirevevoApp.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

// Seconds an automation run waits for a client's call while no host holds it.
const QString kIdleSecondsValue = QStringLiteral("AutomationIdleSeconds");
// A day; the timer counts milliseconds in an int.
constexpr quint32 kLongestIdleSeconds = 24 * 60 * 60;

} // namespace

bool CVirevevoApp::StartAutomation(const QDBusConnection &bus)
{
    // The events first: the document is made with them as its host.
    m_pAutomationEvents = std::make_unique<CAutomationEvents>(m_bEmbedded, bus);
    m_pAutomationShell = std::make_unique<CAppAutomationShell>(*this);
    CreateDocumentFrame();
    m_pAutomationServer =
        std::make_unique<CAutomationServer>(*m_pDoc, *m_pAutomationEvents, bus, m_pAutomationShell.get());
    const QString name =
        m_commandLine.dbusName.isEmpty() ? AutomationNames::DefaultServiceName() : m_commandLine.dbusName;
    if (!m_pAutomationServer->registerService(name)) {
        // No one may be there to close a box: the host that started the run waits for it to
        // end, and reads why from its standard error.
        const QString message = tr("The document could not be offered on the session bus as %1.").arg(name);
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        return false;
    }
    if (m_bEmbedded) {
        m_pAutomationServer->CreateEmbeddedItem();
        m_bFirstFileNew = false;
    }
    // The run lasts while a host holds the document, and otherwise until no client has
    // called for the idle period.
    const quint32 idleSeconds = RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::Program)
                                    .dwordValue(kIdleSecondsValue)
                                    .value_or(CAutomationServer::DefaultIdleSeconds);
    m_pAutomationServer->SetIdlePeriod(int(std::min<quint32>(idleSeconds, kLongestIdleSeconds)) * 1000);
    connect(m_pAutomationServer.get(), &CAutomationServer::idle, this, [] { QCoreApplication::quit(); },
            Qt::QueuedConnection);
    m_bInitialized = true;
    return true;
}

void CVirevevoApp::SetHostParent(qint32 handle)
{
    m_hostDialogs.SetHostWindow(handle);
    if (QCoreApplication *application = QCoreApplication::instance()) {
        // Installed once: installing again would only move it to the front.
        application->removeEventFilter(&m_hostDialogs);
        application->installEventFilter(&m_hostDialogs);
    }
}
