/*
 * Builds the colour tables for the popup. A display type is mapped to a palette type,
 * AppendPalette adds that palette and returns its column count and custom box, and
 * AppendSpecialRows puts the pseudo colours after it. Both add to the caller's table without
 * clearing it, so the order of the calls is the order on screen. A special row starts at the left
 * edge only if the entries before it fill whole rows.
 */
#include "ColourTable.h"

#include <QRegularExpression>

#include <array>
#include <initializer_list>

namespace {

// A named entry takes its colour from the "(r,g,b)" at the end of its name; the stored
// names of a few entries lack the closing parenthesis.
ColourTableEntry named(const char *name)
{
    const QString text = QString::fromLatin1(name);
    // Blanks after the commas are allowed and the match is tied to the end, so "Blue-Gray (128,
    // 132, 179" yields 128, 132 and 179. The name itself is stored unchanged.
    static const QRegularExpression triple(QStringLiteral("\\((\\d+),\\s*(\\d+),\\s*(\\d+)\\)?$"));
    const QRegularExpressionMatch m = triple.match(text);
    // Checked in debug builds only; elsewhere a name without a triple would give empty captures,
    // which convert to 0 and so to black.
    Q_ASSERT(m.hasMatch());
    return {RGB(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()), text};
}

void appendNamed(ColourTable &table, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        table.push_back(named(name));
}

void appendStandard48(ColourTable &table)
{
    appendNamed(table, {
        "(255,128,128)", "(255,255,128)", "(128,255,128)", "(0,255,128)", "(128,255,255)",
        "(0,128,255)", "(255,128,192)", "(255,128,255)", "Red (255,0,0)", "Yellow (255,255,0)",
        "(128,255,0)", "(0,255,64)", "(0,255,255)", "(0,128,192)", "(128,128,192)", "(255,0,255)",
        "(128,64,64)", "(255,128,64)", "Green (0,255,0)", "(0,128,128)", "(0,64,128)",
        "(128,128,255)", "(128,0,64)", "(255,0,128)", "(128,0,0)", "(255,128,0)", "(0,128,0)",
        "(0,128,64)", "Blue (0,0,255)", "(0,0,160)", "(128,0,128)", "(128,0,255)", "(64,0,0)",
        "(128,64,0)", "(0,64,0)", "(0,64,64)", "(0,0,128)", "(0,0,64)", "(64,0,64)", "(64,0,128)",
        "Black (0,0,0)", "(128,128,0)", "(128,128,64)", "Dark Gray (128,128,128)", "(64,128,128)",
        "Light Gray (192,192,192)", "(64,0,64)", "White (255,255,255)",
    });
}

void appendGreys(ColourTable &table)
{
    table.push_back(named("Black (0,0,0)"));
    // The loop adds 30 greys, which with black and white make 32 entries, four full rows of 8. One
    // arg() call fills all three %1 places.
    for (int g = 8; g <= 240; g += 8)
        table.push_back({RGB(g, g, g), QStringLiteral("Gray (%1,%1,%1)").arg(g)});
    table.push_back(named("White (255,255,255)"));
}

QString colourWord(COLORREF c)
{
    static const std::array<std::pair<COLORREF, const char *>, 8> words{{
        {RGB(255, 255, 255), "White "}, {RGB(255, 255, 0), "Yellow "}, {RGB(255, 0, 0), "Red "},
        {RGB(0, 255, 0), "Green "}, {RGB(0, 0, 255), "Blue "}, {RGB(0, 0, 0), "Black "},
        {RGB(128, 128, 128), "Dark Gray "}, {RGB(192, 192, 192), "Light Gray "},
    }};
    for (const auto &[colour, word] : words)
        if (colour == c)
            return QString::fromLatin1(word);
    // Other colours get no word, so their name is the bare triple. The words above end in a blank
    // because the triple follows directly.
    return {};
}

// The 64 colours of a 4-level cube, red changing fastest, from dark to light.
void appendCube64(ColourTable &table)
{
    static constexpr std::array levels{0, 128, 192, 255};
    // Ordered in a table of its own and appended afterwards, so entries already in the caller's
    // table keep their places.
    ColourTable cube;
    for (int blue : levels)
        for (int green : levels)
            for (int red : levels) {
                const COLORREF c = RGB(red, green, blue);
                const QString name = colourWord(c) + QStringLiteral("(%1,%2,%3)").arg(red).arg(green).arg(blue);
                InsertByLuminance(cube, ColourTableEntry{c, name}, [](const ColourTableEntry &e) { return e.crColour; });
            }
    table.insert(table.end(), cube.begin(), cube.end());
}

void appendEngraving(ColourTable &table)
{
    // Nine named colours and three fillers make three rows of 4. The fillers have empty names, for
    // which the popup shows no tooltip.
    appendNamed(table, {"Red (155,9,9)", "Green (0,98,0)", "Yellow (253,205,38)",
                        "Blue-Gray (128, 132, 179", "Light-Gray (177, 170, 152",
                        "Dark-Gray (43, 36, 23", "Blue (20, 99, 177)", "Ivory (253, 224, 123)",
                        "Black (0,0,0)"});
    // Blank fillers that complete the third row; the program ignores a choice of them.
    for (int i = 0; i < 3; ++i)
        table.push_back({RGB(192, 192, 192), QString()});
}

void appendWeb64(ColourTable &table)
{
    appendNamed(table, {
        "(255,153,153)", "(255,255,153)", "(153,255,153)", "(0,255,153)", "(153,255,255)",
        "(0,153,255)", "(255,153,204)", "(255,153,255)", "Red (255,0,0)", "Yellow (255,255,0)",
        "(153,255,0)", "(0,255,51)", "(0,255,255)", "(0,102,208)", "(102,102,208)", "(255,0,255)",
        "(153,52,51)", "(255,153,51)", "Green (0,255,0)", "(0,153,153)", "(0,51,153)",
        "(153,153,255)", "(153,0,51)", "(255,0,153)", "(153,0,0)", "(255,153,0)", "(0,153,0)",
        "(0,153,51)", "Blue (0,0,255)", "(0,0,153)", "(153,0,153)", "(153,0,255)", "(51,0,0)",
        "(153,51,0)", "(0,51,0)", "(0,51,51)", "(0,0,128)", "(0,0,51)", "(51,0,51)", "(51,0,128)",
        "(102,0,0)", "(153,0,102)", "(204,51,0)", "(204,51,51)", "(204,0,153)", "(204,0,204)",
        "(204,102,255)", "(102,204,153)", "Black (0,0,0)", "(153,153,0)", "(153,153,51)",
        "Dark Gray (153,153,153)", "(51,153,153)", "(192,192,192)", "(51,0,51)",
        "White (255,255,255)", "(192,208,240)", "(32,64,192)", "(16,16,112)", "(160,128,160)",
        "(96,96,96)", "(192,192,192)", "(16,16,16)", "(0,80,144)",
    });
}

} // namespace

