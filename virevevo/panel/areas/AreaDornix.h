#pragma once

#include "virevevo/panel/areas/AreaVirevevo.h"

// The area class of the lighting wall boxes and of the touch panel with two display
// modes: an area counts as blank exactly while it is in the layout, whatever its text,
// so that only the caps of the current mode count where a blank area is asked for.
class CAreaDornix : public CAreaVirevevo
{
public:
    using CAreaVirevevo::CAreaVirevevo;

    bool IsBlank() const override;
    // A cap of the mode not shown is out of the layout: Tab passes it by as a click does.
    bool IsCountedInMode() const override;
};
