#pragma once

#include "platform/painting/RectTypes.h"

#include <QImage>
#include <QtGlobal>

// What the automation needs of the application, its main window and its view. The
// application implements it; every answer has a default that stands for "no window"
// (an automated run before the shell shows anything, and the tests).
class IAutomationShell
{
public:
    virtual ~IAutomationShell() = default;

    // ---- The view ----
    // A point of the view (display units) in the panel's units, as sent with mouse events.
    virtual POINT ClientToPanelPoint(POINT p) const { return p; }
    // The view scales the panel to fit its window.
    virtual bool IsScaledToFit() const { return false; }
    // Pixels per inch of the view's window, horizontally and vertically.
    virtual int LogPixelsX() const { return 96; }
    virtual int LogPixelsY() const { return 96; }
    // The view's client rectangle, in pixels.
    virtual SIZE ClientSize() const { return {}; }
    // Heights, in pixels, of what the view lays out below the panel: the "Button
    // behavior" legend, the label strip of the layout chooser and its thumbnail box.
    virtual int BehaviorLegendHeight() const { return 0; }
    virtual int LabelStripHeight() const { return 0; }
    virtual int ChooserBoxHeight() const { return 0; }
    // The view's picture of the panel for the embedded item; a null image lets the
    // automation draw the panel off screen.
    virtual QImage CaptureSnapshot() const { return {}; }

    // ---- Printing ----
    // The view's Print Panel command (with the print dialog), or its direct print.
    virtual void PrintPanel(bool /*direct*/) {}
    // The application's print setup dialog.
    virtual void RunPrintSetup() {}

    // ---- The application and the main window ----
    virtual qint32 MainWindowHandle() const { return 0; }
    virtual bool GetShowExcludeWarning() const { return true; }
    virtual void SetShowExcludeWarning(bool /*show*/) {}
    // The host's window, owner of the dialogs shown while embedded.
    virtual void SetHostParent(qint32 /*handle*/) {}
    virtual void SetAreaToolTips(bool /*on*/) {}
    // Shows and activates the document's window (the item's primary verb).
    virtual void ActivateItem() {}
};
