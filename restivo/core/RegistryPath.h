#pragma once

#include "platform/Registry.h"

#include <QString>

// Registry paths as the catalogue writes them: a root key name, a backslash, the
// subkey path, a backslash and the value name.
// Registry texts are read into a buffer of 260 characters, terminator included.
inline constexpr qsizetype kRegistryValueCapacity = 259;

struct RegistryPath
{
    QString root;
    QString path;
};

// The hive of a root key name ("HKEY_CURRENT_USER", any case). The user's own roots
// are the current-user hive; every other name, known or not, is the machine's.
RegistryHive GetKey(const QString &name);

// The root is the text before the first backslash, the path the text after it; a field
// without a backslash is the root as it stands and, less its first character, the path.
RegistryPath SplitRegistryField(const QString &field);

// The text of the value the path names, or an empty text when the root or the path is
// empty or the key or value is missing. Never creates a key.
QString GetPathFromRegistry(const RegistryPath &where);
