#pragma once

#include "platform/painting/LogFont.h"

// One font row of a saved layout: the font of one text line of one button. The numbers
// come from a file, so they are checked before they choose anything.
struct SSavedFontRow
{
    int PanelButtonNumber = 0;
    int LineNumber = 0;
    LOGFONT Font;
};
