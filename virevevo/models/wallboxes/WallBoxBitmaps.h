#pragma once

#include <span>

// The pictures of the lighting wall boxes, drawn by the program as line art on white, one
// pixel a display unit (ten layout units): the plate, its caps and, on the two-mode boxes,
// the mode's marks. The panel paints them with their white left out, or inverted with
// their black left out on a black bezel; the printer's pictures are the outlines alone.
namespace WallBoxBitmaps {

constexpr int Print = 218;
constexpr int Dornix7 = 219;
constexpr int Dornix10 = 221;
constexpr int Dornix1Preset = 222;
constexpr int Dornix8 = 223;
constexpr int Dornix1Adjust = 224;
constexpr int Dornix17Adjust = 320;
constexpr int Dornix17Preset = 321;
constexpr int Dornix18Adjust = 322;
constexpr int Dornix18Preset = 323;
constexpr int Dornix23Preset = 325;
constexpr int Dornix23Adjust = 326;
constexpr int Dornix21Preset = 327;
constexpr int Dornix21Adjust = 328;
constexpr int Dornix21Print = 329;
constexpr int Dornix25 = 330;
constexpr int Dornix27Preset = 333;
constexpr int Dornix27Adjust = 334;

// Every wall box plate, in layout units.
constexpr int PlateWidth = 2750;
constexpr int PlateHeight = 4500;
constexpr int CapLeft = 450;
constexpr int CapRight = 2300;
// A lit indicator strip is this tall; taller places are caps.
constexpr int StripHeight = 100;

// Where an area stands on the plate, measured down from its top edge. The sample device
// database places the models' areas there (data/device/wallboxes.sql).
struct CapPlace
{
    int top;
    int bottom;
};

// The places of areas 1..N of the picture's model, in area order; the two sets of a
// two-mode box share their places. Empty for an id that is not a wall box picture, and
// for the shared print picture, which shows the plate alone.
std::span<const CapPlace> capPlaces(int picture);

// Registers every picture above with the program's bitmaps.
void registerAll();

} // namespace WallBoxBitmaps
