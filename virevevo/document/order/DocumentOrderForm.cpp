#include "virevevo/document/VirevevoDoc.h"

#include "platform/MessageService.h"
#include "platform/Registry.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/ExcludeWarningDialog.h"
#include "virevevo/document/InstalledVersions.h"
#include "virevevo/document/ProgramVersion.h"
#include "virevevo/document/RegistryPaths.h"

QString CVirevevoDoc::InstalledDeviceDbVersion() const
{
    return GetInstalledDeviceDatabaseVersion();
}

QString CVirevevoDoc::ProgramVersion() const
{
    return ProgramVersionText();
}

namespace {
const QString kShowExcludeWarning = QStringLiteral("ShowExcludeWarning");
} // namespace

bool CVirevevoDoc::GetShowExcludeWarning() const
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::ViewMenu);
    return !key.isOpen() || key.dwordValue(kShowExcludeWarning).value_or(1) != 0;
}

void CVirevevoDoc::SetShowExcludeWarning(bool show)
{
    RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::ViewMenu)
        .setValue(kShowExcludeWarning, quint32(show ? 1 : 0));
}

void CVirevevoDoc::ShowExcludeWarning(const QString &text)
{
    // A host's call cannot wait on the dialog: the warning is then a message that does not
    // hold the call, without the choice to hide it next time.
    if (CallerWaitingScope::IsActive()) {
        WarningMessageBox(Messages(), text, true);
        return;
    }
    if (m_pExcludeWarningDialog)
        m_pExcludeWarningDialog->exec(text);
}
