#include "virevevo/shell/dialogs/ButtonInputRules.h"

#include "virevevo/panel/AreaRecord.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/records/PanelInfo.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace {

struct Models
{
    QStringList names;
    std::initializer_list<int> classIds;

    bool hold(const SPanelInfo &info) const
    {
        return names.contains(info.PanelName)
            || std::find(classIds.begin(), classIds.end(), info.ClassID) != classIds.end();
    }
};

const Models alwaysSideBySide{{"BEXOL-5", "BEXOL-4", "BEXOL-1", "KIPPEL-5"}, {11, 10, 7, 21}};
const Models horizontalAlignment{{"VISTREL-1", "LORVEX-6"}, {20, 38}};

constexpr int FirstSecondSetArea = 169;
constexpr int LastSecondSetArea = 221;

} // namespace

namespace ButtonInputRules {

bool OpensSideBySide(const SPanelInfo &info, const SAreaRecord &area)
{
    return alwaysSideBySide.hold(info) || (ModelTests::IsTwoColumnKeypad(info) && area.MaxTextLines < 2);
}

bool OffersVerticalAlignment(const SPanelInfo &info)
{
    return ModelTests::IsVistrel1Model(info);
}

bool OffersHorizontalAlignment(const SPanelInfo &info)
{
    return horizontalAlignment.hold(info);
}

bool HasStrikeAround(const SPanelInfo &info)
{
    return ModelTests::IsVistrel1Model(info);
}

bool IsSecondSetAreaId(int areaIndex)
{
    return areaIndex >= FirstSecondSetArea && areaIndex <= LastSecondSetArea;
}

} // namespace ButtonInputRules
