#include "virevevo/shell/frame/OutputMenuRules.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTests.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

namespace OutputMenuRules {

bool CanExportToLaser(const CVirevevoDoc &doc)
{
    const SPanelInfo &info = doc.m_PanelInfo;
    const bool engravedLabel = info.IsEngraveLabel && ModelTests::ExportsEngravedLabelToLaser(info);
    const bool blackInlay = doc.m_rgbInlay == RgbColor{} && ModelTests::IsDornixModelName(info.PanelName);
    return ModelTests::ExportsToLaser(info) || engravedLabel || blackInlay || isOneOf(info.BezelFinishId, {213, 214});
}

bool CanExportToMacro(const CVirevevoDoc &doc)
{
    return !ModelTests::IsColouredCapKeypad(doc.m_PanelInfo);
}

} // namespace OutputMenuRules
