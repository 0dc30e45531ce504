#pragma once

class CPanelDocument;
class CPanelVirevevo;
class QWidget;

namespace TextHint {

// After a click that leaves Enter Text greyed: when the panel takes no text at all, or
// the area selected or clicked (`hitArea`, 0 for none) takes none, the status bar of
// `view`'s window says so; otherwise it says nothing, so that no earlier hint stays.
void Show(QWidget &view, const CPanelDocument &doc, const CPanelVirevevo *panel, int hitArea);

} // namespace TextHint
