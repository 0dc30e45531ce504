#pragma once

#include <QString>

#include <optional>

// Picture names come from the device database and layout files, which anyone can edit:
// a name must not lead out of the folder it is looked up in. A plain file name is not
// empty, has no folder separator ('/', or '\' from the Windows the data was made on), no
// drive or stream colon, no NUL, and is not made of dots alone ("." and "..").

// The path of the file `name` in `folder` when `name` is a plain file name; otherwise
// nothing, and `error` (when given) says so in words the user can act on.
std::optional<QString> plainFileInFolder(const QString &folder, const QString &name, QString *error = nullptr);
