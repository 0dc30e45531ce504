#pragma once

#include <span>

// The caps of the module family's pictures, in layout units (1/1000 inch, x from the
// panel's left edge, y down from its top edge): a grid of `columns` by `rows` equal caps,
// numbered along the rows from `firstNumber`. The sample device database's button rows
// of these models stand on the same grids (data/device/modules.sql).
struct ModuleCapGrid
{
    int firstNumber;
    int columns;
    int rows;
    int left;
    int top;
    int width;
    int height;
    int pitchX;
    int pitchY;
};

namespace ModuleCapGrids {

inline constexpr ModuleCapGrid Tobrin2[] = {{1, 2, 8, 250, 800, 600, 350, 700, 600}};
inline constexpr ModuleCapGrid Tobrin1[] = {{1, 3, 3, 200, 1200, 400, 400, 500, 800}};
inline constexpr ModuleCapGrid Lorvex5[] = {{1, 4, 2, 250, 800, 550, 450, 650, 700}};
// The touch panel's four zones.
inline constexpr ModuleCapGrid Lorvex12[] = {{1, 2, 2, 250, 500, 1000, 1200, 1200, 1400}};
// The two-page panel: the caps of both pages stand on one grid (1..36 and 37..72), its
// text areas (73..83) a title and a column at the right.
inline constexpr ModuleCapGrid Pellan1Caps[] = {{1, 3, 12, 150, 900, 450, 200, 550, 250}};
inline constexpr ModuleCapGrid Pellan1Texts[] = {{73, 1, 1, 150, 300, 1550, 350, 0, 0},
                                                 {74, 1, 10, 1780, 900, 470, 200, 0, 300}};

} // namespace ModuleCapGrids
