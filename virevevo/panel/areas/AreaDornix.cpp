/*
 * Layout membership decides blankness, which the base's laser modes then count by.
 */
#include "virevevo/panel/areas/AreaDornix.h"

bool CAreaDornix::IsBlank() const
{
    return IsVisible != 0;
}

bool CAreaDornix::IsCountedInMode() const
{
    return IsVisible != 0 && CAreaVirevevo::IsCountedInMode();
}
