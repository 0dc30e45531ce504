#pragma once

#include <QString>

class CProductInfo;

// Whether a catalogue product is newer than the copy installed here. Every failure to
// read the registry, a file or its version counts as "nothing installed", so as newer.

// The installed version is the registry value that VersionModule names.
bool IsProductNewBasedOnRegistry(const CProductInfo &info);

// The installed version is that of the module VersionModule in the folder VersionPath
// names (or in a folder below it).
bool IsProductNewBasedOnFile(const CProductInfo &info);

// The path of the first file named VersionModule (any case) in `folder` or below it,
// or an empty text. Links to folders are not followed, so a loop of links cannot keep
// the search going.
QString FindProduct(const CProductInfo &info, const QString &folder);
