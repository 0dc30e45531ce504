#pragma once

#include "platform/painting/RectTypes.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

class PaintContext;
struct RgbColor;

// The coloured-cap keypad's caps as the dealer hides, shows and colours them, the division
// lines it draws over its picture and its cut paths for the laser engraver. Reached through
// `As` (PanelCapability.h); the frame's cap commands and their menu rules, the one render
// path and the print controller ask it. Its combining is ColouredCapCombining.h.
class IColouredCaps
{
public:
    virtual ~IColouredCaps() = default;

    // ---- The multi-selected caps ----
    // Whether they may be hidden and coloured: the selection is not empty and holds caps
    // only (the numbered CapHook83).
    virtual bool CanHideSelectedCaps() const = 0;
    // Hides them, a text area standing in for each (the numbered CapHook65).
    virtual void HideSelectedCaps() = 0;
    // Shows every hidden cap again.
    virtual void UnhideAllButtons() = 0;
    virtual void SetSelectedCapColor(const RgbColor &color) = 0;

    // ---- Drawing and laser output ----
    // Drawn after the panel and before its texts while the lines are shown (the numbered
    // CapHook81).
    virtual void DrawDivisionLines(PaintContext &dc, RECT update) = 0;
    // The caps' cut paths and the faceplate's outline; both: the rasters, then the vectors.
    virtual void PrintLaserVectors(PaintContext &dc) = 0;
    virtual void PrintLaserBoth(PaintContext &dc) = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<IColouredCaps> = &ModelTests::IsColouredCapKeypad;
