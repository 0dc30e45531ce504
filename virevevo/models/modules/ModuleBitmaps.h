#pragma once

#include <QImage>

// The pictures of the module family, drawn by the program, one pixel a display unit
// (ten layout units). The remotes' and the two-page panel's are their whole faceplate,
// caps included; the touch panel's is its lines on white, which the drawing leaves out
// (on a black bezel the lines are inverted and the black left out).
namespace ModuleBitmaps {

constexpr int Tobrin1 = 214;
constexpr int Pellan1PrintOther = 304;
constexpr int Pellan1Other = 312;
constexpr int Pellan1Print = 335;
constexpr int Pellan1 = 336;
constexpr int Lorvex5 = 342;
constexpr int Tobrin2 = 360;
constexpr int Lorvex12 = 448;

// The picture of that id; null for an id that is not the family's.
QImage draw(int id);

// Registers every picture above with the program's bitmaps.
void registerAll();

} // namespace ModuleBitmaps
