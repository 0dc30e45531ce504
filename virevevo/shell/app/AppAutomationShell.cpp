/*
 * Answers the automation's questions and commands by forwarding each call to the application, its
 * main frame, the active view or the output commands. The only state is the reference to the
 * application, so answers reflect the window as it is at the moment of the call. Calls that go
 * through view() use the main frame without a check, so CreateDocumentFrame must have run before
 * them.
 */
#include "virevevo/shell/app/AppAutomationShell.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

namespace {

int heightOf(const RECT &r)
{
    // The bottom edge is exclusive: top 10 and bottom 34 give 24.
    return r.bottom - r.top;
}

} // namespace

CVirevevoView &CAppAutomationShell::view() const
{
    return m_app.GetMainFrame()->GetActiveView();
}

POINT CAppAutomationShell::ClientToPanelPoint(POINT p) const
{
    return view().ClientToPanelPoint(p.x, p.y);
}

bool CAppAutomationShell::IsScaledToFit() const
{
    return view().IsScaleToFit();
}

int CAppAutomationShell::LogPixelsX() const
{
    return view().logicalDpiX();
}

int CAppAutomationShell::LogPixelsY() const
{
    return view().logicalDpiY();
}

SIZE CAppAutomationShell::ClientSize() const
{
    const QSize size = view().viewport()->size();
    return {size.width(), size.height()};
}

int CAppAutomationShell::BehaviorLegendHeight() const
{
    return view().LayoutBehaviorLegend().height();
}

int CAppAutomationShell::LabelStripHeight() const
{
    return heightOf(view().GetLabelAreaRect());
}

int CAppAutomationShell::ChooserBoxHeight() const
{
    return heightOf(view().GetChooserBoxRect());
}

QImage CAppAutomationShell::CaptureSnapshot() const
{
    return view().RefreshSnapshot();
}

void CAppAutomationShell::PrintPanel(bool direct)
{
    m_app.Outputs().PrintPanel(direct);
}

void CAppAutomationShell::RunPrintSetup()
{
    m_app.Outputs().PrintController().PrintSetup();
}

qint32 CAppAutomationShell::MainWindowHandle() const
{
    // Window ids are wider in Qt; on X11 they fit 32 bits, and one above 0x7FFFFFFF goes out as a
    // negative number.
    return qint32(m_app.GetMainFrame()->winId());
}

bool CAppAutomationShell::GetShowExcludeWarning() const
{
    return m_app.GetMainFrame()->GetShowExcludeWarning();
}

void CAppAutomationShell::SetShowExcludeWarning(bool show)
{
    // Set on the document class, not on an instance, so this works even before a document exists.
    CVirevevoDoc::SetShowExcludeWarning(show);
}

void CAppAutomationShell::SetHostParent(qint32 handle)
{
    m_app.SetHostParent(handle);
}

void CAppAutomationShell::SetAreaToolTips(bool on)
{
    // A call that comes before the frame is made has no effect.
    if (CMainFrame *frame = m_app.GetMainFrame())
        frame->GetActiveView().Input().SetAreaToolTips(on);
}

void CAppAutomationShell::ActivateItem()
{
    CMainFrame *frame = m_app.GetMainFrame();
    // A host's run keeps the frame hidden, so it is shown before it is raised and given the focus.
    frame->show();
    frame->raise();
    frame->activateWindow();
}
