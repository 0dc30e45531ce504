#pragma once

// The benchmarks and fuzz targets that open layouts read the sample device database,
// named in a registry of their own so that a run never touches the user's settings.
#include "BuildFolders.h"
#include "platform/Registry.h"
#include "virevevo/document/RegistryPaths.h"

#include <QTemporaryDir>

inline void UseSampleDeviceDatabase(const QTemporaryDir &registry)
{
    qputenv("DOVIZERO_REGISTRY_DIR", registry.path().toUtf8());
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase);
    key.setValue(QStringLiteral("TalvorinDBPath"), sampleDir() + QStringLiteral("/Database"));
    key.setValue(QStringLiteral("Version"), QStringLiteral("20.00.000"));
}
