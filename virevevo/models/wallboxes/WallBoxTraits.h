#pragma once

#include "virevevo/models/wallboxes/WallBoxBitmaps.h"

#include <span>
#include <string_view>

enum class WallBoxModes {
    // One picture, no mode.
    One,
    // Preset and adjust, each with its picture and its set of active caps, and the mode
    // push button that leads to the other.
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
    std::u16string_view className;
    // The model's own last area index.
    int lastIndex = 0;
    WallBoxModes modes = WallBoxModes::One;
    // The picture of adjust mode, or the only one.
    int adjustPicture = 0;
    int presetPicture = 0;
    // The printer's picture; 0 prints the document's picture.
    int printPicture = WallBoxBitmaps::Print;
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
    .className = u"CPanelDornix1",
    .lastIndex = 6,
    .modes = WallBoxModes::Two,
    .adjustPicture = WallBoxBitmaps::Dornix1Adjust,
    .presetPicture = WallBoxBitmaps::Dornix1Preset,
    .presetSet = Sets::ThreeFour,
    .adjustSet = Sets::FiveSix,
};

inline constexpr WallBoxTraits Dornix21{
    .className = u"CPanelDornix21",
    .lastIndex = 5,
    .modes = WallBoxModes::Two,
    .adjustPicture = WallBoxBitmaps::Dornix21Adjust,
    .presetPicture = WallBoxBitmaps::Dornix21Preset,
    .printPicture = WallBoxBitmaps::Dornix21Print,
    .presetSet = Sets::ThreeFour,
    .adjustSet = Sets::OneTwo,
};

inline constexpr WallBoxTraits Dornix22 = [] {
    WallBoxTraits row = Dornix21;
    row.className = u"CPanelDornix22";
    return row;
}();

inline constexpr WallBoxTraits Dornix23{
    .className = u"CPanelDornix23",
    .lastIndex = 3,
    .modes = WallBoxModes::Two,
    .adjustPicture = WallBoxBitmaps::Dornix23Adjust,
    .presetPicture = WallBoxBitmaps::Dornix23Preset,
    .presetSet = Sets::One,
    .adjustSet = Sets::Two,
};

inline constexpr WallBoxTraits Dornix24 = [] {
    WallBoxTraits row = Dornix23;
    row.className = u"CPanelDornix24";
    return row;
}();

// The Dornix23 box with pictures of its own, printing its adjust picture.
inline constexpr WallBoxTraits Dornix27 = [] {
    WallBoxTraits row = Dornix23;
    row.className = u"CPanelDornix27";
    row.adjustPicture = WallBoxBitmaps::Dornix27Adjust;
    row.presetPicture = WallBoxBitmaps::Dornix27Preset;
    row.printPicture = WallBoxBitmaps::Dornix27Adjust;
    return row;
}();

inline constexpr WallBoxTraits Dornix28 = [] {
    WallBoxTraits row = Dornix27;
    row.className = u"CPanelDornix28";
    return row;
}();

// Dornix17 and Dornix18 print their adjust picture, whose id is the lower of the two.
inline constexpr WallBoxTraits Dornix17{
    .className = u"CPanelDornix17",
    .lastIndex = 7,
    .modes = WallBoxModes::Two,
    .adjustPicture = WallBoxBitmaps::Dornix17Adjust,
    .presetPicture = WallBoxBitmaps::Dornix17Preset,
    .printPicture = WallBoxBitmaps::Dornix17Adjust,
    .presetSet = Sets::OneToThree,
    .adjustSet = Sets::FourToSix,
};

inline constexpr WallBoxTraits Dornix18{
    .className = u"CPanelDornix18",
    .lastIndex = 5,
    .modes = WallBoxModes::Two,
    .adjustPicture = WallBoxBitmaps::Dornix18Adjust,
    .presetPicture = WallBoxBitmaps::Dornix18Preset,
    .printPicture = WallBoxBitmaps::Dornix18Adjust,
    .presetSet = Sets::OneTwo,
    .adjustSet = Sets::ThreeFour,
};

inline constexpr WallBoxTraits Dornix25{
    .className = u"CPanelDornix25",
    .lastIndex = 4,
    .modes = WallBoxModes::MemberOnly,
    .adjustPicture = WallBoxBitmaps::Dornix25,
    .printPicture = WallBoxBitmaps::Dornix25,
};

inline constexpr WallBoxTraits Dornix26 = [] {
    WallBoxTraits row = Dornix25;
    row.className = u"CPanelDornix26";
    return row;
}();

// Prints what the document shows.
inline constexpr WallBoxTraits Dornix7{
    .className = u"CPanelDornix7",
    .lastIndex = 3,
    .adjustPicture = WallBoxBitmaps::Dornix7,
    .printPicture = 0,
    .drawing = WallBoxDrawing::Faceplate,
};

inline constexpr WallBoxTraits Dornix8{
    .className = u"CPanelDornix8",
    .lastIndex = 3,
    .adjustPicture = WallBoxBitmaps::Dornix8,
};

inline constexpr WallBoxTraits Dornix9 = [] {
    WallBoxTraits row = Dornix8;
    row.className = u"CPanelDornix9";
    return row;
}();

inline constexpr WallBoxTraits Dornix10 = [] {
    WallBoxTraits row = Dornix8;
    row.className = u"CPanelDornix10";
    row.adjustPicture = WallBoxBitmaps::Dornix10;
    return row;
}();

// The finishes, by their model id's part number, whose drawn faceplate has no slider.
inline constexpr std::u16string_view NoSliderFinishes[] = {u"DORNIX-32", u"DORNIX-31", u"DORNIX-30", u"DORNIX-29"};

} // namespace WallBoxTable
