#pragma once

#include <QString>

// Registry keys of the device database (written by its installer, read here) and of the
// program's own settings. Note "Inc." in the first two and "inc." in the program's key;
// key names compare without regard to case.
namespace RegistryPaths {

inline const QString DeviceDatabase = QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Device Database");
inline const QString OlderDeviceDatabase = QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin Database");
inline const QString Program = QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero");
inline const QString Paths = Program + QStringLiteral("\\Paths");
inline const QString OrderInfo = Program + QStringLiteral("\\OrderInfo");
inline const QString ShippingLabel = Program + QStringLiteral("\\ShippingLabel");
inline const QString ViewMenu = Program + QStringLiteral("\\ViewMenu");

} // namespace RegistryPaths
