#pragma once

class CPanelVirevevo;
class QWidget;

namespace CombineHint {

// After a click on a panel of combinable buttons: while two buttons or more are picked
// that may not be combined, the status bar of `view`'s window says why; otherwise it
// says nothing, so that no earlier hint stays.
void Show(QWidget &view, const CPanelVirevevo *panel);

} // namespace CombineHint
