#pragma once

#include "platform/painting/RgbColor.h"

#include <array>

class CPanelVirevevo;
struct SAreaRecord;

// The count of short and long button caps per cap colour that the order's cap colour
// report shows and the coloured-cap keypad prints.
struct SCapColorReport
{
    struct Row
    {
        const char *label;
        RgbColor color;
        int shortCaps = 0;
        int longCaps = 0;
    };
    static constexpr int RowCount = 9;

    std::array<Row, RowCount> rows{{
        {"Ivory:", {253, 224, 123}},
        {"Black:", {0, 0, 0}},
        {"Red:", {155, 9, 9}},
        {"Yellow:", {253, 205, 38}},
        {"Blue:", {20, 99, 177}},
        {"Green:", {0, 98, 0}},
        {"Light Gray:", {177, 170, 152}},
        {"Blue Gray:", {128, 132, 179}},
        {"Dark Gray:", {43, 36, 23}},
    }};
};

// A cap that spans two positions: its cap rectangle more than 350 units high or wide.
bool IsLongCap(const SAreaRecord &area);

// Counts the visible button caps 1..N of the panel by colour, from zero each time;
// caps of a colour outside the report are not counted.
SCapColorReport FillCapColorReport(const CPanelVirevevo &panel);
