#pragma once

#include "platform/Event.h"
#include "platform/painting/RectTypes.h"
#include "virevevo/panel/BehaviorLegendRects.h"

#include <optional>

class CPanelDocument;
class IDeviceRows;
class PaintContext;
struct SButtonTextEdit;
class IFacePlateTrimDialog;
class IPanelLayoutChooser;

// What the shell's view does for a panel object.
class IPanelView
{
public:
    virtual ~IPanelView() = default;

    // A new panel object has areas of its own: the view forgets the area whose tool tip
    // it shows.
    virtual void ResetToolTipArea() = 0;

    // ---- Drawing and input services of the view; a view that lacks one ignores it ----
    // Repaints a rectangle of the window, in device pixels.
    virtual void InvalidateDeviceRect(const RECT & /*rect*/) {}
    virtual bool IsShiftDown() const { return false; }
    // The strip that labels the layout chooser, in the view's logical units.
    virtual RECT GetLabelAreaRect() const { return {}; }
    // Registers a tool whose text the view supplies when it shows.
    virtual void AddAreaToolTip(int /*toolId*/) {}
    virtual void SetToolTipTiming(int /*initialMs*/, int /*reshowMs*/, int /*autoPopMs*/, int /*maxWidth*/) {}
    virtual SBehaviorLegendRects GetBehaviorLegendRects() const { return {}; }
    // Renders the whole panel as the view paints it.
    virtual void DrawPanelIntoDC(PaintContext & /*dc*/) {}
    // Runs the button-text dialog on a copy of the area; nothing when it was cancelled.
    virtual std::optional<SButtonTextEdit> RunButtonTextDialog(int areaIndex);

    // ---- After the layout or the finish changed ----
    // The model's panel changed size or layout strip: the view rebuilds its geometry.
    virtual void RefreshAfterModelChange() {}
    // The buttons were loaded anew: the view repaints their area.
    virtual void RefreshButtonArea() {}
    // The document's UpdateAllViews.
    virtual void UpdateAllViews() {}
    // The frame raises its Show Text and Show Areas events with its current options.
    virtual void RaiseShowOptionEvents() {}

    // The user excluded or included buttons: raised with the id and the new state of each.
    Event<int, int> ExcludeButtonEvent;
};

// Everything a panel object works with, handed to it when it is created. The document
// owns the panel; the view and the dialogs may be absent (tests, off-screen rendering),
// and so may the reader of the device database's rows, in which case the panel reads none.
struct PanelContext
{
    CPanelDocument *document = nullptr;
    IPanelView *view = nullptr;
    IFacePlateTrimDialog *facePlateTrimDialog = nullptr;
    IPanelLayoutChooser *layoutChooser = nullptr;
    IDeviceRows *deviceRows = nullptr;
};
