/*
 * Checks the colour tables behind the picker: AppendPalette fills a ColourTable for a palette type
 * and returns its column count and custom box, and AppendSpecialRows then adds the pseudo-colour
 * rows at that width. A parameterised test compares sizes, shapes and end entries by type; plain
 * tests look at names, sort order, row order, the display type mapping and Quantise256. The tests
 * build fresh tables, so none depends on another.
 */
#include "ColourTable.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// One expected palette. With a count of 0 the first and last names are not compared, but columns
// and box still are.
struct PaletteCase
{
    int type;
    std::size_t count;
    int columns;
    CustomBox box;
    const char *first;
    const char *last;

    friend void PrintTo(const PaletteCase &c, std::ostream *os) { *os << "palette type " << c.type; }
};

class PaletteTypes : public ::testing::TestWithParam<PaletteCase>
{
};

TEST_P(PaletteTypes, HaveTheirEntriesColumnsAndBox)
{
    const PaletteCase &c = GetParam();
    ColourTable table;
    const PaletteShape shape = AppendPalette(table, c.type);
    // Stops the test on a wrong size, so front() and back() below are not called on an empty
    // table.
    ASSERT_EQ(table.size(), c.count);
    EXPECT_EQ(shape.columns, c.columns);
    EXPECT_EQ(shape.customBox, c.box);
    if (c.count > 0) {
        EXPECT_EQ(table.front().szName, QString::fromLatin1(c.first));
        EXPECT_EQ(table.back().szName, QString::fromLatin1(c.last));
    }
}

// Types 3, 5 and 10 share one expectation: 48 entries in 8 columns, thus 6 rows. Types 0, 8, 9, 15
// and -3 add no entries but still report 8 columns, a width that special rows can use.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, PaletteTypes,
    ::testing::Values(
        PaletteCase{1, 8, 4, CustomBox::None, "Black (0,0,0)", "White (255,255,255)"},
        PaletteCase{2, 4, 4, CustomBox::None, "Black (0,0,0)", "White (255,255,255)"},
        PaletteCase{3, 48, 8, CustomBox::ColourDialog, "(255,128,128)", "White (255,255,255)"},
        PaletteCase{5, 48, 8, CustomBox::ColourDialog, "(255,128,128)", "White (255,255,255)"},
        PaletteCase{10, 48, 8, CustomBox::ColourDialog, "(255,128,128)", "White (255,255,255)"},
        PaletteCase{4, 32, 8, CustomBox::GreyDialog, "Black (0,0,0)", "White (255,255,255)"},
        PaletteCase{6, 64, 8, CustomBox::None, "Black (0,0,0)", "White (255,255,255)"},
        PaletteCase{7, 64, 8, CustomBox::Colours256Dialog, "Black (0,0,0)", "White (255,255,255)"},
        PaletteCase{11, 12, 4, CustomBox::None, "Red (155,9,9)", ""},
        PaletteCase{12, 64, 8, CustomBox::Colours256Dialog, "(255,153,153)", "(0,80,144)"},
        PaletteCase{13, 2, 2, CustomBox::None, "Dark Green (0,64,0)", "Light Green (0, 255, 0)"},
        PaletteCase{14, 2, 2, CustomBox::None, "Black (0,0,0)", "White (255,255,255)"},
        PaletteCase{0, 0, 8, CustomBox::None, "", ""},
        PaletteCase{8, 0, 8, CustomBox::None, "", ""},
        PaletteCase{9, 0, 8, CustomBox::None, "", ""},
        PaletteCase{15, 0, 8, CustomBox::None, "", ""},
        PaletteCase{-3, 0, 8, CustomBox::None, "", ""}),
    [](const ::testing::TestParamInfo<PaletteCase> &type) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the sign
        // becomes a word: -3 gives Minus3 and 3 gives Type3, which also keeps the names unique.
        return (type.param.type < 0 ? "Minus" : "Type") + std::to_string(std::abs(type.param.type));
    });

// Every cell but the blank fillers of the engraving palette names its own colour, so the
// tool tip never shows another colour than the cell's.
TEST(Palette, EveryNameShowsItsOwnColour)
{
    // Reads the three numbers at the end of a name. Spaces may follow the commas, as in "Light
    // Green (0, 255, 0)", and the closing parenthesis may be missing.
    static const QRegularExpression triple(QStringLiteral("\\((\\d+),\\s*(\\d+),\\s*(\\d+)\\)?$"));
    for (int type = 1; type <= 14; ++type) {
        ColourTable table;
        AppendPalette(table, type);
        for (const ColourTableEntry &entry : table) {
            // An empty name is accepted for type 11 alone; in another palette it fails the match
            // below.
            if (type == 11 && entry.szName.isEmpty()) {
                EXPECT_EQ(entry.crColour, RGB(192, 192, 192));
                continue;
            }
            const auto m = triple.match(entry.szName);
            ASSERT_TRUE(m.hasMatch()) << type << ": " << entry.szName.toStdString();
            EXPECT_EQ(entry.crColour, RGB(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()))
                << type << ": " << entry.szName.toStdString();
        }
    }
}

TEST(Palette, EntriesWithoutAStoredNameAreNamedForTheirColour)
{
    ColourTable engraving;
    AppendPalette(engraving, 11);
    EXPECT_EQ(engraving[2].szName, QStringLiteral("Yellow (253,205,38)"));
    ColourTable web;
    AppendPalette(web, 12);
    for (int index : {16, 27, 36, 39, 53, 54})
        EXPECT_FALSE(web[static_cast<std::size_t>(index)].szName.isEmpty()) << index;
    EXPECT_EQ(web[16].crColour, RGB(153, 52, 51));
    EXPECT_EQ(web[54].crColour, RGB(51, 0, 51));
}

