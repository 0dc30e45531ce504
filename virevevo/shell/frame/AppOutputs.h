#pragma once

#include "virevevo/output/EngraverCommands.h"
#include "virevevo/output/MarkingProgram.h"
#include "virevevo/output/PanelPrintController.h"
#include "virevevo/output/PrinterDialogs.h"

#include <QPointer>

#include <memory>

class CVirevevoDoc;
class IShippingLabelDialog;
class QWidget;

// The windows the output commands block on. Null members are the program's own; tests
// install scripted ones.
struct SOutputWindows
{
    IPrinterDialogs *printerDialogs = nullptr;
    ILaserMarkingHost *marking = nullptr;
    IShippingLabelDialog *shippingLabel = nullptr;
};

// What the application prints and sends for its one document: the one printer and its
// print controller, whose settings carry from job to job, the engraver commands and the
// shipping label.
class CAppOutputs
{
public:
    CAppOutputs(CVirevevoDoc &doc, const SOutputWindows &windows, QWidget *owner);
    ~CAppOutputs();

    PanelPrintController &PrintController() { return m_printController; }
    EngraverCommands &Engraver() { return m_engraver; }
    // File Print: the panel and its order form, after the print dialog unless `direct`.
    bool PrintPanel(bool direct);
    // Ctrl+P: the print dialog, then a job in the mode the last command left.
    bool Print();
    // Options > Order Shipping Label; true when a label file was written.
    bool OrderShippingLabel();

private:
    CVirevevoDoc &m_doc;
    QPointer<QWidget> m_owner;
    IShippingLabelDialog *m_pShippingLabelDialog;
    QtPrinterDialogs m_qtPrinterDialogs;
    IPrinterDialogs &m_printerDialogs;
    MarkingProgram m_markingProgram;
    PanelPrintController m_printController;
    EngraverCommands m_engraver;
};
