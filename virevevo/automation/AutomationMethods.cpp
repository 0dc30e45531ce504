/*
 * Gives the automation methods guarded access to the current panel and its areas, and keeps the
 * picture shown for the embedded item. The panel is looked up in the document on each call and is
 * not stored here, so a replaced panel leaves no stale pointer behind. RefreshSnapshot takes the
 * picture, and ItemPicture scales it to the extent only when asked. A changed extent therefore
 * needs no new capture, but a changed panel does.
 */
#include "virevevo/automation/AutomationMethods.h"

#include "virevevo/automation/AutomationEvents.h"
#include "virevevo/automation/AutomationShell.h"
#include "virevevo/automation/ExtentRules.h"
#include "virevevo/document/snapshot/OffscreenPanelCapture.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/SingleRowPositions.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QtMath>

namespace {

IAutomationShell &windowlessShell()
{
    // Static, so that the pointer m_pShell takes when no shell is given stays valid however long
    // its holder lives.
    static IAutomationShell shell;
    return shell;
}

} // namespace

CAutomationMethods::CAutomationMethods(CVirevevoDoc &doc, CAutomationEvents &events, IAutomationShell *shell)
    : m_doc(doc)
    , m_events(events)
    , m_pShell(shell ? shell : &windowlessShell())
{
}

bool CAutomationMethods::Ready() const
{
    return m_doc.m_bProjectReady;
}

CPanelVirevevo *CAutomationMethods::Panel() const
{
    return m_doc.m_pPanel.get();
}

CAreaVirevevo *CAutomationMethods::ReadyArea(int n) const
{
    CPanelVirevevo *panel = Panel();
    // The order matters: the panel is tested before HoldsArea is called on it, and Area only sees
    // a number that HoldsArea accepted.
    return Ready() && panel && panel->HoldsArea(n) ? panel->Area(n) : nullptr;
}

CAreaVirevevo *CAutomationMethods::TextArea(int n) const
{
    CAreaVirevevo *area = ReadyArea(n);
    // A ready area that is not visible still passes when KeepsTextsOutOfLayout holds for the
    // panel; otherwise the caller gets null, as for a bad number.
    return area && (area->IsVisible || ModelTests::KeepsTextsOutOfLayout(m_doc.m_PanelInfo)) ? area : nullptr;
}

IConfigurablePositions *CAutomationMethods::Positions() const
{
    return As<IConfigurablePositions>(Panel());
}

ISingleRowPositions *CAutomationMethods::SingleRowPositions() const
{
    return As<ISingleRowPositions>(Panel());
}

IButtonCombining *CAutomationMethods::Combining() const
{
    return As<IButtonCombining>(Panel());
}

bool CAutomationMethods::IsProjectBusy() const
{
    // A firer waiting for the host holds on to the current panel: it is not replaced
    // under it.
    return m_events.IsWaiting();
}

// ---- The embedded item ----

void CAutomationMethods::GetEmbeddedItem()
{
    m_events.SetHasEmbeddedItem(true);
}

SIZE CAutomationMethods::HimetricToDevice(SIZE s) const
{
    return ExtentRules::HimetricToDevice(s, *m_pShell);
}

SIZE CAutomationMethods::DeviceToHimetric(SIZE s) const
{
    return ExtentRules::DeviceToHimetric(s, *m_pShell);
}

SIZE CAutomationMethods::Extent() const
{
    return m_doc.m_sizeExtent;
}

void CAutomationMethods::RefreshSnapshot()
{
    m_snapshot = m_pShell->CaptureSnapshot();
    // The shell's picture comes first; its default null image leads to the off-screen drawing.
    // With no panel either, the snapshot stays null and the earlier picture is gone.
    if (m_snapshot.isNull() && Panel())
        m_snapshot = CapturePanelOffscreen(*Panel(), m_doc);
}

QImage CAutomationMethods::ItemPicture() const
{
    // Before a finish is chosen there is no panel to show.
    if (m_doc.m_PanelInfo.BezelColorId == 0 || m_snapshot.isNull())
        return {};
    const SIZE size = HimetricToDevice(m_doc.m_sizeExtent);
    // An extent that is unset or converts to less than one pixel gives an empty picture.
    if (size.cx <= 0 || size.cy <= 0)
        return {};
    return m_snapshot.scaled(size.cx, size.cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CAutomationMethods::OnDeactivate()
{
    GetEmbeddedItem();
    UpdateItem();
}

void CAutomationMethods::UpdateItem()
{
    // The snapshot must be renewed before the callback, or a listener that reads ItemPicture at
    // once would get the previous picture.
    RefreshSnapshot();
    if (onItemChanged)
        onItemChanged();
}
