#include "virevevo/output/PrintLayoutRules.h"

#include "virevevo/records/PanelInfo.h"

#include <QStringList>

namespace PrintLayoutRules {

namespace {
constexpr int kWidePanel = 8000;
} // namespace

int PageOriginX(const SPanelInfo &info, bool cuttable)
{
    static const QStringList nearLeftEdge{QStringLiteral("LUMOVA-4"), QStringLiteral("LUMOVA-5"),
                                          QStringLiteral("LUMOVA-6"), QStringLiteral("LUMOVA-1")};
    const bool nearLeft = (cuttable && info.PanelWidth > kWidePanel) || nearLeftEdge.contains(info.PanelName)
                          || info.ClassID == 15 || info.ClassID == 16;
    return nearLeft ? 118 : 475;
}

std::optional<QPageLayout::Orientation> Orientation(const SPanelInfo &info, bool hasPrintOptions, bool cuttable,
                                                    bool paperCut)
{
    if (hasPrintOptions) {
        if (!info.ForceOrientation)
            return std::nullopt;
        return info.IsLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    const bool landscape = (cuttable || paperCut) && info.PanelWidth > kWidePanel
                           && info.PanelName != QLatin1String("BEXOL-6") && info.ClassID != 4;
    return landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace PrintLayoutRules
