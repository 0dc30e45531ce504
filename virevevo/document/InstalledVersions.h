#pragma once

#include <QString>

// The installed device database's version text as its installer registered it, or
// "No Database Installed (2)" when no device database key exists.
QString GetInstalledDeviceDatabaseVersion();

// The installed program's version as its installer registered it, or the program's own
// version text when none is registered.
QString GetInstalledVirevevoVersion();
