/*
 * Tests a panel against each model family by two independent signs, its exact name or its type id;
 * either one is enough, so a panel whose name is not listed still matches through its type.
 */
#include "virevevo/shell/view/ViewModelRules.h"

#include "virevevo/records/PanelInfo.h"

namespace ViewModelRules {

// The comparison is case-sensitive and takes the whole name; an empty list gives false.
bool IsOneOf(const QString &name, std::initializer_list<const char *> names)
{
    for (const char *n : names) {
        if (name == QLatin1String(n))
            return true;
    }
    return false;
}

bool IsConfigurableKeypad(const SPanelInfo &info)
{
    return IsOneOf(info.PanelName, {"BEXOL-7", "BEXOL-8", "WEMBOR-1"}) || info.PanelTypeId == 5
           || info.PanelTypeId == 6;
}

bool IsTwoColumnKeypad(const SPanelInfo &info)
{
    return IsOneOf(info.PanelName, {"BEXOL-10", "WEMBOR-2"}) || info.PanelTypeId == 14;
}

bool IsAlternateSetKeypad(const SPanelInfo &info)
{
    return info.PanelName == QLatin1String("ZOLVAR-1") || info.PanelTypeId == 30;
}

bool IsColouredCapKeypad(const SPanelInfo &info)
{
    return info.PanelName == QLatin1String("VISTREL-1") || info.PanelTypeId == 20;
}

} // namespace ViewModelRules
