#pragma once

class CPanelDocument;
class CPanelVirevevo;
class QWidget;

namespace TextHint {

// After a click: when the panel takes no text at all, or the area clicked (`hitArea`, 0
// for none) takes none, Enter Text is greyed and the status bar of `view`'s window says
// why; otherwise it says nothing, so that no earlier hint stays.
void Show(QWidget &view, const CPanelDocument &doc, const CPanelVirevevo *panel, int hitArea);

} // namespace TextHint
