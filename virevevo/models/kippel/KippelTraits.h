#pragma once

#include "virevevo/models/keypads/KeypadTraits.h"

// The fixed texts some Kippel keypads carry on their keys.
enum class KippelLegends {
    None,
    // Six sources, on/off, mute and the volume keys with their transport symbols.
    Sources,
    // A numeric keypad: "CLR", "ENT", 1 to 9, 0.
    KeypadShort,
    // The same with "CLEAR" and "ENTER".
    KeypadLong,
};

// One row of the Kippel table: what a keypad on the Kippel base is, as data.
// The buttons' fixture offsets alone are read under the row's value names, and the
// dialog starts with two lines unless the row says otherwise.
struct KippelTraits
{
    PanelTraits model;
    // The text height a reset area takes.
    int defaultTextHeight = 100;
    // The point sizes the text dialog's chooser offers.
    int smallestPoints = 8;
    int largestPoints = 12;
    int maxCharsPerLine = 8;
    // Around each area: a sixth of its width to each side, a third of its height above
    // and below.
    OutlineGrowth outline{.shiftX = 0, .widthDivisor = 6, .shiftY = 0, .heightDivisor = 3};
    KippelLegends legends = KippelLegends::None;
    // Paper frames the caps and, with Show Areas, the text areas; a faceplate the model
    // draws itself keeps them off the paper.
    bool paperOutlines = true;
};

namespace KippelTable {

// The Kippel keypads have no picture of their own: the family draws its faceplate.
inline constexpr int Picture = 176;

inline constexpr KippelTraits Kippel1{
    .model = {.panelClass = PanelClass::Kippel1, .className = u"CPanelKippel1",
              .lastIndex = 2,
              .screenPicture = Picture,
              .offsetPrefix = u"KIPPEL1",
              .buttonOffsetsOnly = true,
              .dialogLines = 2,
              .maxTextHeight = 100,
              .lineGap = 170,
              .singleCharOffset = 40},
    .defaultTextHeight = 140,
    .smallestPoints = 10,
    .largestPoints = 14,
    .maxCharsPerLine = 14,
    .outline = {.shiftX = 0, .widthDivisor = 11, .shiftY = 5, .heightDivisor = 12},
};

inline constexpr KippelTraits Kippel2{
    .model = {.panelClass = PanelClass::Kippel2, .className = u"CPanelKippel2",
              .lastIndex = 4,
              .screenPicture = Picture,
              .offsetPrefix = u"KIPPEL2",
              .buttonOffsetsOnly = true,
              .dialogLines = 2},
    .defaultTextHeight = 120,
    .smallestPoints = 10,
    .largestPoints = 14,
    .maxCharsPerLine = 14,
    .outline = {.shiftX = 0, .widthDivisor = 11, .shiftY = 5, .heightDivisor = 5},
};

inline constexpr KippelTraits Kippel3{
    .model = {.panelClass = PanelClass::Kippel3, .className = u"CPanelKippel3",
              .lastIndex = 6,
              .screenPicture = Picture,
              .offsetPrefix = u"KIPPEL3",
              .buttonOffsetsOnly = true,
              .dialogLines = 2},
    .outline = {.shiftX = 0, .widthDivisor = 6, .shiftY = 10, .heightDivisor = 9},
};

inline constexpr KippelTraits Kippel4{
    .model = {.panelClass = PanelClass::Kippel4, .className = u"CPanelKippel4",
              .lastIndex = 8,
              .screenPicture = Picture,
              .offsetPrefix = u"KIPPEL4",
              .buttonOffsetsOnly = true,
              .dialogLines = 2},
    .outline = {.shiftX = 0, .widthDivisor = 6, .shiftY = 10, .heightDivisor = 6},
};

inline constexpr KippelTraits Kippel5{
    .model = {.panelClass = PanelClass::Kippel5, .className = u"CPanelKippel5",
              .lastIndex = 12,
              .screenPicture = Picture,
              .offsetPrefix = u"KIPPEL5",
              .buttonOffsetsOnly = true,
              .lineGap = 55},
};

inline constexpr KippelTraits Kippel6{
    .model = {.panelClass = PanelClass::Kippel6, .className = u"CPanelKippel6",
              .lastIndex = 12,
              .screenPicture = Picture,
              .dialogLines = 2,
              .lineGap = 55},
    .legends = KippelLegends::Sources,
};

inline constexpr KippelTraits Kippel7{
    .model = {.panelClass = PanelClass::Kippel7, .className = u"CPanelKippel7",
              .lastIndex = 12,
              .screenPicture = Picture,
              .dialogLines = 2,
              .lineGap = 55},
    .legends = KippelLegends::KeypadShort,
};

inline constexpr KippelTraits Radova6{
    .model = {.panelClass = PanelClass::Radova6, .className = u"CPanelRadova6",
              .lastIndex = 12,
              .screenPicture = Picture,
              .dialogLines = 2,
              .lineGap = 55},
    .legends = KippelLegends::Sources,
};

inline constexpr KippelTraits Radova7{
    .model = {.panelClass = PanelClass::Radova7, .className = u"CPanelRadova7",
              .lastIndex = 12,
              .screenPicture = Picture,
              .dialogLines = 2,
              .lineGap = 55},
    .legends = KippelLegends::KeypadLong,
};

} // namespace KippelTable

