#pragma once

#include "virevevo/models/wallboxes/WallBoxBitmaps.h"
#include "virevevo/panel/PanelTraits.h"

#include <span>
#include <string_view>

enum class WallBoxModes {
    // One picture, no mode.
    One,
    // Preset and adjust, each with its picture and its set of active caps, and the mode
    // push button that leads to the other. The caps of the mode not shown are out of the
    // layout, yet their texts are the dealer's: the model table's rows of such a box keep
    // them through a save (ModelTests::KeepsTextsOutOfLayout).
    Two,
    // The mode and its toggle, but one picture, no sets and no button.
    MemberOnly,
};

enum class WallBoxDrawing {
    // The picture in the bezel's contrast, the outlines and the lit indicators; a click
    // or a key repaints the whole view.
    Picture,
    // The faceplate pass of the panel base and the outlines only.
    Faceplate,
};

// One row of the wall boxes' table: what a lighting wall box with a picture is, as data.
// A model class is its row and a constructor.
struct WallBoxTraits
{
    // The screen picture is adjust mode's, or the only one; the mode picture preset mode's.
    PanelTraits model;
    WallBoxModes modes = WallBoxModes::One;
    // The caps active in each mode of a two-mode box; the others keep their flags.
    std::span<const int> presetSet;
    std::span<const int> adjustSet;
    WallBoxDrawing drawing = WallBoxDrawing::Picture;
};

