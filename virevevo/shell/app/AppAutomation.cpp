#include "virevevo/automation/AutomationEvents.h"
#include "virevevo/automation/AutomationNames.h"
#include "virevevo/automation/AutomationServer.h"
#include "virevevo/shell/app/AppAutomationShell.h"
#include "virevevo/shell/app/VirevevoApp.h"

#include <QCoreApplication>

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
        ShowMessageBox(tr("The document could not be offered on the session bus as %1.").arg(name), true,
                       MessageIcon::Error);
        return false;
    }
    if (m_bEmbedded) {
        m_pAutomationServer->CreateEmbeddedItem();
        m_bFirstFileNew = false;
    }
    // The run lasts while a host holds the document.
    connect(m_pAutomationServer.get(), &CAutomationServer::lastClientLeft, this, [] { QCoreApplication::quit(); },
            Qt::QueuedConnection);
    m_bInitialized = true;
    return true;
}
