/*
 * Answers an area's blank test from its visibility flag alone.
 */
#include "virevevo/panel/AreaDornix.h"

bool CAreaDornix::IsBlank() const
{
    return IsVisible != 0;
}
