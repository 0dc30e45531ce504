#include "virevevo/shell/dialogs/ButtonInputRules.h"

#include "virevevo/panel/areas/AreaRecord.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/records/PanelInfo.h"

namespace {

constexpr int FirstSecondSetArea = 169;
constexpr int LastSecondSetArea = 221;

} // namespace

namespace ButtonInputRules {

bool HoldsStackedLines(const SAreaRecord &area)
{
    return area.NumTextLines == 2 && area.IsVertical;
}

bool OpensSideBySide(const SPanelInfo &info, const SAreaRecord &area)
{
    // A cap laid out with two stacked lines (a template's) keeps them: opened side by side,
    // OK would set both on one row, cut to fit, without the dealer asking for it.
    if (HoldsStackedLines(area))
        return false;
    return ModelTests::OpensButtonDialogSideBySide(info) || (ModelTests::IsTwoColumnKeypad(info) && area.MaxTextLines < 2);
}

bool OffersVerticalAlignment(const SPanelInfo &info)
{
    return ModelTests::IsColouredCapKeypad(info);
}

bool OffersHorizontalAlignment(const SPanelInfo &info)
{
    return ModelTests::OffersHorizontalAlignment(info);
}

bool HasStrikeAround(const SPanelInfo &info)
{
    return ModelTests::IsColouredCapKeypad(info);
}

bool IsSecondSetAreaId(int areaIndex)
{
    return areaIndex >= FirstSecondSetArea && areaIndex <= LastSecondSetArea;
}

} // namespace ButtonInputRules