namespace WallBoxTable {

namespace Sets {
inline constexpr int ThreeFour[] = {3, 4};
inline constexpr int FiveSix[] = {5, 6};
inline constexpr int OneTwo[] = {1, 2};
inline constexpr int One[] = {1};
inline constexpr int Two[] = {2};
inline constexpr int OneToThree[] = {1, 2, 3};
inline constexpr int FourToSix[] = {4, 5, 6};
} // namespace Sets

inline constexpr WallBoxTraits Dornix1{
    .model = {.panelClass = PanelClass::Dornix1, .className = u"CPanelDornix1",
              .lastIndex = 6,
              .screenPicture = WallBoxBitmaps::Dornix1Adjust,
              .printPicture = WallBoxBitmaps::Print,
              .modePicture = WallBoxBitmaps::Dornix1Preset},
    .modes = WallBoxModes::Two,
    .presetSet = Sets::ThreeFour,
    .adjustSet = Sets::FiveSix,
};

inline constexpr WallBoxTraits Dornix21{
    .model = {.panelClass = PanelClass::Dornix21, .className = u"CPanelDornix21",
              .lastIndex = 5,
              .screenPicture = WallBoxBitmaps::Dornix21Adjust,
              .printPicture = WallBoxBitmaps::Dornix21Print,
              .modePicture = WallBoxBitmaps::Dornix21Preset},
    .modes = WallBoxModes::Two,
    .presetSet = Sets::ThreeFour,
    .adjustSet = Sets::OneTwo,
};

inline constexpr WallBoxTraits Dornix22 = [] {
    WallBoxTraits row = Dornix21;
    row.model.panelClass = PanelClass::Dornix22;
    row.model.className = u"CPanelDornix22";
    return row;
}();

inline constexpr WallBoxTraits Dornix23{
    .model = {.panelClass = PanelClass::Dornix23, .className = u"CPanelDornix23",
              .lastIndex = 3,
              .screenPicture = WallBoxBitmaps::Dornix23Adjust,
              .printPicture = WallBoxBitmaps::Print,
              .modePicture = WallBoxBitmaps::Dornix23Preset},
    .modes = WallBoxModes::Two,
    .presetSet = Sets::One,
    .adjustSet = Sets::Two,
};

inline constexpr WallBoxTraits Dornix24 = [] {
    WallBoxTraits row = Dornix23;
    row.model.panelClass = PanelClass::Dornix24;
    row.model.className = u"CPanelDornix24";
    return row;
}();

// The Dornix23 box with pictures of its own, printing its adjust picture.
inline constexpr WallBoxTraits Dornix27 = [] {
    WallBoxTraits row = Dornix23;
    row.model.panelClass = PanelClass::Dornix27;
    row.model.className = u"CPanelDornix27";
    row.model.screenPicture = WallBoxBitmaps::Dornix27Adjust;
    row.model.modePicture = WallBoxBitmaps::Dornix27Preset;
    row.model.printPicture = WallBoxBitmaps::Dornix27Adjust;
    return row;
}();

inline constexpr WallBoxTraits Dornix28 = [] {
    WallBoxTraits row = Dornix27;
    row.model.panelClass = PanelClass::Dornix28;
    row.model.className = u"CPanelDornix28";
    return row;
}();

// Dornix17 and Dornix18 print their adjust picture, whose id is the lower of the two.
inline constexpr WallBoxTraits Dornix17{
    .model = {.panelClass = PanelClass::Dornix17, .className = u"CPanelDornix17",
              .lastIndex = 7,
              .screenPicture = WallBoxBitmaps::Dornix17Adjust,
              .printPicture = WallBoxBitmaps::Dornix17Adjust,
              .modePicture = WallBoxBitmaps::Dornix17Preset},
    .modes = WallBoxModes::Two,
    .presetSet = Sets::OneToThree,
    .adjustSet = Sets::FourToSix,
};

inline constexpr WallBoxTraits Dornix18{
    .model = {.panelClass = PanelClass::Dornix18, .className = u"CPanelDornix18",
              .lastIndex = 5,
              .screenPicture = WallBoxBitmaps::Dornix18Adjust,
              .printPicture = WallBoxBitmaps::Dornix18Adjust,
              .modePicture = WallBoxBitmaps::Dornix18Preset},
    .modes = WallBoxModes::Two,
    .presetSet = Sets::OneTwo,
    .adjustSet = Sets::ThreeFour,
};

inline constexpr WallBoxTraits Dornix25{
    .model = {.panelClass = PanelClass::Dornix25, .className = u"CPanelDornix25",
              .lastIndex = 4,
              .screenPicture = WallBoxBitmaps::Dornix25,
              .printPicture = WallBoxBitmaps::Dornix25},
    .modes = WallBoxModes::MemberOnly,
};

inline constexpr WallBoxTraits Dornix26 = [] {
    WallBoxTraits row = Dornix25;
    row.model.panelClass = PanelClass::Dornix26;
    row.model.className = u"CPanelDornix26";
    return row;
}();

// Prints what the document shows.
inline constexpr WallBoxTraits Dornix7{
    .model = {.panelClass = PanelClass::Dornix7, .className = u"CPanelDornix7",
              .lastIndex = 3,
              .screenPicture = WallBoxBitmaps::Dornix7},
    .drawing = WallBoxDrawing::Faceplate,
};

inline constexpr WallBoxTraits Dornix8{
    .model = {.panelClass = PanelClass::Dornix8, .className = u"CPanelDornix8",
              .lastIndex = 3,
              .screenPicture = WallBoxBitmaps::Dornix8,
              .printPicture = WallBoxBitmaps::Print},
};

inline constexpr WallBoxTraits Dornix9 = [] {
    WallBoxTraits row = Dornix8;
    row.model.panelClass = PanelClass::Dornix9;
    row.model.className = u"CPanelDornix9";
    return row;
}();

inline constexpr WallBoxTraits Dornix10 = [] {
    WallBoxTraits row = Dornix8;
    row.model.panelClass = PanelClass::Dornix10;
    row.model.className = u"CPanelDornix10";
    row.model.screenPicture = WallBoxBitmaps::Dornix10;
    return row;
}();

// The finishes, by their model id's part number, whose drawn faceplate has no slider.
inline constexpr std::u16string_view NoSliderFinishes[] = {u"DORNIX-32", u"DORNIX-31", u"DORNIX-30", u"DORNIX-29"};

} // namespace WallBoxTable
