#pragma once

#include <QImage>

// The picture of the configurable keypads, drawn by the program: the wall plate the
// keypad sits in, one pixel a display unit (ten layout units). The panel draws the
// keypad itself over it.
namespace OrbelBitmaps {

constexpr int Keypad = 407;

// The picture of that id; null for an id that is not this family's.
QImage draw(int id);

// Registers the picture with the program's bitmaps.
void registerAll();

} // namespace OrbelBitmaps
