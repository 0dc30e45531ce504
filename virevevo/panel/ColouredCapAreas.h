#pragma once

#include "platform/painting/RectTypes.h"

#include <QString>

#include <functional>
#include <vector>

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

// The coloured-cap keypad reads its areas from a table of its own: the document hands it,
// as it installs the panel, the reader of those rows. The reader answers false when the
// table cannot be read.
class IColouredCapAreas
{
public:
    using Reader = std::function<bool(std::vector<SColouredCapRow> *rows)>;

    virtual ~IColouredCapAreas() = default;
    virtual void SetColouredCapAreaReader(Reader reader) = 0;
};
