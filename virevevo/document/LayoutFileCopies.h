#pragma once

#include <QString>

// The copies a save makes beside a layout: hidden, after the layout's name, so that a
// user who finds one left behind sees whose it is. A save holds an exclusive flock(2) on
// its copy from its making to its rename; a copy nobody holds was left by a run ended
// part-way.
namespace LayoutFileCopies {

// A new name for a copy of the layout at `targetPath`, in its folder. The layout's name
// is shortened in it where the whole would be longer than the file system takes.
QString NewName(const QString &targetPath);

// Removes the copies of the layout at `targetPath` no save holds: regular files of this
// user under a name a save makes, nothing else.
void RemoveLeftovers(const QString &targetPath);

} // namespace LayoutFileCopies
