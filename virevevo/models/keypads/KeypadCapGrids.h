#pragma once

#include "virevevo/models/keypads/KeypadBitmaps.h"

#include <span>

// Where each keypad picture has its caps. The pictures are drawn from these grids, and
// the build's data tool writes the sample device database's cap rows from them, so that
// the database's caps lie on the picture's.
namespace KeypadBitmaps {

// Equal caps in rows and columns, in layout units measured down from the panel's top
// left corner.
struct CapGrid
{
    int columns;
    int rows;
    int left;
    int top;
    int width;
    int height;
    int pitchX;
    int pitchY;
};

inline constexpr CapGrid TwelveKeys[] = {
    {.columns = 2, .rows = 6, .left = 250, .top = 400, .width = 550, .height = 450, .pitchX = 700, .pitchY = 650}};
inline constexpr CapGrid SixKeys[] = {
    {.columns = 2, .rows = 3, .left = 250, .top = 400, .width = 550, .height = 450, .pitchX = 700, .pitchY = 650}};
inline constexpr CapGrid LongAndSmallKeys[] = {
    {.columns = 1, .rows = 4, .left = 250, .top = 400, .width = 1250, .height = 180, .pitchX = 0, .pitchY = 300},
    {.columns = 2, .rows = 2, .left = 250, .top = 1750, .width = 550, .height = 450, .pitchX = 700, .pitchY = 650}};
inline constexpr CapGrid SixWideKeys[] = {
    {.columns = 1, .rows = 6, .left = 500, .top = 400, .width = 950, .height = 450, .pitchX = 0, .pitchY = 650}};
inline constexpr CapGrid SixteenKeys[] = {
    {.columns = 4, .rows = 4, .left = 250, .top = 400, .width = 600, .height = 400, .pitchX = 1000, .pitchY = 700}};
inline constexpr CapGrid ThirtyTwoKeys[] = {
    {.columns = 4, .rows = 8, .left = 250, .top = 400, .width = 500, .height = 300, .pitchX = 650, .pitchY = 450}};
inline constexpr CapGrid HandheldKeys[] = {
    {.columns = 2, .rows = 5, .left = 250, .top = 700, .width = 500, .height = 400, .pitchX = 600, .pitchY = 550}};

// The combining keypad's ten positions, two a row: each position's long cap, its left
// and right small caps, then the two text areas above them. A position's cap pictures
// stand around its long cap (MirletDrawing.cpp).
inline constexpr CapGrid CombiningKeys[] = {
    {.columns = 2, .rows = 5, .left = 295, .top = 685, .width = 435, .height = 556, .pitchX = 750, .pitchY = 900},
    {.columns = 2, .rows = 5, .left = 295, .top = 778, .width = 200, .height = 370, .pitchX = 750, .pitchY = 900},
    {.columns = 2, .rows = 5, .left = 530, .top = 778, .width = 200, .height = 370, .pitchX = 750, .pitchY = 900},
    {.columns = 2, .rows = 1, .left = 165, .top = 150, .width = 695, .height = 250, .pitchX = 750, .pitchY = 0}};

struct PictureGrids
{
    int id;
    std::span<const CapGrid> grids;
};

inline constexpr PictureGrids AllPictureGrids[] = {
    {Bexol1, TwelveKeys},      {Bexol2, SixKeys},          {Bexol3, LongAndSmallKeys},
    {Bexol12, SixWideKeys},    {Oppal1, SixteenKeys},      {Orbix, ThirtyTwoKeys},
    {OrbixPrint, ThirtyTwoKeys}, {Zolvar1, HandheldKeys}, {Zolvar1White, HandheldKeys},
    {Mirlet, CombiningKeys},
};

// The cap grids of the picture `id`, in order; none for an id that is not a keypad's.
constexpr std::span<const CapGrid> CapGrids(int id)
{
    for (const PictureGrids &picture : AllPictureGrids) {
        if (picture.id == id)
            return picture.grids;
    }
    return {};
}

} // namespace KeypadBitmaps
