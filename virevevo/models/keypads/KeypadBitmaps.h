#pragma once

#include <QImage>

// The pictures of the fixed keypads, drawn by the program: each keypad's housing in its
// own colour, one pixel a display unit (ten layout units). The keypads on the keypad
// base leave their caps pure white, which their drawing keeps transparent, so that the
// document's cap colour shows; the others draw their caps themselves. The handheld
// keypad's pictures have a window of pure red, which stands for the window's
// background on the screen and for white on paper.
namespace KeypadBitmaps {

constexpr int Bexol1 = 226;
constexpr int Bexol2 = 227;
constexpr int Bexol3 = 228;
constexpr int Bexol12 = 303;
constexpr int Oppal1 = 310;
constexpr int Orbix = 356;
constexpr int OrbixPrint = 357;
constexpr int Zolvar1 = 507;
constexpr int Zolvar1White = 510;
// The combining keypad: its housing, and the pictures of a position's long cap and of
// its pair of small caps, which go over the housing (MirletBitmaps.cpp).
constexpr int Mirlet = 337;
constexpr int MirletLongCap = 338;
constexpr int MirletSmallCaps = 318;

// The picture of that id; null for an id that is not a keypad's.
QImage draw(int id);
// The combining keypad's pictures; null for another id.
QImage drawCombining(int id);

// Registers every picture above with the program's bitmaps.
void registerAll();

} // namespace KeypadBitmaps
