/*
 * Settles where a panel's print starts and which way its paper lies, from the panel's width, its
 * model and how it will be cut. The origin is chosen in 300 DPI units and scaled to the printer's
 * own resolution only at the end.
 */
#include "virevevo/output/PrintLayoutRules.h"

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/drawing/PrintPages.h"
#include "virevevo/records/PanelInfo.h"

namespace PrintLayoutRules {

namespace {
constexpr int kWidePanel = 8000;
} // namespace

int PageOriginX(const SPanelInfo &info, bool cuttable)
{
    // The width test is strict: a cuttable panel of exactly 8000 is not wide and, unless its model
    // asks otherwise, starts at 475.
    const bool nearLeft = (cuttable && info.PanelWidth > kWidePanel) || ModelTests::PrintsNearLeftEdge(info);
    return nearLeft ? 118 : 475;
}

QPoint PageOrigin(const SPanelInfo &info, bool cuttable, double dpiX, double dpiY)
{
    return {PrintPages::DevicePixels(PageOriginX(info, cuttable), dpiX), PrintPages::DevicePixels(PageOriginY, dpiY)};
}

std::optional<QPageLayout::Orientation> Orientation(const SPanelInfo &info, bool hasPrintOptions, bool cuttable,
                                                    bool paperCut)
{
    if (hasPrintOptions) {
        if (!info.ForceOrientation)
            return std::nullopt;
        return info.IsLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    const bool landscape = (cuttable || paperCut) && info.PanelWidth > kWidePanel && !ModelTests::StaysPortrait(info);
    return landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace PrintLayoutRules
