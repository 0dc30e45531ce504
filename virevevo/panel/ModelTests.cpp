/*
 * Answers questions about a model by reading flags from the model table; nothing is stored here.
 * How a test finds its row decides its answer: NameHas looks at the model name alone, Holds
 * accepts the flag from the name's row or the class id's row, and PanelTypeHas goes by the device
 * database's panel id. A few tests are built from others, so one flag set on a model can change
 * the answer of several.
 */
#include "virevevo/panel/ModelTests.h"

#include "virevevo/panel/ModelTable.h"
#include "virevevo/records/PanelInfo.h"

using ModelTable::Holds;
using ModelTable::NameHas;

namespace ModelTests {

bool IsRowsOfThreeKeypadName(const QString &name) { return NameHas(name, ModelTable::RowsOfThree); }
bool IsModuleStripName(const QString &name) { return NameHas(name, ModelTable::ModuleStrip); }
bool StartsFromTemplate(const QString &name) { return NameHas(name, ModelTable::StartsFromTemplate); }
bool HidesExcludedMarksInVectors(const QString &name) { return NameHas(name, ModelTable::NoExcludedMarkInVectors); }
// The flag marks the exception, so the answer is turned round: a name without a row in the table
// counts as engravable.
bool IsEngravableModelName(const QString &name) { return !NameHas(name, ModelTable::NotEngravable); }
bool IsColouredCapKeypadName(const QString &name) { return NameHas(name, ModelTable::ColouredCapKeypad); }

// Unlike the name tests above, this also accepts the class id: a layout whose name has no row but
// whose class id carries RowsOfThree is true here and false in IsRowsOfThreeKeypadName.
bool IsRowsOfThreeKeypad(const SPanelInfo &info) { return Holds(info, ModelTable::RowsOfThree); }
bool IsModuleStrip(const SPanelInfo &info) { return Holds(info, ModelTable::ModuleStrip); }
bool IsRealSizeModel(const SPanelInfo &info) { return Holds(info, ModelTable::RealSize); }
// A module strip is printable through its own flag, so its row need not carry Printable as well.
bool IsPrintableModel(const SPanelInfo &info) { return Holds(info, ModelTable::Printable) || IsModuleStrip(info); }
bool IsLightingWallBoxModel(const SPanelInfo &info) { return Holds(info, ModelTable::LightingWallBox); }
bool IsColouredCapKeypad(const SPanelInfo &info) { return Holds(info, ModelTable::ColouredCapKeypad); }
bool IsSingleRowConfigurableKeypad(const SPanelInfo &info) { return Holds(info, ModelTable::SingleRowConfigurable); }
bool HasProgrammingFace(const SPanelInfo &info) { return Holds(info, ModelTable::ProgrammingFace); }
bool IsConfigurableKeypad(const SPanelInfo &info)
{
    return IsSingleRowConfigurableKeypad(info) || HasProgrammingFace(info);
}
// HasProgrammingFace counts here through IsConfigurableKeypad, so giving a model ProgrammingFace
// also lets its buttons be merged.
bool CombinesButtons(const SPanelInfo &info)
{
    return IsRowsOfThreeKeypad(info) || IsConfigurableKeypad(info) || IsColouredCapKeypad(info)
           || IsCombinablePanel(info);
}
bool IsTwoColumnKeypad(const SPanelInfo &info) { return Holds(info, ModelTable::TwoColumnKeypad); }
bool IsHandheld(const SPanelInfo &info) { return Holds(info, ModelTable::Handheld); }
bool ExcludesInSets(const SPanelInfo &info) { return IsHandheld(info) || IsTwoColumnKeypad(info); }
bool EntersTextOneCapAtATime(const SPanelInfo &info)
{
    // The exception is the model's, not the layout's class id's: a layout that kept no
    // class id is the same keypad.
    return (IsColouredCapKeypad(info) || IsRowsOfThreeKeypad(info))
           && !ModelTable::ModelHolds(info, ModelTable::EntersTextOnAnyPick);
}
bool IsListedAsWholePanel(const SPanelInfo &info) { return Holds(info, ModelTable::OrderedWhole); }

bool EngravesAreasOutsideTabOrder(const SPanelInfo &info)
{
    return ModelTable::PanelTypeHas(info.PanelTypeId, ModelTable::EngravesUntabbedAreas);
}
// This and the next two colour tests each read a flag of their own and do not exclude one another
// here; a panel id with none of the flags gets false from all three.
bool PrintsTextInBezelColourOnPaperCut(const SPanelInfo &info)
{
    return ModelTable::PanelTypeHas(info.PanelTypeId, ModelTable::PrintsBezelColourOnPaperCut);
}
bool PrintsTextInBezelColour(const SPanelInfo &info)
{
    return ModelTable::PanelTypeHas(info.PanelTypeId, ModelTable::PrintsBezelColour);
}
bool PrintsTextInTextColour(const SPanelInfo &info)
{
    return ModelTable::PanelTypeHas(info.PanelTypeId, ModelTable::PrintsTextColour);
}

bool IsCombinablePanel(const SPanelInfo &info) { return Holds(info, ModelTable::CombinableButtons); }
bool HasNoGroupLabels(const SPanelInfo &info) { return NameHas(info.PanelName, ModelTable::NoGroupLabels); }

// Returns -20 or 20, and 0 for a name with neither flag. FontsTooHigh is asked first, so it wins
// if a row carries both.
int LegacyFontHeightCorrection(const SPanelInfo &info)
{
    if (NameHas(info.PanelName, ModelTable::FontsTooHigh))
        return -20;
    return NameHas(info.PanelName, ModelTable::FontsTooLow) ? 20 : 0;
}

// The offset goes on before the swap is tried. On the coloured-cap keypad button 5 becomes 95 and
// is out of the swap's reach; on another model with SwapsProgrammableFiveSix, 5 gives 11 - 5 = 6
// and 6 gives 5. Where neither rule applies the number comes back unchanged.
int ProgrammableAreaIndex(const SPanelInfo &info, int buttonNumber)
{
    int index = buttonNumber + (IsColouredCapKeypad(info) ? 90 : 0);
    if (Holds(info, ModelTable::SwapsProgrammableFiveSix) && (index == 5 || index == 6))
        index = 11 - index;
    return index;
}

bool MarksProgrammableAreasAsButtons(const SPanelInfo &info)
{
    return Holds(info, ModelTable::ProgrammableAreasAreButtons);
}
// A layout with HasPanelLayout set keeps its buttons whatever its model; the flag decides only
// where that field is 0.
bool KeepsButtonsOnFinishChange(const SPanelInfo &info)
{
    return Holds(info, ModelTable::FinishKeepsButtons) || info.HasPanelLayout != 0;
}

bool SendsLaserRasters(const SPanelInfo &info) { return Holds(info, ModelTable::LaserRasters); }
bool OpensButtonDialogSideBySide(const SPanelInfo &info) { return Holds(info, ModelTable::SideBySideDialog); }
bool OffersHorizontalAlignment(const SPanelInfo &info) { return Holds(info, ModelTable::HorizontalAlignment); }
bool HasModeButton(const SPanelInfo &info) { return NameHas(info.PanelName, ModelTable::ModeButton); }
bool PrintsNearLeftEdge(const SPanelInfo &info) { return Holds(info, ModelTable::PrintsNearLeftEdge); }
bool StaysPortrait(const SPanelInfo &info) { return Holds(info, ModelTable::StaysPortrait); }
bool IsHiddenInModelList(const QString &name) { return NameHas(name, ModelTable::HiddenInModelList); }
// Every module strip name comes out as the same text, so the listed name does not tell which strip
// was meant.
QString ModelListName(const QString &name)
{
    return IsModuleStripName(name) ? QStringLiteral("PELLAN-4") : name;
}
bool ExcludesInProgrammingMode(const SPanelInfo &info) { return Holds(info, ModelTable::ExcludesInProgrammingMode); }
bool BuildsGroupTitlesOnOpen(const SPanelInfo &info) { return Holds(info, ModelTable::GroupTitlesFromButtons); }
bool LacksTransportFont(const QString &name) { return NameHas(name, ModelTable::FixedWithoutTransport); }
bool LacksTransportOutlineFont(const QString &name)
{
    return NameHas(name, ModelTable::FixedWithoutTransportOutline);
}
bool IsPicturePanel(const SPanelInfo &info) { return Holds(info, ModelTable::PicturePanel); }
bool TypesTitlesInCapitals(const SPanelInfo &info) { return Holds(info, ModelTable::CapitalTitles); }
bool HasGroupTitles(const SPanelInfo &info) { return Holds(info, ModelTable::GroupTitles); }
bool KeepsTextsOutOfLayout(const SPanelInfo &info) { return Holds(info, ModelTable::TextsOutOfLayout); }

bool NumbersSecondBankFrom91(const SPanelInfo &info) { return Holds(info, ModelTable::SecondBankFrom91); }
// Goes by the name alone, so a class id carrying the flag does not count.
bool ModelIdNamesTwoHalves(const SPanelInfo &info)
{
    return NameHas(info.PanelName, ModelTable::ModelIdNamesTwoHalves);
}
bool IsSmallestKippel(const SPanelInfo &info) { return Holds(info, ModelTable::SmallestKippel); }
bool TitlesInRunsOfEight(const SPanelInfo &info) { return NameHas(info.PanelName, ModelTable::TitlesInRunsOfEight); }
bool CuesNameTheMode(const SPanelInfo &info) { return Holds(info, ModelTable::ModeCues); }

} // namespace ModelTests
