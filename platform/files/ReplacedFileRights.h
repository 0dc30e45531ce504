#pragma once

#include <QStringList>

// Gives the new file open as `newFile` what the replaced file open as `oldFile` carries
// besides its bytes: owner and group where the saver may give them, permissions without
// set-id bits, access list and extended attributes. No one gains a right on the new file
// they had not on the old one. `oldFile` may be open as a path only (O_PATH).
//
// Only a file the saver owns gives all its rights, or, to the administrator, a file owned
// by the owner of the folder open as `folder` (a user's file in his own folder stays his).
// A file the saver may write through its group or an entry of its access list, as
// colleagues share files in a group folder, gives all but its owner, and others get no
// more than on any new file there. Where others may write the folder, any file of theirs
// may stand under the name by now: a file the saver may write only as anyone may gives
// nothing, and the new file keeps the rights it was made with, those of any new file there.
//
// Returns what it could not carry over, as the user would name it ("its group"), for
// example a group the saver is no member of: the new file has less of it, never more.
QStringList CarryOverFileRights(int folder, int oldFile, int newFile);
