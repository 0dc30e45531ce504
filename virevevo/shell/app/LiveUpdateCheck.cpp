#include "virevevo/shell/app/LiveUpdateCheck.h"

#include "platform/Registry.h"
#include "restivo/LiveUpdate.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/shell/app/VersionInfo.h"

namespace {

constexpr int kProductId = 89;
const QString kLiveUpdateKey = RegistryPaths::Program + QStringLiteral("\\LiveUpdate");
const QString kAtStartup = QStringLiteral("AtStartup");

// Asks at start-up; false when the choice of downloads is not to follow.
bool AskAtStartup(CLiveUpdate &update, const CVersionInfo &version, int *atStartup)
{
    if (*atStartup == 0)
        return false;
    // The version texts are compared part by part, so 5.10 counts above 5.9.
    if (update.IsUpdateable(kProductId, version.FileVersion(), QStringLiteral("0")) != 1)
        return false;
    update.SetDisplayAtStartup(*atStartup != 0);
    const int answer = update.AskUpdate(nullptr, QString());
    *atStartup = update.IsDisplayAtStartup() ? 1 : 0;
    return answer == 1;
}

// The "LiveUpdate" value "AtStartup" of the program's key; 0 when it is not stored.
int ReadLiveUpdateAtStartup()
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, kLiveUpdateKey);
    return key.isOpen() ? int(key.dwordValue(kAtStartup).value_or(0)) : 0;
}

void WriteLiveUpdateAtStartup(int atStartup)
{
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdateKey);
    if (key.isOpen())
        key.setValue(kAtStartup, quint32(atStartup));
}

} // namespace

void RunLiveUpdate(bool atStartup, ILiveUpdateUi *ui)
{
    const CVersionInfo version;
    CLiveUpdate update(kProductId, version.GetFileVersionNumber(), 0);
    if (ui)
        update.SetUserInterface(ui);
    int startupSwitch = ReadLiveUpdateAtStartup();
    if (!atStartup || AskAtStartup(update, version, &startupSwitch)) {
        update.SetDisplayAtStartup(startupSwitch != 0);
        update.DoUpdate(nullptr, QString(), true);
        startupSwitch = update.IsDisplayAtStartup() ? 1 : 0;
    }
    WriteLiveUpdateAtStartup(startupSwitch);
}
