#pragma once

#include <QImage>

// The pictures of the two-column keypad, drawn by the program: the housing in the
// bezel's colour with the two columns' recesses, one pixel a display unit (ten layout
// units). The caps are drawn over them by the panel.
namespace Bexol10Bitmaps {

constexpr int Black = 508;
constexpr int Almond = 512;
constexpr int Silver = 514;

// The picture of a bezel colour id (1, 2, 12); 0 for a colour without its own.
int ForBezelColour(int bezelColorId);

// The picture of that id; null for an id that is not this keypad's.
QImage draw(int id);

// Registers every picture above with the program's bitmaps.
void registerAll();

} // namespace Bexol10Bitmaps
