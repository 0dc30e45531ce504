#include "virevevo/shell/frame/OutputMenuRules.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/LaserRasters.h"

#include <algorithm>
#include <iterator>

namespace {

// The device database's two bezel finishes engraved by the laser itself: a panel that
// sends rasters is offered the engraver on them whatever else its finish is.
constexpr int LaserEngravedFinishIds[] = {213, 214};

bool isLaserEngravedFinish(int bezelFinishId)
{
    return std::find(std::begin(LaserEngravedFinishIds), std::end(LaserEngravedFinishIds), bezelFinishId)
           != std::end(LaserEngravedFinishIds);
}

} // namespace

namespace OutputMenuRules {

bool CanExportToLaser(const CVirevevoDoc &doc)
{
    const ILaserRasters *rasters = As<ILaserRasters>(doc.m_pPanel.get());
    return rasters && (rasters->EngravesOnFinish() || isLaserEngravedFinish(doc.m_PanelInfo.BezelFinishId));
}

bool CanExportToMacro(const CVirevevoDoc &doc)
{
    return !ModelTests::IsColouredCapKeypad(doc.m_PanelInfo);
}

} // namespace OutputMenuRules
