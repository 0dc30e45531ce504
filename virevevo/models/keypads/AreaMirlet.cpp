/*
 * Answers layout questions about a keypad area from its visibility and its button number.
 */
#include "virevevo/models/keypads/AreaMirlet.h"

#include <cstdlib>

bool CAreaMirlet::IsBlank() const
{
    return IsVisible != 0;
}

bool CAreaMirlet::IsEngravable() const
{
    return IsVisible != 0 && CAreaVirevevo::IsEngravable();
}

bool CAreaMirlet::IsFirstInRow() const
{
    // True for 1, 4, 7 and so on up to 28.
    return PanelButtonNumber % 3 == 1 && PanelButtonNumber < 31;
}

bool CAreaMirlet::IsNotFirstInRow() const
{
    return !IsFirstInRow() && PanelButtonNumber < 31;
}

bool CAreaMirlet::IsAdjacentToThirdColumn(int otherButtonNumber) const
{
    const int n = PanelButtonNumber;
    // 2 and 3 qualify, while 1 and 2 do not, as neither is a multiple of three.
    return std::abs(n - otherButtonNumber) == 1 && (n % 3 == 0 || otherButtonNumber % 3 == 0);
}
