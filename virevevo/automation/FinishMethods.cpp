#include "virevevo/automation/AutomationMethods.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <functional>
#include <utility>

namespace {

// Makes the finish `select` finds the panel information's, turns the panel when the
// sideways flag changes and reads what the new finish brings (facts, colours).
bool takeFinish(CVirevevoDoc &doc, const std::function<bool(SPanelInfo *)> &select)
{
    SPanelInfo &info = doc.m_PanelInfo;
    const bool wasSideways = info.IsSideway != 0;
    if (!select(&info))
        return false;
    // Only a change of side turns the panel: a second sideways finish leaves it as it is.
    if (wasSideways != (info.IsSideway != 0))
        std::swap(info.PanelWidth, info.PanelHeight);
    doc.ReloadDeviceFacts();
    doc.LoadPanelColors();
    doc.SetModifiedFlag(true);
    return true;
}

} // namespace

bool CAutomationMethods::SelectBezelFinishById(int finishId)
{
    const bool matched = takeFinish(m_doc, [&](SPanelInfo *info) { return m_doc.SelectFinishById(info, finishId); });
    if (matched && Panel())
        Panel()->SetPanelBitmapId();
    return matched;
}

bool CAutomationMethods::SelectBezelFinishByName(const QString &finishName)
{
    return takeFinish(m_doc, [&](SPanelInfo *info) { return m_doc.SelectFinishByName(info, finishName); });
}

bool CAutomationMethods::SetBezelInlay(const QString &finishName)
{
    return Ready() && SelectBezelFinishByName(finishName);
}

bool CAutomationMethods::SetBezelInlayWithID(int finishId)
{
    return SelectBezelFinishById(finishId);
}

