// Writes the sample device database's keypad cap grids as SQL: the temporary table
// "KeypadCaps" that data/device/keypads.sql turns into button rows. The geometry comes
// from the grids the program draws the keypad pictures from, so that every cap of the
// database lies on a cap of its picture.
#include "virevevo/models/keypads/KeypadCapGrids.h"

#include <cstdio>

namespace {

// One grid of a picture as one button group of the sample: its first button id (kept
// below 451 for caps), the number of its first button and the step from one button's
// id and number to the next's.
struct SampleGroup
{
    int groupId;
    int firstId;
    int firstNumber;
    int picture;
    int grid;
    int step = 1;
};

using namespace KeypadBitmaps;

constexpr SampleGroup Groups[] = {
    {.groupId = 107, .firstId = 1, .firstNumber = 1, .picture = Bexol1, .grid = 0},
    {.groupId = 108, .firstId = 13, .firstNumber = 1, .picture = Bexol2, .grid = 0},
    {.groupId = 109, .firstId = 21, .firstNumber = 1, .picture = Bexol3, .grid = 0},
    {.groupId = 109, .firstId = 25, .firstNumber = 5, .picture = Bexol3, .grid = 1},
    {.groupId = 110, .firstId = 31, .firstNumber = 1, .picture = Bexol1, .grid = 0},
    {.groupId = 111, .firstId = 51, .firstNumber = 1, .picture = Bexol1, .grid = 0},
    {.groupId = 132, .firstId = 71, .firstNumber = 1, .picture = Bexol12, .grid = 0},
    {.groupId = 159, .firstId = 81, .firstNumber = 1, .picture = Oppal1, .grid = 0},
    {.groupId = 104, .firstId = 311, .firstNumber = 1, .picture = Orbix, .grid = 0},
    {.groupId = 130, .firstId = 351, .firstNumber = 1, .picture = Zolvar1, .grid = 0},
    // The combining keypad numbers its positions in threes: long cap, left and right
    // small cap; its text areas are of the second kind.
    {.groupId = 520, .firstId = 1, .firstNumber = 1, .picture = Mirlet, .grid = 0, .step = 3},
    {.groupId = 520, .firstId = 2, .firstNumber = 2, .picture = Mirlet, .grid = 1, .step = 3},
    {.groupId = 520, .firstId = 3, .firstNumber = 3, .picture = Mirlet, .grid = 2, .step = 3},
    {.groupId = 520, .firstId = 451, .firstNumber = 31, .picture = Mirlet, .grid = 3},
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.sql\n", argv[0]);
        return 2;
    }
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "-- Written by dovizero-keypadcaps from the keypad pictures' cap grids.\n"
                      "CREATE TEMP TABLE \"KeypadCaps\" (\"GroupId\" INTEGER, \"FirstId\" INTEGER,\n"
                      "  \"Count\" INTEGER, \"Columns\" INTEGER, \"Left\" INTEGER, \"Top\" INTEGER,\n"
                      "  \"Width\" INTEGER, \"Height\" INTEGER, \"PitchX\" INTEGER, \"PitchY\" INTEGER, \"FirstNumber\" INTEGER,\n"
                      "  \"Step\" INTEGER);\n"
                      "INSERT INTO \"KeypadCaps\" VALUES\n");
    const char *separator = "";
    for (const SampleGroup &group : Groups) {
        const auto grids = CapGrids(group.picture);
        if (group.grid >= int(grids.size())) {
            std::fprintf(stderr, "picture %d has no grid %d\n", group.picture, group.grid);
            std::fclose(out);
            return 1;
        }
        const CapGrid &g = grids[std::size_t(group.grid)];
        std::fprintf(out, "%s  (%d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d)", separator, group.groupId,
                     group.firstId, g.columns * g.rows, g.columns, g.left, g.top, g.width, g.height, g.pitchX, g.pitchY,
                     group.firstNumber, group.step);
        separator = ",\n";
    }
    std::fprintf(out, ";\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
