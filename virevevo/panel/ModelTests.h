#pragma once

#include <QString>

struct SPanelInfo;

// The tests with which the program branches on the current model, answered by the
// model table (ModelTable.h). Model names are compared exactly, with case.
namespace ModelTests {

bool IsRowsOfThreeKeypadName(const QString &name);
bool IsModuleStripName(const QString &name);
bool StartsFromTemplate(const QString &name);
bool HidesExcludedMarksInVectors(const QString &name);
bool IsEngravableModelName(const QString &name);
// The coloured-cap keypad by its name alone: the screen rules its lines only then.
bool IsColouredCapKeypadName(const QString &name);

bool IsRowsOfThreeKeypad(const SPanelInfo &info);
bool IsModuleStrip(const SPanelInfo &info);
bool IsRealSizeModel(const SPanelInfo &info);
bool IsPrintableModel(const SPanelInfo &info);
bool IsLightingWallBoxModel(const SPanelInfo &info);
// The coloured-cap keypad, which rules lines across its panel when Show Lines is on.
bool IsColouredCapKeypad(const SPanelInfo &info);
// The configurable keypads: the one of a single row, and its variant with a programming
// face of its own.
bool IsSingleRowConfigurableKeypad(const SPanelInfo &info);
bool HasProgrammingFace(const SPanelInfo &info);
bool IsConfigurableKeypad(const SPanelInfo &info);
// The panels whose user merges buttons into one: the rows-of-three keypads, the
// configurable keypads, the coloured-cap keypad and the combinable-buttons panel.
bool CombinesButtons(const SPanelInfo &info);
bool IsTwoColumnKeypad(const SPanelInfo &info);
bool IsHandheld(const SPanelInfo &info);
// Buttons leave the order a set at a time: the handheld keypad's alternate keys, the
// two-column keypad's columns.
bool ExcludesInSets(const SPanelInfo &info);
// Enter Text takes one cap that is not a button: the coloured-cap keypad and the
// rows-of-three keypads but those whose caps take their texts like any other panel's.
bool EntersTextOneCapAtATime(const SPanelInfo &info);
// The names and class ids of the models ordered as one whole panel; the full test also
// asks the device database whether the panel has individual physical buttons.
bool IsListedAsWholePanel(const SPanelInfo &info);

// ---- Setting a layout up from the device database ----
// The panel of combinable buttons, with its part pictures and visibility rules.
bool IsCombinablePanel(const SPanelInfo &info);
// A new layout of these models has no group labels.
bool HasNoGroupLabels(const SPanelInfo &info);
// What formats 1 and 2 got wrong in the model's font heights.
int LegacyFontHeightCorrection(const SPanelInfo &info);
// The area a programmable-button number fills on the model.
int ProgrammableAreaIndex(const SPanelInfo &info, int buttonNumber);
bool MarksProgrammableAreasAsButtons(const SPanelInfo &info);
// A new finish leaves these models' buttons as they are.
bool KeepsButtonsOnFinishChange(const SPanelInfo &info);

// ---- Rules of the device database's panel id ----
// The panel's areas are engraved also when they are not in the tab order.
bool EngravesAreasOutsideTabOrder(const SPanelInfo &info);
// In device databases without a colour for printed text, the printed text takes the
// bezel's colour on a paper-cut finish (else the text's), the bezel's on any finish, or the
// text's; every other panel prints it black.
bool PrintsTextInBezelColourOnPaperCut(const SPanelInfo &info);
bool PrintsTextInBezelColour(const SPanelInfo &info);
bool PrintsTextInTextColour(const SPanelInfo &info);

// ---- Output and the shell's rules ----
// The model sends its texts to the laser engraver as rasters, on the finishes its class
// engraves them on.
bool SendsLaserRasters(const SPanelInfo &info);
// The button-text dialog of these models always opens with its lines side by side, and
// offers horizontal alignment.
bool OpensButtonDialogSideBySide(const SPanelInfo &info);
bool OffersHorizontalAlignment(const SPanelInfo &info);
// The two-mode panels, whose mode push-button switches the panel's mode.
bool HasModeButton(const SPanelInfo &info);
// Printed nearer the page's left edge; never turned to landscape.
bool PrintsNearLeftEdge(const SPanelInfo &info);
bool StaysPortrait(const SPanelInfo &info);
// The new-panel dialog lists these models under another name (ModelListName).
bool IsHiddenInModelList(const QString &name);
QString ModelListName(const QString &name);
// Buttons may be excluded in the programming modes.
bool ExcludesInProgrammingMode(const SPanelInfo &info);
// ---- Opening and saving layouts ----
// A layout opened without group titles has them built from its buttons.
bool BuildsGroupTitlesOnOpen(const SPanelInfo &info);
// Without the device database's font usage these models have no transport face, or no
// transport outline face.
bool LacksTransportFont(const QString &name);
bool LacksTransportOutlineFont(const QString &name);
// The panel drawn from the device database's pictures.
bool IsPicturePanel(const SPanelInfo &info);
// Group titles are typed in capitals.
bool TypesTitlesInCapitals(const SPanelInfo &info);
bool HasGroupTitles(const SPanelInfo &info);
// A save keeps the texts of the areas out of the layout; other models' are saved blank.
bool KeepsTextsOutOfLayout(const SPanelInfo &info);

// ---- What single models do their own way ----
// The second bank of caps is numbered from 91.
bool NumbersSecondBankFrom91(const SPanelInfo &info);
// The model id names the panel's two halves, "first/second".
bool ModelIdNamesTwoHalves(const SPanelInfo &info);
// The smallest Kippel keypads, whose blanks are measured wider.
bool IsSmallestKippel(const SPanelInfo &info);
// The group titles run over eight buttons at a time, whatever their groups.
bool TitlesInRunsOfEight(const SPanelInfo &info);
// The run/set box's cues name the mode they switch to.
bool CuesNameTheMode(const SPanelInfo &info);

} // namespace ModelTests
