#pragma once

class CPanelDocument;

// What the shell's view does for a panel object.
class IPanelView
{
public:
    virtual ~IPanelView() = default;

    // A new panel object has areas of its own: the view forgets the area whose tool tip
    // it shows.
    virtual void ResetToolTipArea() = 0;
};

// Everything a panel object works with, handed to it when it is created. The document
// owns the panel; the view may be absent (tests, off-screen rendering).
struct PanelContext
{
    CPanelDocument *document = nullptr;
    IPanelView *view = nullptr;
};
