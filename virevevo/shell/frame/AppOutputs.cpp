/*
 * Binds one document to its printer, engraver and shipping label, taking the caller's windows
 * where given and its own otherwise.
 */
#include "virevevo/shell/frame/AppOutputs.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/output/ShippingLabelCommand.h"
#include "virevevo/output/ShippingLabelDialog.h"

// Members are built in the order the class declares them: m_qtPrinterDialogs before the reference
// that may bind to it, and the dialogs and marking program before the controller and engraver that
// receive them. Keep that order when adding fields.
CAppOutputs::CAppOutputs(CVirevevoDoc &doc, const SOutputWindows &windows, QWidget *owner)
    : m_doc(doc)
    , m_owner(owner)
    , m_pShippingLabelDialog(windows.shippingLabel)
    , m_printerDialogs(windows.printerDialogs ? *windows.printerDialogs : m_qtPrinterDialogs)
    , m_markingProgram(doc.Messages())
    , m_printController(doc, m_printerDialogs)
    , m_engraver(doc, windows.marking ? *windows.marking : m_markingProgram)
{
}

CAppOutputs::~CAppOutputs() = default;

bool CAppOutputs::PrintPanel(bool direct)
{
    if (!direct && !m_printerDialogs.PrintDialog(m_printController.Printer()))
        return false;
    return m_printController.PrintPanel();
}

bool CAppOutputs::Print()
{
    // Cancelling the print dialog skips the job and returns false.
    return m_printerDialogs.PrintDialog(m_printController.Printer()) && m_printController.Print();
}

bool CAppOutputs::OrderShippingLabel()
{
    if (m_pShippingLabelDialog)
        return ShippingLabelCommand(m_doc, *m_pShippingLabelDialog).Run();
    COrderShippingLabelDialog dialog(m_printController.Printer(), m_printerDialogs, m_owner);
    return ShippingLabelCommand(m_doc, dialog).Run();
}
