#pragma once

#include "virevevo/panel/areas/AreaVirevevo.h"

// What the button-text dialog hands back on OK: its edited copy of the area, whose
// NumTextLines, TextLine1 and TextLine2 are the user's choice. Nothing reaches the
// panel's own area until the panel has asked the host.
struct SButtonTextEdit
{
    CAreaVirevevo Area;
};