const std::vector<SpecialRow> &SpecialRows()
{
    // The sequence here, not the value of the flags, sets the order of the rows on screen. The
    // flags are separate bits, so one mask can ask for several rows.
    static const std::vector<SpecialRow> rows{
        {0x10, PseudoColour::Translucent, "TRANSLUCENT(%i)...", "TRANSLUCENT(%i)..."},
        {0x02, PseudoColour::Transparent, "Transparent", "TRANSPARENT"},
        {0x20, PseudoColour::Xor, "XOR", "XOR"},
        {0x04, PseudoColour::Video, "Video", "VIDEO"},
        {0x08, PseudoColour::Rgb, "RGB", "RGB"},
        {0x40, PseudoColour::Opaque, "Opaque", "OPAQUE"},
    };
    return rows;
}

const SpecialRow *SpecialRowOf(COLORREF pseudoColour)
{
    for (const SpecialRow &row : SpecialRows())
        if (row.pseudoColour == pseudoColour)
            return &row;
    return nullptr;
}

QString TranslucentText(int alpha)
{
    return QStringLiteral("TRANSLUCENT(%1)...").arg(alpha);
}

int PaletteForDisplayType(int displayType)
{
    // Several display types share a palette: 5 and 9 both give 3. The result is meant for
    // AppendPalette, whose own case numbers differ in meaning, so 7 becomes 6 and 8 becomes 7.
    switch (displayType) {
    case 3: case 5: case 6: case 9:
        return 3;
    case 7:
        return 6;
    case 8:
        return 7;
    default:
        // 1, 2, 4, 10, 13 and 14 name their own palettes; anything else selects none.
        return displayType;
    }
}