TEST(Palette, GeneratedCubeRunsFromDarkToLight)
{
    ColourTable table;
    AppendPalette(table, 6);
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LE(Luminance(table[i - 1].crColour), Luminance(table[i].crColour)) << i;
    EXPECT_EQ(Luminance(table.front().crColour), 0);
    EXPECT_EQ(Luminance(table.back().crColour), 255);
    // Equal luminance keeps the order of generation: red changes fastest.
    const auto at = [&](COLORREF c) {
        return std::find_if(table.begin(), table.end(), [c](const auto &e) { return e.crColour == c; });
    };
    EXPECT_LT(at(RGB(0, 0, 128)), at(RGB(0, 0, 192)));
    EXPECT_EQ(at(RGB(128, 128, 128))->szName, QStringLiteral("Dark Gray (128,128,128)"));
}

TEST(Palette, SpecialRowsFollowInTheirFixedOrder)
{
    ColourTable table;
    const PaletteShape shape = AppendPalette(table, 3);
    AppendSpecialRows(table, 0x7E, shape.columns, 200);
    // 0x7E has six bits set, 0x02 to 0x40, and each adds one full row of 8 cells behind the 48
    // colours, 96 entries in total.
    ASSERT_EQ(table.size(), 48u + 6 * 8);
    const std::vector<std::pair<COLORREF, QString>> rows{
        {PseudoColour::Translucent, QStringLiteral("TRANSLUCENT(200)...")},
        {PseudoColour::Transparent, QStringLiteral("Transparent")},
        {PseudoColour::Xor, QStringLiteral("XOR")},
        {PseudoColour::Video, QStringLiteral("Video")},
        {PseudoColour::Rgb, QStringLiteral("RGB")},
        {PseudoColour::Opaque, QStringLiteral("Opaque")}};
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < 8; ++column) {
            const ColourTableEntry &entry = table[48 + row * 8 + column];
            EXPECT_EQ(entry.crColour, rows[row].first) << row;
            EXPECT_EQ(entry.szName, rows[row].second) << row;
        }
}

TEST(Palette, SpecialRowsAloneFillRowsOfTheirPalette)
{
    for (int type : {0, 8, 9, 15}) {
        ColourTable table;
        // AppendPalette runs while the arguments are evaluated, so its entries come before the
        // special rows. Two of the three bits give rows, 2 x 8 = 16 entries; 0x100 adds none.
        AppendSpecialRows(table, 0x02 | 0x40 | 0x100, AppendPalette(table, type).columns, 255);
        ASSERT_EQ(table.size(), 16u) << type;
        EXPECT_EQ(table.front().szName, QStringLiteral("Transparent"));
        EXPECT_EQ(table.back().szName, QStringLiteral("Opaque"));
    }
    ColourTable narrow;
    // Type 11 has 4 columns, so its one special row is 4 cells wide and the table grows from 12 to
    // 16.
    AppendSpecialRows(narrow, 0x04, AppendPalette(narrow, 11).columns, 255);
    EXPECT_EQ(narrow.size(), 12u + 4);
}

TEST(Palette, DisplayTypesMapToPalettes)
{
    // Display types may share a palette, as 3, 5, 6 and 9 do with palette 3. Values without a
    // mapping, here -3, 0 and 99, come back unchanged.
    const std::vector<std::pair<int, int>> cases{
        {1, 1}, {2, 2}, {3, 3}, {5, 3}, {6, 3}, {9, 3}, {4, 4}, {7, 6}, {8, 7},
        {10, 10}, {13, 13}, {14, 14}, {-3, -3}, {0, 0}, {99, 99}};
    for (const auto &[display, palette] : cases)
        EXPECT_EQ(PaletteForDisplayType(display), palette) << display;
}

TEST(Palette, QuantisingSnapsToTheLevelsAtTheirMidpoints)
{
    EXPECT_EQ(Quantise256(RGB(100, 200, 30)), RGB(96, 192, 0));
    // The pairs sit on both sides of the midpoints. 32 lies halfway between 0 and 64 and goes
    // down, 33 goes up; between 224 and 255 the midpoint is 239.5, so 239 gives 224 and 240 gives
    // 255.
    const std::vector<std::pair<int, int>> redGreen{
        {32, 0}, {33, 64}, {80, 64}, {81, 96}, {112, 96}, {144, 128}, {176, 160},
        {208, 192}, {239, 224}, {240, 255}, {255, 255}};
    for (const auto &[in, out] : redGreen) {
        EXPECT_EQ(GetRValue(Quantise256(RGB(in, 0, 0))), out) << in;
        EXPECT_EQ(GetGValue(Quantise256(RGB(0, in, 0))), out) << in;
    }
    // Blue has wider steps than red and green: 0, 128, 192 and 255, with the switches after 64,
    // 160 and 223.
    const std::vector<std::pair<int, int>> blue{{64, 0}, {65, 128}, {160, 128}, {161, 192}, {223, 192}, {224, 255}};
    for (const auto &[in, out] : blue)
        EXPECT_EQ(GetBValue(Quantise256(RGB(0, 0, in))), out) << in;
}

} // namespace
