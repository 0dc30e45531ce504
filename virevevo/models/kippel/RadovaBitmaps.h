#pragma once

#include <QImage>

// The pictures of the Radova wall keypads, drawn by the program, one pixel a display unit
// (ten layout units). RADOVA-1's picture is its whole faceplate, caps included; the
// others leave their caps pure white, which their drawing keeps transparent, so that the
// document's cap colour shows.
namespace RadovaBitmaps {

// The picture of that id; null for an id that is not a Radova keypad's.
QImage draw(int id);

// Registers every Radova picture with the program's bitmaps.
void registerAll();

} // namespace RadovaBitmaps