PaletteShape AppendPalette(ColourTable &table, int paletteType)
{
    switch (paletteType) {
    case 1:
        appendNamed(table, {"Black (0,0,0)", "Blue (0,0,255)", "Green (0,255,0)",
                            "Green-Blue (0,255,255)", "Red (255,0,0)", "Red-Blue (255,0,255)",
                            "Yellow (255,255,0)", "White (255,255,255)"});
        return {4, CustomBox::None};
    case 2:
        appendNamed(table, {"Black (0,0,0)", "Dark Gray (128,128,128)", "Light Gray (192,192,192)",
                            "White (255,255,255)"});
        return {4, CustomBox::None};
    case 3: case 5: case 10:
        appendStandard48(table);
        return {8, CustomBox::ColourDialog};
    case 4:
        appendGreys(table);
        return {8, CustomBox::GreyDialog};
    // Types 6 and 7 hold the same 64 colours and differ only in the custom box.
    case 6:
        appendCube64(table);
        return {8, CustomBox::None};
    case 7:
        appendCube64(table);
        return {8, CustomBox::Colours256Dialog};
    case 11:
        appendEngraving(table);
        return {4, CustomBox::None};
    case 12:
        appendWeb64(table);
        return {8, CustomBox::Colours256Dialog};
    case 13:
        appendNamed(table, {"Dark Green (0,64,0)", "Light Green (0, 255, 0)"});
        return {2, CustomBox::None};
    case 14:
        appendNamed(table, {"Black (0,0,0)", "White (255,255,255)"});
        return {2, CustomBox::None};
    // An unknown type adds no colours but still returns 8 columns, so special rows can be laid out
    // alone.
    default:
        return {8, CustomBox::None};
    }
}

void AppendSpecialRows(ColourTable &table, unsigned flags, int columns, int alpha)
{
    const int cells = std::min(columns, 8);
    for (const SpecialRow &row : SpecialRows()) {
        if (!(flags & row.flag))
            continue;
        const QString label = row.pseudoColour == PseudoColour::Translucent ? TranslucentText(alpha)
                                                                           : QString::fromLatin1(row.label);
        // One copy for each column makes the entry fill a row: a 4-column palette gets 4 equal
        // entries, which the popup draws and selects as one.
        table.insert(table.end(), cells, ColourTableEntry{row.pseudoColour, label});
    }
}

int Luminance(COLORREF c)
{
    // The weights add up to 255, so the result stays within 0 to 255 and a grey keeps its own
    // level: 128 gives 128. Pure blue gives 32, red 64 and green 159, the order in which the cube
    // sorts them.
    return (64 * GetRValue(c) + 159 * GetGValue(c) + 32 * GetBValue(c)) / 255;
}

COLORREF Quantise256(COLORREF c)
{
    // The first level whose midpoint with the next is not below the component.
    auto snap = [](int component, std::initializer_list<int> levels) {
        // A component of 80 stays at 64, since 64 + 16 is not below it, while 81 moves on to 96.
        // The loop stops at the last level, so level[1] is never read past the end and values from
        // 240 up become 255 in the red and green lists.
        const int *level = levels.begin();
        for (; level + 1 != levels.end(); ++level)
            if (component <= *level + (level[1] - *level) / 2)
                break;
        return *level;
    };
    // Eight levels each for red and green and four for blue give 8 * 8 * 4 = 256 possible colours.
    return RGB(snap(GetRValue(c), {0, 64, 96, 128, 160, 192, 224, 255}),
               snap(GetGValue(c), {0, 64, 96, 128, 160, 192, 224, 255}),
               snap(GetBValue(c), {0, 128, 192, 255}));
}

ColourTable &ProcessPalette()
{
    // Created empty on the first call and shared by every caller through the reference. It must
    // not be refilled while a popup built on it is open, because the popup keeps the cell count it
    // started with.
    static ColourTable palette;
    return palette;
}
