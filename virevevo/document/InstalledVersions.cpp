#include "virevevo/document/InstalledVersions.h"

#include "platform/Registry.h"
#include "virevevo/document/ProgramVersion.h"
#include "virevevo/document/RegistryPaths.h"

namespace {
// The registry's "file not found", the only reason a read-only open fails here.
constexpr int kKeyNotFound = 2;
// The registry buffer the installed versions were read into held 31 characters.
constexpr int kVersionLength = 31;

// The "Version" value of the key; `missing` when the key cannot be opened.
QString installedVersion(const QString &keyPath, const QString &missing)
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, keyPath);
    if (!key.isOpen())
        return missing;
    return key.stringValue(QStringLiteral("Version")).value_or(QString()).left(kVersionLength);
}

} // namespace

QString GetInstalledDeviceDatabaseVersion()
{
    return installedVersion(RegistryPaths::DeviceDatabase,
                            QStringLiteral("No Database Installed (%1)").arg(kKeyNotFound));
}

QString GetInstalledVirevevoVersion()
{
    // Nothing here registers the program's version (no installer runs): the program's
    // own version stands in, as About shows it.
    const QString installed = installedVersion(RegistryPaths::Program, QString());
    return installed.isEmpty() ? ProgramVersionText() : installed;
}
