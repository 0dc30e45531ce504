#pragma once

#include "virevevo/models/keypads/KeypadBitmaps.h"
#include "virevevo/panel/PanelTraits.h"

// How a cap's outline grows around its area: each side moves out by the area's size
// divided by `widthDivisor` (`heightDivisor`; 0 for none), and the whole outline moves by
// `shiftX` to the right and `shiftY` up (layout units).
struct OutlineGrowth
{
    int shiftX = 5;
    int widthDivisor = 10;
    int shiftY = 20;
    int heightDivisor = 2;
};

enum class BarPlacement {
    None,
    // Lying over the cap's top, centred on the cap.
    OverCap,
    // Upright at the cap's left, centred on the cap.
    LeftOfCap,
};

// The bar that shows a cap's analog level.
struct IndicatorBar
{
    BarPlacement placement = BarPlacement::OverCap;
    // Half the bar's length along the cap's side (layout units).
    int halfLength = 110;
    // Over the cap: the bar's two edges above the cap's top. Left of the cap: `from` is
    // the gap to the cap's left side, `to` how far the bar stays in from the cap's top
    // and bottom before it is centred. Layout units.
    int from = 30;
    int to = 30;
    // The bar's thickness in display units from its first edge (downwards over a cap,
    // leftwards beside one); 0 leaves the bar between `from` and `to`.
    int thickness = 4;
    // Over the cap: the bar is centred on the cap widened by this much at its right.
    int widenRight = 0;
};

// One row of the keypads' table: what a keypad model is, as data. A model class is its
// row and a constructor; it overrides only where it behaves differently.
struct KeypadTraits
{
    PanelTraits model;
    OutlineGrowth outline;
    // From this area index on, outlines grow as `laterOutline`; 0 for none.
    int laterOutlineFrom = 0;
    OutlineGrowth laterOutline;
    IndicatorBar bar;
    // Blanks added between the two lines of a side-by-side pair, measured in the model's
    // font: a fifth less than the panel base's one and a half.
    float spaceAllowanceBlanks = 1.2f;
};

// The keypads' table, a row per model class. A row names only what differs from the
// defaults above.
namespace KeypadTable {

inline constexpr KeypadTraits Bexol1{
    .model = {.panelClass = PanelClass::Bexol1, .className = u"CPanelBexol1",
              .lastIndex = 12,
              .screenPicture = KeypadBitmaps::Bexol1,
              .offsetPrefix = u"BEXOL1"},
};

inline constexpr KeypadTraits Bexol4{
    .model = {.panelClass = PanelClass::Bexol4, .className = u"CPanelBexol4",
              .lastIndex = 12,
              .screenPicture = KeypadBitmaps::Bexol1,
              .offsetPrefix = u"BEXOL1",
              .maxTextHeight = 60},
};

inline constexpr KeypadTraits Bexol2{
    .model = {.panelClass = PanelClass::Bexol2, .className = u"CPanelBexol2",
              .lastIndex = 6,
              .screenPicture = KeypadBitmaps::Bexol2,
              .offsetPrefix = u"BEXOL2",
              .dialogLines = 2},
    .outline = {.shiftX = 0, .widthDivisor = 8, .shiftY = 20, .heightDivisor = 8},
};

// Four long caps (1 to 4), then four small ones, outlined further above and below.
inline constexpr KeypadTraits Bexol3{
    .model = {.panelClass = PanelClass::Bexol3, .className = u"CPanelBexol3",
              .lastIndex = 8,
              .screenPicture = KeypadBitmaps::Bexol3,
              .offsetPrefix = u"BEXOL3"},
    .outline = {.shiftX = 0, .widthDivisor = 8, .shiftY = 20, .heightDivisor = 8},
    .laterOutlineFrom = 5,
    .laterOutline = {.shiftX = 0, .widthDivisor = 8, .shiftY = 20, .heightDivisor = 3},
};

inline constexpr KeypadTraits Bexol5{
    .model = {.panelClass = PanelClass::Bexol5, .className = u"CPanelBexol5",
              .lastIndex = 12,
              .screenPicture = KeypadBitmaps::Bexol1,
              .dialogLines = 2},
};

inline constexpr KeypadTraits Bexol12{
    .model = {.panelClass = PanelClass::Bexol12, .className = u"CPanelBexol12",
              .lastIndex = 6,
              .screenPicture = KeypadBitmaps::Bexol12,
              .offsetPrefix = u"BEXOL12",
              .dialogLines = 2},
    .outline = {.shiftX = -20, .widthDivisor = 5, .shiftY = 0, .heightDivisor = 8},
    .bar = {.placement = BarPlacement::LeftOfCap, .halfLength = 110, .from = 50, .to = 30, .thickness = 4},
};

inline constexpr KeypadTraits Oppal1{
    .model = {.panelClass = PanelClass::Oppal1, .className = u"CPanelOppal1",
              .lastIndex = 16,
              .screenPicture = KeypadBitmaps::Oppal1,
              .dialogLines = 2},
    .outline = {.shiftX = 0, .widthDivisor = 4, .shiftY = 10, .heightDivisor = 4},
    .bar = {.placement = BarPlacement::OverCap, .halfLength = 120, .from = 110, .to = 73, .thickness = 0},
};

// BEXOL-6 stands on the panel base: only its areas, pictures, offsets, dialog and line
// gap come from here.
inline constexpr KeypadTraits Orbix{
    .model = {.panelClass = PanelClass::Orbix, .className = u"CPanelOrbix",
              .lastIndex = 32,
              .screenPicture = KeypadBitmaps::Orbix,
              .printPicture = KeypadBitmaps::OrbixPrint,
              .offsetPrefix = u"ORBIX",
              .dialogLines = 2},
};

// A white bezel (colour id 2) has a picture of its own.
inline constexpr PictureRule Zolvar1Pictures[] = {{.picture = KeypadBitmaps::Zolvar1White, .bezelColor = 2}};

// Its screen picture depends on the finish: a metafile the finish names (PanelZolvar1.h),
// else by the bezel colour; paper always shows the plain one. The dialog keeps its own count.
inline constexpr KeypadTraits Zolvar1{
    .model = {.panelClass = PanelClass::Zolvar1, .className = u"CPanelZolvar1",
              .lastIndex = 10,
              .screenPicture = KeypadBitmaps::Zolvar1,
              .printPicture = KeypadBitmaps::Zolvar1,
              .screenPictures = Zolvar1Pictures,
              .bezelFileKeepsPicture = true,
              .dialogLines = 0},
    .bar = {.placement = BarPlacement::None},
};

// HULVAN-9 and its kin: ten positions of a long cap or two small ones, then text areas
// 31 and 32; the bars over the caps are centred on a cap widened at its right.
inline constexpr KeypadTraits Mirlet{
    .model = {.panelClass = PanelClass::Mirlet, .className = u"CPanelMirlet",
              .lastIndex = 32,
              .screenPicture = KeypadBitmaps::Mirlet,
              .printPicture = KeypadBitmaps::Mirlet},
    .bar = {.placement = BarPlacement::OverCap,
            .halfLength = 110,
            .from = 30,
            .to = 30,
            .thickness = 4,
            .widenRight = 15},
};

} // namespace KeypadTable
