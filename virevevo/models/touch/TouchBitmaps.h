#pragma once

// The pictures of the touch-panel bezels, drawn by the program: each bezel in its own
// colour, one pixel a display unit (ten layout units), around its screen. Screen pictures
// leave the button openings pure white, which the drawing keeps transparent so that the
// caps show; the Voskar1 bezel draws its buttons itself, and the printer's pictures are
// black outlines on white.
namespace TouchBitmaps {

constexpr int Quavin3 = 153;
constexpr int Merin1 = 156;
constexpr int Quavin3Print = 162;
constexpr int Merin1Print = 185;
constexpr int Bexol9 = 445;
constexpr int Bexol9Print = 455;

constexpr int Merin11Almond = 452;
constexpr int Merin11Black = 453;
constexpr int Merin11Other = 454;
constexpr int Merin11Brick = 456;
constexpr int Merin11Butter = 458;
constexpr int Merin11Cream = 460;
constexpr int Merin11Mustard = 464;
constexpr int Merin11Olive = 465;
constexpr int Merin11Smoke = 466;
constexpr int Merin11Stone = 467;
constexpr int Merin11Wheat = 468;
constexpr int Merin11Wine = 469;

constexpr int Merin3 = 206;
constexpr int Merin3Print = 207;
constexpr int Merin3Laser = 363;
constexpr int Merin4 = 340;
constexpr int Merin5 = 354;

constexpr int Merin12Almond = 476;
constexpr int Merin12Black = 477;
constexpr int Merin12Other = 478;
constexpr int Merin12WhiteNB = 486;
constexpr int Merin12AlmondNB = 487;
constexpr int Merin12BlackNB = 488;

constexpr int Lorvex6WhiteNB = 492;
constexpr int Lorvex6Almond = 493;
constexpr int Lorvex6Black = 494;
constexpr int Lorvex6Other = 495;
constexpr int Lorvex6AlmondNB = 497;
constexpr int Lorvex6BlackNB = 498;

constexpr int Voskar1 = 189;
constexpr int Voskar1Print = 199;
constexpr int Voskar1Silver17 = 343;
constexpr int Voskar1Silver = 361;
constexpr int Voskar1Other17 = 362;

// Registers every picture above with the program's bitmaps.
void registerAll();

} // namespace TouchBitmaps
