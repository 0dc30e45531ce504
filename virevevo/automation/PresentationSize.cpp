/*
 * Reports and changes the size of the panel as the host sees it. The getters compute from the
 * panel record or, when the shell scales to fit, convert the stored m_sizeExtent back to device
 * units. The setters write that extent through StoreExtent, and they report true even when the
 * project is not ready and nothing was stored.
 */
#include "virevevo/automation/AutomationMethods.h"

#include "virevevo/automation/AutomationShell.h"
#include "virevevo/automation/ExtentRules.h"
#include "virevevo/document/VirevevoDoc.h"

// The panel's size in display units is its size in thousandths of an inch times the
// single-precision 0.1, computed in single precision and truncated, as the view sizes it.
namespace {

constexpr float kDisplayFactor = 0.1f;

int displayUnits(std::int32_t mils)
{
    // A value of 4567 becomes about 456.7 and is returned as 456.
    return int(float(mils) * kDisplayFactor);
}

} // namespace

int CAutomationMethods::LayoutStripExtra(int chooserHeight) const
{
    return ExtentRules::LayoutStripExtra(m_doc, *m_pShell, chooserHeight);
}

void CAutomationMethods::StoreExtent(SIZE device)
{
    m_doc.m_sizeExtent = DeviceToHimetric(device);
    GetEmbeddedItem();
}

int CAutomationMethods::GetHeight()
{
    if (!Ready())
        return 0;
    const SPanelInfo &info = m_doc.m_PanelInfo;
    // In this mode the stored extent is ignored even when the shell scales to fit, and the legend
    // and layout strip are added to the panel's own height.
    if (m_doc.m_nMode == EngravingMode::LaserRasters) {
        int h = displayUnits(info.PanelHeight);
        if (info.LocalModeCheckBoxVisible == 1)
            h += m_pShell->BehaviorLegendHeight() + 15;
        return h + LayoutStripExtra(m_doc.m_LayoutControl.Height);
    }
    if (m_pShell->IsScaledToFit())
        return HimetricToDevice(m_doc.m_sizeExtent).cy;
    return displayUnits(info.PanelHeight);
}

int CAutomationMethods::GetWidth()
{
    if (!Ready())
        return 0;
    if (m_doc.m_nMode != EngravingMode::LaserRasters && m_pShell->IsScaledToFit())
        return HimetricToDevice(m_doc.m_sizeExtent).cx;
    return displayUnits(m_doc.m_PanelInfo.PanelWidth);
}

bool CAutomationMethods::SetHeight(int height, bool keepProportions)
{
    if (!Ready())
        return true;
    const SPanelInfo &info = m_doc.m_PanelInfo;
    // Starting from the stored extent keeps the present width when proportions are not wanted.
    // When they are, a panel 4000 wide and 2000 high given height 300 gets width 300 / 0.5 = 600.
    SIZE device = HimetricToDevice(m_doc.m_sizeExtent);
    device.cy = height;
    // A panel without a size has no proportions to keep.
    if (keepProportions && info.PanelWidth > 0 && info.PanelHeight > 0)
        device.cx = int(float(height) / (float(info.PanelHeight) / float(info.PanelWidth)));
    StoreExtent(device);
    return true;
}

bool CAutomationMethods::SetWidth(int width, bool keepProportions)
{
    if (!Ready())
        return true;
    StoreExtent(ExtentRules::ForWidth(m_doc, *m_pShell, width, keepProportions));
    return true;
}

bool CAutomationMethods::SetWidthAndHeight(int width, int height)
{
    // SetHeight starts from the extent that SetWidth has just stored, so the new width survives
    // the second call.
    SetWidth(width, false);
    SetHeight(height, false);
    return true;
}
