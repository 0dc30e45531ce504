/*
 * Holds the rules of panels as flags in three tables, by class, by model name and by panel type
 * id, and answers whether a given rule applies. A model's row names its class, and a rule may
 * stand in either row; the lookups differ in which rows they consult. NameHas reads the model's
 * row alone, ModelHolds adds the class that row names, and Holds adds the class the panel's own
 * record gives. Panel type ids are a separate question with their own table. The tables are
 * constant, so pointers and spans into them stay valid as long as the program runs.
 */
#include "virevevo/panel/ModelTable.h"

#include "virevevo/records/PanelInfo.h"

#include <algorithm>
#include <unordered_map>

namespace ModelTable {

namespace {

// What a class's row says holds for its models in ModelHolds, whatever their own rows leave out; a
// model's row can add to it but not take from it. A flag therefore belongs here only when it suits
// every model of the class. Pellan4 has None, for instance, because PELLAN-4 is OrderedWhole while
// PELLAN-2 and PELLAN-3 are not. PaperGroupTitle, VirevevoPlus and CombinableButtons are named by
// no model row, so their rules are reached through a class id.
const ClassRow classRows[] = {
    {PanelClass::Sopel1, Printable | LaserRasters},
    {PanelClass::Sopel, Printable | LaserRasters},
    {PanelClass::Niskel6, Printable | LaserRasters | CapitalTitles | GroupTitles | GroupTitlesFromButtons},
    {PanelClass::Orbix, StaysPortrait},
    {PanelClass::Orbel, SingleRowConfigurable | FinishKeepsButtons},
    {PanelClass::Bexol8, ProgrammingFace | FinishKeepsButtons | ExcludesInProgrammingMode | SecondBankFrom91},
    {PanelClass::Bexol1, SideBySideDialog},
    {PanelClass::Bexol2, None},
    {PanelClass::Bexol3, None},
    {PanelClass::Bexol4, SideBySideDialog},
    {PanelClass::Bexol5, SideBySideDialog},
    {PanelClass::Mirlet, RowsOfThree | EntersTextOnAnyPick},
    {PanelClass::Bexol9, OrderedWhole},
    {PanelClass::Bexol10, TwoColumnKeypad},
    {PanelClass::Niskel7, Printable | LaserRasters | PrintsNearLeftEdge | CapitalTitles | GroupTitles | GroupTitlesFromButtons},
    {PanelClass::Lumova1, Printable | LaserRasters | PrintsNearLeftEdge},
    {PanelClass::Tarnel1, Printable | LaserRasters},
    {PanelClass::Dornix33, OrderedWhole | LaserRasters},
    {PanelClass::Dornix2, OrderedWhole | ModeCues | LaserRasters},
    {PanelClass::Vistrel1, OrderedWhole | ColouredCapKeypad | FinishKeepsButtons | LaserRasters | HorizontalAlignment | TextsOutOfLayout},
    {PanelClass::Kippel5, SideBySideDialog},
    {PanelClass::Kippel1, SmallestKippel},
    {PanelClass::Kippel2, SmallestKippel},
    {PanelClass::Kippel3, None},
    {PanelClass::Kippel4, None},
    {PanelClass::Kippel6, None},
    {PanelClass::Kippel7, None},
    {PanelClass::Quavin3, None},
    {PanelClass::Jarvel, None},
    {PanelClass::Zolvar1, Handheld},
    {PanelClass::Sivern, OrderedWhole},
    {PanelClass::Bexol12, None},
    {PanelClass::Grid4X2, Printable | LaserRasters},
    {PanelClass::Grid5X1, Printable | LaserRasters},
    {PanelClass::Grid7X2, Printable | LaserRasters},
    {PanelClass::Grid8X8, Printable | LaserRasters},
    {PanelClass::Voskar1, RealSize | OrderedWhole | LaserRasters},
    {PanelClass::Lorvex6, RealSize | OrderedWhole | LaserRasters | HorizontalAlignment},
    {PanelClass::Merin1, None},
    {PanelClass::Merin3, RealSize},
    {PanelClass::Merin4, RealSize},
    {PanelClass::Merin5, RealSize},
    {PanelClass::Merin11, OrderedWhole},
    {PanelClass::Merin12, RealSize | OrderedWhole | LaserRasters},
    {PanelClass::Merin13, OrderedWhole},
    {PanelClass::Pellan4, None},
    {PanelClass::Dornix1, LightingWallBox | SwapsProgrammableFiveSix | TextsOutOfLayout},
    {PanelClass::Dornix21, LightingWallBox | TextsOutOfLayout},
    {PanelClass::Dornix22, LightingWallBox | TextsOutOfLayout},
    {PanelClass::Dornix8, None},
    {PanelClass::Dornix25, LightingWallBox},
    {PanelClass::Dornix9, LightingWallBox},
    {PanelClass::Dornix26, LightingWallBox},
    {PanelClass::Lorvex12, None},
    {PanelClass::Lorvex5, None},
    {PanelClass::Tobrin2, None},
    {PanelClass::Tobrin1, None},
    {PanelClass::Radova1, None},
    {PanelClass::Oppal1, None},
    {PanelClass::Radova3, None},
    {PanelClass::Radova4, None},
    {PanelClass::Radova5, None},
    {PanelClass::Radova2, ProgrammableAreasAreButtons},
    {PanelClass::Radova6, None},
    {PanelClass::Radova7, None},
    {PanelClass::Dornix17, LightingWallBox | TextsOutOfLayout},
    {PanelClass::Dornix23, LightingWallBox | TextsOutOfLayout},
    {PanelClass::Dornix24, LightingWallBox | TextsOutOfLayout},
    {PanelClass::Dornix18, LightingWallBox | TextsOutOfLayout},
    {PanelClass::Dornix27, LightingWallBox | TextsOutOfLayout},
    {PanelClass::Dornix28, LightingWallBox | TextsOutOfLayout},
    {PanelClass::PaperGroupTitle, Printable | LaserRasters | CapitalTitles | GroupTitles},
    {PanelClass::VirevevoPlus, PicturePanel},
    {PanelClass::CombinableButtons, FinishKeepsButtons | CombinableButtons},
    {PanelClass::Dornix7, None},
    {PanelClass::Dornix10, None},
    {PanelClass::Pellan1, None},
};

// A model's own flags, which need not repeat its class's. HULVAN-7 has no PrintsNearLeftEdge here
// but its class Niskel7 does, so NameHas denies it and ModelHolds grants it. The other way round,
// DORNIX-8 is a LightingWallBox here while its class row says None. Before moving a flag between
// the two tables, check which lookup asks for it, as the answers of NameHas depend on this table
// alone. Each name should have a single row: of two rows with the same name, FindModel would use
// the first.
const ModelRow modelRows[] = {
    {u"IVREL", PanelClass::Sopel1, Printable | LaserRasters},
    {u"IVREL-2", PanelClass::Sopel1, Printable | LaserRasters},
    {u"DURMEL", PanelClass::Sopel1, Printable | LaserRasters},
    {u"ONDAL", PanelClass::Sopel, Printable | LaserRasters},
    {u"NISKEL-1", PanelClass::Niskel6, Printable},
    {u"NISKEL-2", PanelClass::Niskel6, Printable},
    {u"NISKEL-3", PanelClass::Niskel6, Printable},
    {u"NISKEL-4", PanelClass::Niskel6, Printable},
    {u"NISKEL-5", PanelClass::Niskel6, Printable},
    {u"VELTOR", PanelClass::Niskel6, Printable | NoGroupLabels},
    {u"HULVAN-6", PanelClass::Niskel6, Printable | NoGroupLabels},
    {u"IVREL-1", PanelClass::Niskel6, Printable | NoGroupLabels | LaserRasters},
    {u"IVREL-3", PanelClass::Niskel6, Printable | NoGroupLabels | LaserRasters},
    {u"BEXOL-6", PanelClass::Orbix, Printable | StaysPortrait},
    {u"BEXOL-7", PanelClass::Orbel, SingleRowConfigurable | FinishKeepsButtons},
    {u"BEXOL-8", PanelClass::Bexol8, ProgrammingFace | FinishKeepsButtons | SecondBankFrom91},
    {u"WEMBOR-1", PanelClass::Bexol8, ProgrammingFace | FinishKeepsButtons | SecondBankFrom91},
    {u"BEXOL-1", PanelClass::Bexol1, SideBySideDialog},
    {u"BEXOL-2", PanelClass::Bexol2, None},
    {u"BEXOL-3", PanelClass::Bexol3, ModelIdNamesTwoHalves},
    {u"BEXOL-4", PanelClass::Bexol4, SideBySideDialog | StartsFromTemplate | NoExcludedMarkInVectors},
    {u"BEXOL-5", PanelClass::Bexol5, NotEngravable | SideBySideDialog},
    {u"HULVAN-13", PanelClass::Mirlet, RowsOfThree},
    {u"HULVAN-12", PanelClass::Mirlet, RowsOfThree},
    {u"HULVAN-11", PanelClass::Mirlet, RowsOfThree},
    {u"HULVAN-9", PanelClass::Mirlet, RowsOfThree},
    {u"BEXOL-11", PanelClass::Mirlet, RowsOfThree},
    {u"BEXOL-9", PanelClass::Bexol9, OrderedWhole | FixedWithoutTransportOutline},
    {u"HULVAN-8", PanelClass::Bexol9, OrderedWhole | FixedWithoutTransportOutline},
    {u"BEXOL-10", PanelClass::Bexol10, TwoColumnKeypad | NoGroupLabels},
    {u"WEMBOR-2", PanelClass::Bexol10, TwoColumnKeypad | NoGroupLabels},
    {u"HULVAN-7", PanelClass::Niskel7, Printable | NoGroupLabels},
    {u"LUMOVA-2", PanelClass::Niskel7, Printable | NoGroupLabels},
    {u"LUMOVA-3", PanelClass::Niskel7, Printable | NoGroupLabels},
    {u"LUMOVA-4", PanelClass::Niskel7, Printable | NoGroupLabels | PrintsNearLeftEdge},
    {u"LUMOVA-5", PanelClass::Niskel7, Printable | NoGroupLabels | PrintsNearLeftEdge},
    {u"LUMOVA-6", PanelClass::Niskel7, Printable | NoGroupLabels | PrintsNearLeftEdge | TitlesInRunsOfEight},
    {u"LUMOVA-1", PanelClass::Lumova1, Printable | NoGroupLabels | PrintsNearLeftEdge},
    {u"TARNEL-1", PanelClass::Tarnel1, Printable},
    {u"TARNEL-2", PanelClass::Tarnel1, Printable},
    {u"DORNIX-11", PanelClass::Dornix33, OrderedWhole},
    {u"DORNIX-12", PanelClass::Dornix33, OrderedWhole},
    {u"DORNIX-13", PanelClass::Dornix33, OrderedWhole},
    {u"DORNIX-14", PanelClass::Dornix33, OrderedWhole},
    {u"DORNIX-15", PanelClass::Dornix33, OrderedWhole},
    {u"DORNIX-16", PanelClass::Dornix33, OrderedWhole},
    {u"DORNIX-2", PanelClass::Dornix2, OrderedWhole | ModeButton | ModeCues},
    {u"DORNIX-3", PanelClass::Dornix2, OrderedWhole | ModeButton | ModeCues},
    {u"DORNIX-4", PanelClass::Dornix2, OrderedWhole | ModeButton | ModeCues},
    {u"DORNIX-5", PanelClass::Dornix2, OrderedWhole | ModeButton | ModeCues},
    {u"VISTREL-1", PanelClass::Vistrel1, OrderedWhole | ColouredCapKeypad | FinishKeepsButtons | LaserRasters | HorizontalAlignment | FixedWithoutTransport | TextsOutOfLayout},
    {u"KIPPEL-5", PanelClass::Kippel5, SideBySideDialog},
    {u"KIPPEL-1", PanelClass::Kippel1, FontsTooLow | SmallestKippel},
    {u"KIPPEL-2", PanelClass::Kippel2, FontsTooLow | SmallestKippel},
    {u"KIPPEL-3", PanelClass::Kippel3, None},
    {u"KIPPEL-4", PanelClass::Kippel4, None},
    {u"KIPPEL-6", PanelClass::Kippel6, NotEngravable},
    {u"KIPPEL-7", PanelClass::Kippel7, NotEngravable},
    {u"QUAVIN-1", PanelClass::Quavin3, FontsTooHigh},
    {u"QUAVIN-2", PanelClass::Quavin3, FontsTooHigh},
    {u"JARVEL-1", PanelClass::Jarvel, None},
    {u"JARVEL-2", PanelClass::Jarvel, None},
    {u"JARVEL-3", PanelClass::Jarvel, None},
    {u"JARVEL-4", PanelClass::Jarvel, None},
    {u"JARVEL-5", PanelClass::Jarvel, None},
    {u"JARVEL-6", PanelClass::Jarvel, None},
    {u"JARVEL-7", PanelClass::Jarvel, None},
    {u"JARVEL-8", PanelClass::Jarvel, None},
    {u"JARVEL-9", PanelClass::Jarvel, None},
    {u"JARVEL-10", PanelClass::Jarvel, None},
    {u"ZOLVAR-1", PanelClass::Zolvar1, Handheld | NoGroupLabels},
    {u"SIVERN-1", PanelClass::Sivern, OrderedWhole},
    {u"SIVERN-2", PanelClass::Sivern, OrderedWhole},
    {u"SIVERN-3", PanelClass::Sivern, OrderedWhole},
    {u"HULVAN-1", PanelClass::Bexol12, None},
    {u"HULVAN-4", PanelClass::Grid4X2, Printable},
    {u"HULVAN-5", PanelClass::Grid5X1, Printable},
    {u"HULVAN-3", PanelClass::Grid7X2, Printable},
    {u"HULVAN-2", PanelClass::Grid8X8, Printable},
    {u"VOSKAR-1", PanelClass::Voskar1, RealSize | OrderedWhole},
    {u"VOSKAR-2", PanelClass::Voskar1, RealSize | OrderedWhole | LaserRasters},
    {u"MERIN-2", PanelClass::Voskar1, RealSize | OrderedWhole},
    {u"VOSKAR-3", PanelClass::Voskar1, RealSize | OrderedWhole | LaserRasters},
    {u"LORVEX-6", PanelClass::Lorvex6, RealSize | OrderedWhole | LaserRasters | HorizontalAlignment},
    {u"MERIN-1", PanelClass::Merin1, FontsTooHigh},
    {u"MERIN-3", PanelClass::Merin3, RealSize},
    {u"MERIN-4", PanelClass::Merin4, RealSize},
    {u"MERIN-5", PanelClass::Merin5, RealSize},
    {u"MERIN-11", PanelClass::Merin11, OrderedWhole | FixedWithoutTransportOutline},
    {u"MERIN-12", PanelClass::Merin12, RealSize | OrderedWhole | LaserRasters},
    {u"MERIN-13", PanelClass::Merin13, OrderedWhole},
    {u"PELLAN-4", PanelClass::Pellan4, ModuleStrip | Printable | OrderedWhole},
    {u"PELLAN-3", PanelClass::Pellan4, ModuleStrip | Printable | HiddenInModelList},
    {u"PELLAN-2", PanelClass::Pellan4, ModuleStrip | Printable | HiddenInModelList},
    {u"DORNIX-1", PanelClass::Dornix1, LightingWallBox | SwapsProgrammableFiveSix | ModeButton | TextsOutOfLayout},
    {u"DORNIX-6", PanelClass::Dornix1, LightingWallBox | SwapsProgrammableFiveSix | ModeButton | TextsOutOfLayout},
    {u"DORNIX-21", PanelClass::Dornix21, LightingWallBox | ModeButton | TextsOutOfLayout},
    {u"DORNIX-22", PanelClass::Dornix22, LightingWallBox | ModeButton | TextsOutOfLayout},
    {u"DORNIX-8", PanelClass::Dornix8, LightingWallBox},
    {u"DORNIX-25", PanelClass::Dornix25, LightingWallBox},
    {u"DORNIX-9", PanelClass::Dornix9, LightingWallBox},
    {u"DORNIX-26", PanelClass::Dornix26, LightingWallBox},
    {u"LORVEX-1", PanelClass::Lorvex12, ModeButton},
    {u"LORVEX-2", PanelClass::Lorvex12, ModeButton},
    {u"LORVEX-3", PanelClass::Lorvex12, ModeButton},
    {u"LORVEX-4", PanelClass::Lorvex12, ModeButton},
    {u"MERIN-6", PanelClass::Lorvex12, ModeButton},
    {u"MERIN-7", PanelClass::Lorvex12, ModeButton},
    {u"MERIN-8", PanelClass::Lorvex12, ModeButton},
    {u"MERIN-9", PanelClass::Lorvex12, ModeButton},
    {u"MERIN-10", PanelClass::Lorvex12, ModeButton},
    {u"LORVEX-5", PanelClass::Lorvex5, None},
    {u"TOBRIN-2", PanelClass::Tobrin2, None},
    {u"TOBRIN-1", PanelClass::Tobrin1, None},
    {u"RADOVA-1", PanelClass::Radova1, None},
    {u"OPPAL-1", PanelClass::Oppal1, None},
    {u"RADOVA-3", PanelClass::Radova3, None},
    {u"RADOVA-4", PanelClass::Radova4, None},
    {u"RADOVA-5", PanelClass::Radova5, None},
    {u"RADOVA-2", PanelClass::Radova2, ProgrammableAreasAreButtons},
    {u"RADOVA-6", PanelClass::Radova6, NotEngravable},
    {u"RADOVA-7", PanelClass::Radova7, NotEngravable},
    {u"DORNIX-17", PanelClass::Dornix17, LightingWallBox | ModeButton | TextsOutOfLayout},
    {u"DORNIX-19", PanelClass::Dornix17, LightingWallBox | ModeButton | TextsOutOfLayout},
    {u"DORNIX-23", PanelClass::Dornix23, LightingWallBox | ModeButton | TextsOutOfLayout},
    {u"DORNIX-24", PanelClass::Dornix24, LightingWallBox | ModeButton | TextsOutOfLayout},
    {u"DORNIX-18", PanelClass::Dornix18, LightingWallBox | ModeButton | TextsOutOfLayout},
    {u"DORNIX-20", PanelClass::Dornix18, LightingWallBox | ModeButton | TextsOutOfLayout},
    {u"DORNIX-27", PanelClass::Dornix27, LightingWallBox | ModeButton | TextsOutOfLayout},
    {u"DORNIX-28", PanelClass::Dornix28, LightingWallBox | ModeButton | TextsOutOfLayout},
    {u"DORNIX-7", PanelClass::Dornix7, None},
    {u"DORNIX-10", PanelClass::Dornix10, None},
    {u"PELLAN-1", PanelClass::Pellan1, ModuleStrip | Printable | ModeButton | HiddenInModelList | TextsOutOfLayout},
};

// The device database's panel ids whose rules are not their class's.
struct PanelTypeRow
{
    // Matched for equality, so the rows need no order and ids between two rows have no flags of
    // their own.
    int panelTypeId;
    // Several flags can be joined in one row; a lookup tests the bit it is asked for.
    std::uint64_t flags;
};

// These flags are seen only by PanelTypeHas; neither Holds nor ModelHolds reads this table.
// Neighbouring ids are not implied: 66 and 68 print the text colour, 67 has no row and so does
// not.
const PanelTypeRow panelTypeRows[] = {
    {12, PrintsBezelColourOnPaperCut},
    {30, PrintsBezelColour},
    {66, PrintsTextColour},
    {68, PrintsTextColour},
    {69, PrintsTextColour},
    {70, PrintsTextColour},
    {150, EngravesUntabbedAreas},
    {159, EngravesUntabbedAreas},
    {160, PrintsBezelColourOnPaperCut},
};

// Lets a QString be compared with the tables' literals without copying it. The view points into
// the string's own characters, so it is good for a lookup but must not be stored.
std::u16string_view view(const QString &s)
{
    return {reinterpret_cast<const char16_t *>(s.utf16()), static_cast<std::size_t>(s.size())};
}

} // namespace

// The span covers the table itself, in its written order, and copies no row.
std::span<const ClassRow> Classes()
{
    return classRows;
}

// Includes the rows flagged HiddenInModelList; leaving those out is up to the caller.
std::span<const ModelRow> Models()
{
    return modelRows;
}

// Null when the class has no row, which callers must check before reading its flags.
const ClassRow *FindClass(PanelClass panelClass)
{
    // A plain search from the top is made on each call, and the first matching row wins.
    const auto row = std::find_if(std::begin(classRows), std::end(classRows),
                                  [&](const ClassRow &r) { return r.panelClass == panelClass; });
    return row != std::end(classRows) ? row : nullptr;
}

// Takes the number a panel's record holds. Ids below 1 are turned away before they are converted
// to a PanelClass; a higher id that matches no row gives null from the search.
const ClassRow *FindClass(int classId)
{
    return classId >= 1 ? FindClass(PanelClass(classId)) : nullptr;
}

// Null for a name without a row. The match is exact, upper and lower case included, so a name from
// an older file must go through LegacyNames first: "HULVAN-10" has no row here, while its current
// name "HULVAN-9" has.
const ModelRow *FindModel(const QString &name)
{
    // Asked for every area on every repaint: the rows are found by a hash of their names,
    // the first row of a name as a search from the top would find it.
    static const std::unordered_map<std::u16string_view, const ModelRow *> byName = [] {
        // The keys are views of the literals in modelRows and the values point at its rows. Both
        // last as long as the program, so the map, built once on the first call, owns no text.
        std::unordered_map<std::u16string_view, const ModelRow *> rows;
        // The loop must go by reference: with a copy, &row would point at a variable that is gone
        // after each turn. emplace leaves an existing key alone, which is what keeps the first row
        // of a name.
        for (const ModelRow &row : modelRows)
            rows.emplace(row.name, &row);
        return rows;
    }();
    // The view of `name` lives only for this search and never enters the map.
    const auto found = byName.find(view(name));
    return found != byName.end() ? found->second : nullptr;
}

// Asks the model's own row and nothing else. False therefore means either that the name is unknown
// or that its row lacks the flag, even where the model's class has it: "NISKEL-1" has no
// LaserRasters by this test, though Niskel6 does.
bool NameHas(const QString &name, Flag flag)
{
    const ModelRow *row = FindModel(name);
    return row && (row->flags & flag) != 0;
}

// Trusts the name before the record's class id: once the name has a row, the class is the one that
// row gives and info.ClassID is not read. For "NISKEL-1" with LaserRasters the model row says no,
// the Niskel6 row says yes, and the answer is true.
bool ModelHolds(const SPanelInfo &info, Flag flag)
{
    const ModelRow *model = FindModel(info.PanelName);
    if (!model) {
        // Only a name without a row falls back on the record's class id. With neither a model row
        // nor a class row the rule does not hold.
        const ClassRow *row = FindClass(info.ClassID);
        return row && (row->flags & flag) != 0;
    }
    const ClassRow *row = FindClass(model->panelClass);
    // Either row is enough. The class row may be null, in which case the model's flags decide
    // alone.
    return (model->flags & flag) != 0 || (row && (row->flags & flag) != 0);
}

// Looks at the panel type id only, without regard to model or class. An id without a row has no
// flag, so 30 gives true for PrintsBezelColour and 31 gives false for every flag.
bool PanelTypeHas(int panelTypeId, Flag flag)
{
    const auto row = std::find_if(std::begin(panelTypeRows), std::end(panelTypeRows),
                                  [&](const PanelTypeRow &r) { return r.panelTypeId == panelTypeId; });
    // The end test must come first, as there is no row to read when the search fails.
    return row != std::end(panelTypeRows) && (row->flags & flag) != 0;
}

// Differs from ModelHolds when the record's class id is not the one in the model's row. A panel
// named "DORNIX-8" whose ClassID is that of Niskel6 has CapitalTitles here, through the id, but
// not in ModelHolds, which asks the row of Dornix8.
bool Holds(const SPanelInfo &info, Flag flag)
{
    if (NameHas(info.PanelName, flag))
        return true;
    // Reached both for an unknown name and for a known one whose row lacks the flag; the class can
    // still grant it in either case.
    const ClassRow *row = FindClass(info.ClassID);
    return row && (row->flags & flag) != 0;
}

} // namespace ModelTable
