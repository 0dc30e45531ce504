#pragma once

#include "platform/painting/ColorRef.h"

#include <QString>

#include <vector>

// One cell of the palette popup: its colour and its tool tip (for a special cell, the
// label of its row).
struct ColourTableEntry
{
    COLORREF crColour = 0;
    QString szName;

    friend bool operator==(const ColourTableEntry &, const ColourTableEntry &) = default;
};

using ColourTable = std::vector<ColourTableEntry>;

// Colour values that stand for the special cells. They draw as ordinary colours and are
// recognised by value; 0x50101 to 0x70101 are reserved and never offered.
namespace PseudoColour {
inline constexpr COLORREF Opaque = 0x10101;
inline constexpr COLORREF Transparent = 0x20101;
inline constexpr COLORREF Video = 0x30101;
inline constexpr COLORREF Rgb = 0x40101;
inline constexpr COLORREF Translucent = 0x80101;
inline constexpr COLORREF Xor = 0x90101;

// (1,1,1) to (1,1,7): the values a custom colour may not take.
constexpr bool IsReserved(COLORREF c)
{
    return c >= 0x10101 && c <= 0x70101 && (c & 0xFFFF) == 0x0101;
}

constexpr bool IsPseudo(COLORREF c)
{
    return c >= 0x10101 && c <= 0x90101 && (c & 0xFFFF) == 0x0101;
}
} // namespace PseudoColour

// A special row: the flag bit that asks for it (also the code reported when it is
// chosen, 0 for the translucent row, which reports a colour), its pseudo-colour, its
// tool tip and the text drawn across it.
struct SpecialRow
{
    unsigned flag;
    COLORREF pseudoColour;
    const char *label;
    const char *cellText;
};

// In the order the rows are appended below the palette.
const std::vector<SpecialRow> &SpecialRows();
const SpecialRow *SpecialRowOf(COLORREF pseudoColour);

// The text of the translucent row, which shows the alpha value.
QString TranslucentText(int alpha);

// What the "More..." box opens, if the palette has one.
enum class CustomBox { None, ColourDialog, GreyDialog, Colours256Dialog };

struct PaletteShape
{
    int columns = 8;
    CustomBox customBox = CustomBox::None;
};

// The palette that a display type of the panel-definition library stands for; answers it
// unchanged when it stands for none.
int PaletteForDisplayType(int displayType);

// Appends the entries of a palette type and answers its layout.
PaletteShape AppendPalette(ColourTable &table, int paletteType);

// Appends one full popup row for each special flag set; the translucent row shows `alpha`.
void AppendSpecialRows(ColourTable &table, unsigned flags, int columns, int alpha);

// The weighted brightness 0..255 by which generated palettes run from dark to light.
int Luminance(COLORREF c);

// Inserts before the first colour of strictly greater luminance, so equal ones keep
// their order of insertion.
template <typename T, typename ColourOf>
void InsertByLuminance(std::vector<T> &items, T item, ColourOf colourOf)
{
    const int luminance = Luminance(colourOf(item));
    auto at = items.begin();
    while (at != items.end() && Luminance(colourOf(*at)) <= luminance)
        ++at;
    items.insert(at, std::move(item));
}

// Palette 7 answers colours of its 8 x 8 x 4 levels only.
COLORREF Quantise256(COLORREF c);

// The one palette of the process, rebuilt by every call of the colour picker.
ColourTable &ProcessPalette();
