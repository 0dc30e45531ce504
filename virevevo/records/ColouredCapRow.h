#pragma once

#include "platform/painting/RectTypes.h"

#include <QString>

// One row of the coloured-cap keypad's own device table: an area with its cap and cut
// path, all on the faceplate (layout units, y upwards). Flags hold 0 or non-zero.
struct SColouredCapRow
{
    int PanelButtonNumber = 0;
    int ButtonId = 0;
    int TabOrder = 0;
    RECT Area;
    RECT Cap;
    RECT CutPath;
    int ComboId = 0;
    int TopLeftComboId = 0;
    int IsButton = 0;
    int InitiallyVisible = 0;
    int CanVisibilityChange = 0;
    int HasLED = 0;
    int CanChooseLED = 0;
    int TransparentBackground = 0;
    int IsEnlargable = 0;
    int EnlargeTo = 0;
    int MaxTextLengthPerLine = 0;
    int MaxTextLines = 0;
    QString ButtonNameInReport;
    double ArialFontHeightMM = 0;
    double TalvorinFontHeightMM = 0;
    double LineHeightIN = 0;
};
