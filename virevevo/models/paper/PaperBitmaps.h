#pragma once

// The pictures of the paper-insert panels, drawn by the program, one pixel a display unit
// (ten layout units): the insert's white paper with a black edge and its label cells
// outlined, so that a printed picture shows where the legends go. The sample device
// database places the areas of its paper models on the same cells.
namespace PaperBitmaps {

constexpr int Tarnel1White = 368;
constexpr int Grid4X2 = 415;
constexpr int Tarnel1Black = 420;
constexpr int Grid5X1 = 433;
constexpr int Grid7X2 = 434;
constexpr int Grid8X8 = 436;
constexpr int Sopel = 440;
constexpr int Sopel1 = 443;
constexpr int Niskel1 = 472;
constexpr int Niskel2 = 473;
constexpr int Niskel4 = 474;
constexpr int Veltor = 483;
constexpr int Hulvan7 = 489;
constexpr int Hulvan6 = 490;
constexpr int Ivrel1 = 499;
constexpr int Lumova6 = 500;
constexpr int Lumova5 = 501;
constexpr int Lumova4 = 502;
constexpr int Lumova2 = 503;
constexpr int Lumova3 = 504;
constexpr int Lumova1 = 505;

// Registers every picture above with the program's bitmaps.
void registerAll();

} // namespace PaperBitmaps