// The wall keypads beside the Kippel ones: the first stands on the panel base, the next
// four on the keypad base, whose drawing, limits and line gap they keep.
namespace RadovaTable {

inline constexpr int Radova1Picture = 213;
inline constexpr int Radova2Picture = 275;
inline constexpr int Radova3Picture = 249;
inline constexpr int Radova4Picture = 262;
inline constexpr int Radova5Picture = 250;

// On the panel base it keeps the base's line gap.
inline constexpr KeypadTraits Radova1{
    .model = {.panelClass = PanelClass::Radova1, .className = u"CPanelRadova1",
              .lastIndex = 10, .screenPicture = Radova1Picture, .lineGap = 0},
};

// Outlined on the area itself; no bars.
inline constexpr KeypadTraits Radova2{
    .model = {.panelClass = PanelClass::Radova2, .className = u"CPanelRadova2",
              .lastIndex = 12, .screenPicture = Radova2Picture, .dialogLines = 0},
    .outline = {.shiftX = 0, .widthDivisor = 0, .shiftY = 0, .heightDivisor = 0},
    .bar = {.placement = BarPlacement::None},
};

inline constexpr KeypadTraits Radova3{
    .model = {.panelClass = PanelClass::Radova3, .className = u"CPanelRadova3",
              .lastIndex = 10, .screenPicture = Radova3Picture, .dialogLines = 0},
    .outline = {.shiftX = 10, .widthDivisor = 9, .shiftY = 0, .heightDivisor = 8},
    .bar = {.placement = BarPlacement::None},
};

inline constexpr KeypadTraits Radova4{
    .model = {.panelClass = PanelClass::Radova4, .className = u"CPanelRadova4",
              .lastIndex = 10, .screenPicture = Radova4Picture, .dialogLines = 0},
    .outline = {.shiftX = 10, .widthDivisor = 9, .shiftY = 0, .heightDivisor = 8},
    .bar = {.placement = BarPlacement::None},
};

// A short bar, 190 wide, 100 above the area, centred on the area widened by 15 at its
// right.
inline constexpr KeypadTraits Radova5{
    .model = {.panelClass = PanelClass::Radova5, .className = u"CPanelRadova5",
              .lastIndex = 9, .screenPicture = Radova5Picture, .dialogLines = 0},
    .outline = {.shiftX = 0, .widthDivisor = 9, .shiftY = 65, .heightDivisor = 4},
    .bar = {.placement = BarPlacement::OverCap, .halfLength = 95, .from = 100, .to = 85, .thickness = 4,
            .widenRight = 15},
};

// Whatever the finish: no picture. The document may still name the picture of the model
// shown before, which is not this model's.
inline constexpr PictureRule NoPicture[] = {{.picture = 0}};

// Three models with nothing to engrave: no areas but the spare one, no picture.
inline constexpr KeypadTraits Sivern{
    .model = {.panelClass = PanelClass::Sivern, .className = u"CPanelSivern", .screenPictures = NoPicture,
              .lineGap = 0},
};

} // namespace RadovaTable
