#pragma once

#include "platform/painting/RectTypes.h"

// Where the view places the "Button behavior" legend, in its logical units: a frame, a
// title on a band, and two options, each a circle with its text and the dot that marks
// it chosen.
struct SBehaviorLegendRects
{
    RECT Frame;
    RECT TitleBand;
    RECT Title;
    RECT BuiltInText;
    RECT ProgrammedText;
    RECT BuiltInCircle;
    RECT ProgrammedCircle;
    RECT BuiltInDot;
    RECT ProgrammedDot;
};
