#pragma once

#include "virevevo/shell/commands/CommandIds.h"

// The commands of a document served to a host: the menu bar of a window opened for the
// host and the view's context menu while the document is embedded.
namespace ServerCommandId {
enum : int {
    // The host's copy of the document is brought up to date.
    FileUpdate = 57610,
    // Escape in the host's window.
    CancelEditSrvr = 32769,
    FileSaveCopyAs = 57611,
    // The class library's edit commands: the program handles none of them.
    EditUndo = 57643,
    EditCut = 57635,
    EditCopy = 57634,
    EditPaste = 57637,

    // The in-place commands of the view's context menu.
    ShowTextAreaOutlines = 32824,
    SetBezelsButtons = 32841,
    PrintPanel = 32842,
    // The main frame's part switches of the two-column keypads, in place.
    SwitchPartsFirst = CommandId::SwitchPartsLeft6,
    SwitchPartsLast = CommandId::SwitchPartsRight2,
    // On no menu: a host sends it to split or join the selected button cap.
    SplitButtonCap = 32909,
};
} // namespace ServerCommandId
