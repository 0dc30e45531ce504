#include "virevevo/document/InstalledVersions.h"

#include "platform/Registry.h"
#include "virevevo/document/RegistryPaths.h"

namespace {
// The registry's "file not found", the only reason a read-only open fails here.
constexpr int kKeyNotFound = 2;
constexpr int kVersionLength = 31;
} // namespace

QString GetInstalledDeviceDatabaseVersion()
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase);
    if (!key.isOpen())
        return QStringLiteral("No Database Installed (%1)").arg(kKeyNotFound);
    return key.stringValue(QStringLiteral("Version")).value_or(QString()).left(kVersionLength);
}
