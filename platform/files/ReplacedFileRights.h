#pragma once

// Gives the new file open as `newFile` what the replaced file open as `oldFile` carries
// besides its bytes: owner and group where the saver may give them, permissions without
// set-id bits, access list and extended attributes. No one gains a right on the new file
// they had not on the old one. `oldFile` may be open as a path only (O_PATH).
void CarryOverFileRights(int oldFile, int newFile);
