#include "virevevo/shell/app/AppAutomationShell.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

namespace {

int heightOf(const RECT &r)
{
    return r.bottom - r.top;
}

} // namespace

POINT CAppAutomationShell::ClientToPanelPoint(POINT p) const
{
    return m_app.GetMainFrame()->GetActiveView().ClientToPanelPoint(p.x, p.y);
}

bool CAppAutomationShell::IsScaledToFit() const
{
    return m_app.GetMainFrame()->GetActiveView().IsScaleToFit();
}

int CAppAutomationShell::LogPixelsX() const
{
    return m_app.GetMainFrame()->GetActiveView().logicalDpiX();
}

int CAppAutomationShell::LogPixelsY() const
{
    return m_app.GetMainFrame()->GetActiveView().logicalDpiY();
}

SIZE CAppAutomationShell::ClientSize() const
{
    const QSize size = m_app.GetMainFrame()->GetActiveView().viewport()->size();
    return {size.width(), size.height()};
}

int CAppAutomationShell::BehaviorLegendHeight() const
{
    return m_app.GetMainFrame()->GetActiveView().LayoutBehaviorLegend().height();
}

int CAppAutomationShell::LabelStripHeight() const
{
    return heightOf(m_app.GetMainFrame()->GetActiveView().GetLabelAreaRect());
}

int CAppAutomationShell::ChooserBoxHeight() const
{
    return heightOf(m_app.GetMainFrame()->GetActiveView().GetChooserBoxRect());
}

QImage CAppAutomationShell::CaptureSnapshot() const
{
    return m_app.GetMainFrame()->GetActiveView().RefreshSnapshot();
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
    return qint32(m_app.GetMainFrame()->winId());
}

bool CAppAutomationShell::GetShowExcludeWarning() const
{
    return m_app.GetMainFrame()->GetShowExcludeWarning();
}

void CAppAutomationShell::SetShowExcludeWarning(bool show)
{
    CVirevevoDoc::SetShowExcludeWarning(show);
}

void CAppAutomationShell::SetHostParent(qint32 handle)
{
    m_app.m_hHostParent = handle;
}

void CAppAutomationShell::SetAreaToolTips(bool on)
{
    if (CMainFrame *frame = m_app.GetMainFrame())
        frame->GetActiveView().Input().SetAreaToolTips(on);
}

void CAppAutomationShell::ActivateItem()
{
    CMainFrame *frame = m_app.GetMainFrame();
    frame->show();
    frame->raise();
    frame->activateWindow();
}
