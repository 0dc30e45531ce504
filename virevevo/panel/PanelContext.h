#pragma once

class CPanelDocument;
class INewPanelDialog;
class IPanelLayoutChooser;

// What the shell's view does for a panel object.
class IPanelView
{
public:
    virtual ~IPanelView() = default;

    // A new panel object has areas of its own: the view forgets the area whose tool tip
    // it shows.
    virtual void ResetToolTipArea() = 0;

    // ---- After the layout or the finish changed ----
    // The model's panel changed size or layout strip: the view rebuilds its geometry.
    virtual void RefreshAfterModelChange() {}
    // The buttons were loaded anew: the view repaints their area.
    virtual void RefreshButtonArea() {}
    // The document's UpdateAllViews.
    virtual void UpdateAllViews() {}
    // The frame raises its Show Text and Show Areas events with its current options.
    virtual void RaiseShowOptionEvents() {}
};

// Everything a panel object works with, handed to it when it is created. The document
// owns the panel; the view and the dialogs may be absent (tests, off-screen rendering).
struct PanelContext
{
    CPanelDocument *document = nullptr;
    IPanelView *view = nullptr;
    INewPanelDialog *newPanelDialog = nullptr;
    IPanelLayoutChooser *layoutChooser = nullptr;
};
