#pragma once

#include "virevevo/panel/areas/AreaVirevevo.h"

// The area class of the row-based keypads, whose buttons stand in rows of three
// numbered 1, 2, 3 / 4, 5, 6 / ...; the rows end before button 31. An area counts as
// blank exactly while it is in the layout, since a position shows either its long cap
// or its two small caps.
class CAreaMirlet : public CAreaVirevevo
{
public:
    using CAreaVirevevo::CAreaVirevevo;

    bool IsBlank() const override;
    // A cap out of the layout is none of the panel's: it is not engraved, reached by
    // Tab or drawn with its text.
    bool IsEngravable() const override;
    bool IsFirstInRow() const;
    bool IsNotFirstInRow() const;
    bool IsAdjacentToThirdColumn(int otherButtonNumber) const;
};
