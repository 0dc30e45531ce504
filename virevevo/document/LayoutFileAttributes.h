#pragma once

#include <QString>

// Gives the copy open as `copy` (named `copyPath`) what the layout at `oldPath` carries
// besides its bytes: owner and group where the saver may give them, permissions, access
// list and extended attributes. No one gains a right on the copy they had not on the
// old file. Without an old file the copy is a new layout, readable by everyone.
void CarryOverFileAttributes(const QString &oldPath, int copy, const QString &copyPath);
