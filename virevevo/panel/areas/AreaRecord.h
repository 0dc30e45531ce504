#pragma once

#include "platform/painting/RectTypes.h"
#include "platform/painting/LogFont.h"
#include "platform/painting/RgbColor.h"

#include <QString>

#include <array>
#include <cstdint>

// The data of one button cap or text area. Rectangles are in layout units (thousandths
// of an inch, y upwards, so top is the larger y). Flags are 0 or non-zero.
struct SAreaRecord
{
    RECT Rect;
    RECT UpperRect;
    RECT LowerRect;
    QString ButtonNameInReport;
    QString TextLine1;
    QString TextLine2;
    LOGFONT LogFont1 = DefaultLogFont();
    LOGFONT LogFont2 = DefaultLogFont();
    std::int32_t TextColorId = 0;
    std::int32_t CapColorId = 0;
    std::int32_t NumTextLines = 1;
    // Ids above SecondKindButtonId are engravable text areas rather than buttons.
    std::int32_t ButtonId = 0;
    std::int32_t PanelButtonNumber = 0;
    // 0 or less: not a text area.
    std::int32_t TabOrder = 0;
    double ButtonLayoutOrder = 0;
    std::int32_t ButtonGroupId = 0;
    // 1: the area grows to the left; any other value: to the right.
    std::int32_t EnlargeTo = 0;
    std::int32_t MaxTextLengthPerLine = 0;
    std::int32_t MaxTextLines = 0;
    // 0 left, 1 centre, 2 right.
    std::int32_t JustificationHorz = 1;
    // 0 top, 4 centre, 8 bottom.
    std::int32_t JustificationVert = 4;
    double ArialFontHeightMM = 0;
    double TalvorinFontHeightMM = 0;
    double LineHeightIN = 0;
    std::int32_t CombineGroupId = 0;
    RgbColor CapColor{177, 170, 152};
    std::int32_t IsUniformFont = 0;
    // Set: the two lines are stacked rather than side by side.
    std::int32_t IsVertical = 0;
    std::int32_t IsOriginalLF = 1;
    std::int32_t IsEnlargable = 0;
    std::int32_t IsEnlarged = 0;
    std::int32_t InitiallyVisible = 0;
    std::int32_t CanVisibilityChange = 0;
    std::int32_t HasLED = 0;
    std::int32_t CanChooseLED = 0;
    std::uint8_t FamilyByteFlag = 0;
    // Set while a group-title panel has shortened the area under a title.
    std::uint8_t IsShortened = 0;
    // 1..100 makes FillShade fill the area.
    std::int32_t AnalogFeedback = 0;
    // Non-zero: DrawOutline highlights the area.
    std::int32_t DigitalFeedback = 0;
    std::int32_t SerialFeedback = 0;
    QString FeedbackText;
    std::int32_t TransparentBackground = 0;
    std::int32_t IsButton = 0;
    std::int32_t IsObsolete = 0;
    // Set while no row of the device database places the area: a count beyond the rows
    // (a finish's or a file's) leaves areas that take no text and are not saved.
    std::uint8_t HasNoDeviceRow = 0;
    // Their meaning belongs to the model families; they travel with the record.
    std::array<std::int32_t, 4> FamilyValues{};
    // Part of the current button layout.
    std::int32_t IsVisible = 0;
    std::int32_t IsSelected = 0;
    // The area state: excluded from the order.
    std::int32_t IsHidden = 0;
    std::int32_t FamilyState = 1;
    RECT CutPath;
    RECT HitRect;
    std::int32_t LocalLogic = 0;
    QString ButtonModelExclusions;
    QString InputCue;
    QString OutputCue;
    QString ButtonName;
    std::int32_t DefaultButtonModel = 0;
};
