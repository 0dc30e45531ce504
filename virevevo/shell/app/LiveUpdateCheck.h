#pragma once

class ILiveUpdateUi;

// The live update of the program (product 89): at start-up only when the user left it
// switched on and the catalogue offers a newer version, asking first; from Help > Live
// Update always, straight to the choice of downloads. The start-up switch, which the
// live update's dialogs show as a check box, is written back afterwards: 0 when it was
// never stored. Without `ui` the live update shows its real windows.
void RunLiveUpdate(bool atStartup, ILiveUpdateUi *ui = nullptr);
