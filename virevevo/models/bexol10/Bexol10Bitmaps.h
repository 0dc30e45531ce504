#pragma once

#include "virevevo/panel/PanelTraits.h"

#include <QImage>

// The pictures of the two-column keypad, drawn by the program: the housing in the
// bezel's colour with the two columns' recesses, one pixel a display unit (ten layout
// units). The caps are drawn over them by the panel.
namespace Bexol10Bitmaps {

constexpr int Black = 508;
constexpr int Almond = 512;
constexpr int Silver = 514;

// The picture of each bezel colour id; a colour without its own keeps the document's.
inline constexpr PictureRule ByBezelColour[] = {
    {.picture = Black, .bezelColor = 1},
    {.picture = Almond, .bezelColor = 2},
    {.picture = Silver, .bezelColor = 12},
};

// The picture of that id; null for an id that is not this keypad's.
QImage draw(int id);

// Registers every picture above with the program's bitmaps.
void registerAll();

} // namespace Bexol10Bitmaps
