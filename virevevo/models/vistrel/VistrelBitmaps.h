#pragma once

#include <QImage>

// The coloured-cap keypad's picture, drawn by the program over its body: the window of
// the infrared eye and the maker's mark above the faceplate, the grip below it. White is
// left out when it is painted, one pixel a display unit (ten layout units).
namespace VistrelBitmaps {

constexpr int Keypad = 188;

// The picture of that id; null for an id that is not this family's.
QImage draw(int id);

void registerAll();

} // namespace VistrelBitmaps
