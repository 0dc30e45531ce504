#pragma once

#include "virevevo/panel/PanelClass.h"

#include <QString>

#include <cstdint>
#include <span>
#include <string_view>

struct SPanelInfo;

// What the program knows of each model, in one place: the class ids and their model
// tests, the class and the model tests of each model name. A model test holds for a model when its
// name's row or its class id's row carries the test's flag; the rule of the program that
// branches on a model asks a test (ModelTests.h), never a name or an id.
namespace ModelTable {

enum Flag : std::uint64_t {
    None = 0,
    // The keypads of long caps that merge two neighbouring buttons, in rows of three.
    RowsOfThree = std::uint64_t(1) << 0,
    // The module strips: texts kept as typed and aligned by tab order, printed, listed as one.
    ModuleStrip = std::uint64_t(1) << 1,
    RealSize = std::uint64_t(1) << 2,
    Printable = std::uint64_t(1) << 3,
    LightingWallBox = std::uint64_t(1) << 4,
    OrderedWhole = std::uint64_t(1) << 5,
    ColouredCapKeypad = std::uint64_t(1) << 6,
    SingleRowConfigurable = std::uint64_t(1) << 7,
    ProgrammingFace = std::uint64_t(1) << 8,
    TwoColumnKeypad = std::uint64_t(1) << 9,
    Handheld = std::uint64_t(1) << 10,
    // The rows-of-three keypad whose caps take their texts like any other panel's: Enter
    // Text also on a button or on several picked caps.
    EntersTextOnAnyPick = std::uint64_t(1) << 11,
    // The keys carry fixed legends: the dealer types on none of them.
    NotEngravable = std::uint64_t(1) << 12,
    NoGroupLabels = std::uint64_t(1) << 13,
    FontsTooHigh = std::uint64_t(1) << 14,
    FontsTooLow = std::uint64_t(1) << 15,
    SwapsProgrammableFiveSix = std::uint64_t(1) << 16,
    ProgrammableAreasAreButtons = std::uint64_t(1) << 17,
    FinishKeepsButtons = std::uint64_t(1) << 18,
    // Sends its texts to the laser engraver as rasters (LaserRasters.h), on the finishes its
    // class engraves them on.
    LaserRasters = std::uint64_t(1) << 19,
    SideBySideDialog = std::uint64_t(1) << 21,
    HorizontalAlignment = std::uint64_t(1) << 22,
    ModeButton = std::uint64_t(1) << 23,
    PrintsNearLeftEdge = std::uint64_t(1) << 24,
    StaysPortrait = std::uint64_t(1) << 25,
    HiddenInModelList = std::uint64_t(1) << 26,
    CombinableButtons = std::uint64_t(1) << 27,
    ExcludesInProgrammingMode = std::uint64_t(1) << 28,
    CapitalTitles = std::uint64_t(1) << 29,
    PicturePanel = std::uint64_t(1) << 30,
    GroupTitlesFromButtons = std::uint64_t(1) << 31,
    FixedWithoutTransport = std::uint64_t(1) << 33,
    FixedWithoutTransportOutline = std::uint64_t(1) << 34,
    SecondBankFrom91 = std::uint64_t(1) << 35,
    ModelIdNamesTwoHalves = std::uint64_t(1) << 36,
    SmallestKippel = std::uint64_t(1) << 37,
    TitlesInRunsOfEight = std::uint64_t(1) << 38,
    ModeCues = std::uint64_t(1) << 39,
    // Buttons are gathered under group titles the dealer types.
    GroupTitles = std::uint64_t(1) << 40,
    // A new layout starts from the model's layout template beside the program.
    StartsFromTemplate = std::uint64_t(1) << 41,
    // No exclusion mark is drawn while the laser engraver's vectors are shown.
    NoExcludedMarkInVectors = std::uint64_t(1) << 42,
    // The areas out of the layout may hold texts the dealer wrote, which come back when the
    // area is shown again (another page's or mode's caps): a save keeps them, not blanks them.
    TextsOutOfLayout = std::uint64_t(1) << 43,
    // A panel id's flags: its areas are engraved also outside the tab order; in device
    // databases without a print-text colour, its printed text takes the bezel's colour on a
    // paper-cut finish, the bezel's on any, or the text's (every other panel id prints black).
    EngravesUntabbedAreas = std::uint64_t(1) << 44,
    PrintsBezelColourOnPaperCut = std::uint64_t(1) << 45,
    PrintsBezelColour = std::uint64_t(1) << 46,
    PrintsTextColour = std::uint64_t(1) << 47,
};

// A class id the program knows. Which class serves it the families say, each class's
// traits row naming its id, and the factory answers (PanelFactory::ClassNameForId).
struct ClassRow
{
    PanelClass panelClass;
    std::uint64_t flags;
};

struct ModelRow
{
    std::u16string_view name;
    PanelClass panelClass;
    std::uint64_t flags;
};

std::span<const ClassRow> Classes();
std::span<const ModelRow> Models();

// Null when the table has no such class id or model name (compared exactly, with case).
const ClassRow *FindClass(int classId);
const ClassRow *FindClass(PanelClass panelClass);
const ModelRow *FindModel(const QString &name);

// The name's row carries the flag.
bool NameHas(const QString &name, Flag flag);
// The model's name or its class id carries the flag.
bool Holds(const SPanelInfo &info, Flag flag);
// The model's own row carries the flag: its name's row and the row of the class that name
// is made as; a name the table does not know answers by its class id.
bool ModelHolds(const SPanelInfo &info, Flag flag);
// The device database's panel id (`PanelTypeId`) carries the flag.
bool PanelTypeHas(int panelTypeId, Flag flag);

} // namespace ModelTable
