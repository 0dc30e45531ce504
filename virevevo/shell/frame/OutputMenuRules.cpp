#include "virevevo/shell/frame/OutputMenuRules.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTests.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool isOneOf(const QString &name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *n) { return name == QLatin1String(n); });
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

namespace OutputMenuRules {

bool CanExportToLaser(const CVirevevoDoc &doc)
{
    const SPanelInfo &info = doc.m_PanelInfo;
    const QString &model = info.PanelName;
    const bool laserModel = isOneOf(model, {"VISTREL-1", "VOSKAR-2", "VOSKAR-3"}) || isOneOf(info.ClassID, {20, 37});
    const bool engravedLabel = info.IsEngraveLabel
                               && (isOneOf(model, {"ONDAL", "IVREL-3", "IVREL-1", "LORVEX-6", "MERIN-12", "MERIN-13",
                                                   "IVREL-2", "IVREL", "DURMEL"})
                                   || isOneOf(info.ClassID, {1, 2, 3, 38, 44, 99}));
    const bool blackInlay = doc.m_rgbInlay == RgbColor{} && model.contains(QLatin1String("DORNIX"));
    return laserModel || engravedLabel || blackInlay || isOneOf(info.BezelFinishId, {213, 214});
}

bool CanExportToMacro(const CVirevevoDoc &doc)
{
    return !ModelTests::IsVistrel1Model(doc.m_PanelInfo);
}

} // namespace OutputMenuRules
