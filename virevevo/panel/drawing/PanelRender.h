#pragma once

#include "platform/painting/RectTypes.h"

class CPanelDocument;
class CPanelVirevevo;
class PaintContext;

// Where a panel is drawn, with the passes that place asks for. The window, the captures
// (snapshot, JPEG export, embedded item) and the picture of DrawPanelOnDC (shipping
// label) draw the same passes in the same order; they differ only in these conditions.
struct RenderTarget
{
    enum class Kind {
        // The view's window: the line overlay on the coloured-cap keypad by name.
        Window,
        // A capture: the line overlay by name or class id; a laser mode marks a selected
        // button, not an area counted in the mode. The JPEG snapshot (a document's
        // SnapshotState scope) is a picture for the customer: no selection.
        Capture,
        // DrawPanelOnDC: the line overlay by name or class id, the text always, no selection.
        Picture,
    };

    // The View options the document reports, for `kind`; the selection or none, as
    // `kind` and the document's snapshot ask.
    static RenderTarget of(Kind kind, PaintContext &dc, RECT clip, const CPanelDocument &doc);

    PaintContext &dc;
    // Display units; passes draw what meets it.
    RECT clip;
    Kind kind = Kind::Window;
    bool showLines = false;
    bool showText = true;
    bool showAreas = false;
    // The selection marks, and with them the areas' frames.
    bool showSelection = true;
};

// The panel, the coloured caps' division lines (DrawDivisionLines), its text and the
// selection marks, in that order.
void RenderPanel(CPanelVirevevo &panel, const CPanelDocument &doc, const RenderTarget &target);
