/*
 * Decides from the current panel and the selection which edit commands are available. Small
 * helpers answer one question each, such as whether the layout is read-only or the selected area
 * is a button, and the public rules combine them. What a model can do is found by casting its
 * panel to a capability interface; a null result means the command does not apply. The rules take
 * the document as const and keep nothing between calls, so an answer holds only until the panel or
 * the selection changes.
 */
#include "virevevo/shell/frame/EditCommandRules.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/ColouredCaps.h"
#include "virevevo/panel/capabilities/CombinableButtons.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/GroupTitles.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/SingleRowPositions.h"

#include <algorithm>

namespace {

bool isReadOnly(const CPanelDocument &doc)
{
    return doc.m_PanelInfo.IsReadOnly != 0;
}

// The selected area; null without a panel, and for an index outside its areas.
const CAreaVirevevo *selectedArea(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    return panel ? panel->Area(doc.m_nSelectedArea) : nullptr;
}

// False when there is no panel or no such area, so callers need no check of their own. A rule that
// negates it therefore has to make sure of the panel by another test.
bool selectedIsButton(const CPanelDocument &doc)
{
    const CAreaVirevevo *area = selectedArea(doc);
    return area && area->IsButton != 0;
}

// The panel's combining; null without a panel and for a model that combines nothing.
const IButtonCombining *combining(const CPanelDocument &doc)
{
    return As<IButtonCombining>(doc.CurrentPanel());
}

// An editable layout whose panel combines, or uncombines, its selection.
bool selectionCombines(const CPanelDocument &doc)
{
    const IButtonCombining *panel = combining(doc);
    return panel && panel->CanCombineSelection() && !isReadOnly(doc);
}

bool selectionUncombines(const CPanelDocument &doc)
{
    const IButtonCombining *panel = combining(doc);
    return panel && panel->CanUncombineSelection() && !isReadOnly(doc);
}

// Says nothing about read-only layouts; the callers pair it with selectionCombines() or
// selectionUncombines(), which do.
bool combinesTextAreas(const CPanelDocument &doc)
{
    const IButtonCombining *panel = combining(doc);
    return panel && panel->OffersTextAreaCombining();
}

// The configurable keypad's positions; null without a panel and for any other model.
const IConfigurablePositions *positions(const CPanelDocument &doc)
{
    return As<IConfigurablePositions>(doc.CurrentPanel());
}

bool selectedIsSpacer(const CPanelDocument &doc)
{
    // Only the configurable keypad has spacers, so any other model gives false here and passes
    // tests of the form "not a spacer".
    const IConfigurablePositions *keypad = positions(doc);
    return keypad && keypad->IsSpacer(doc.m_nSelectedArea);
}

// How many areas are multi-selected.
int multiSelectedCount(const CPanelVirevevo &panel)
{
    const auto areas = panel.ButtonAreas();
    return int(std::count_if(areas.begin(), areas.end(), [](const CAreaVirevevo &area) { return area.IsSelected; }));
}

// The single-row configurable keypad's own position settings; null for any other model.
const ISingleRowPositions *singleRowPositions(const CPanelDocument &doc)
{
    return As<ISingleRowPositions>(doc.CurrentPanel());
}

// A single-row configurable keypad, editable.
bool offersPositions(const CPanelDocument &doc)
{
    return singleRowPositions(doc) && !isReadOnly(doc);
}

// The same, and the selected position is not a spacer.
bool offersEngravableAreas(const CPanelDocument &doc)
{
    return offersPositions(doc) && !selectedIsSpacer(doc);
}

} // namespace

namespace EditCommandRules {

// The first title with a selected area wins, and titles without an area are passed over. The
// result points into the document's own list, so do not keep it across a change of that list.
const SPaperGroupTitle *SelectedGroupTitle(const CPanelDocument &doc)
{
    const auto &titles = doc.m_lstGroupTitles;
    const auto found = std::find_if(titles.begin(), titles.end(), [](const SPaperGroupTitle &title) {
        return title.m_pArea && title.m_pArea->IsSelected;
    });
    return found == titles.end() ? nullptr : &*found;
}

bool CanEnterText(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    if (!panel)
        return false;
    // A selected group title settles the answer before any area is looked at, so the limits below
    // do not apply to titles.
    if (SelectedGroupTitle(doc))
        return true;
    // On these models, two or more multi-selected areas or a button as the selected area rule text
    // entry out; other models skip this test.
    if (ModelTests::EntersTextOneCapAtATime(doc.m_PanelInfo) && (multiSelectedCount(*panel) > 1 || selectedIsButton(doc)))
        return false;
    // Null for an index outside the panel's areas, so it has to be tested before IsHidden is read.
    const CAreaVirevevo *area = selectedArea(doc);
    // Greyed, rather than doing nothing, where the model keeps the area's text as it is.
    return doc.m_nSelectedArea != 0 && area && area->IsHidden == 0 && !selectedIsSpacer(doc)
           && panel->CanEditAreaText(doc.m_nSelectedArea);
}

bool CanColourCaps(const CPanelDocument &doc)
{
    const IColouredCaps *caps = As<IColouredCaps>(doc.CurrentPanel());
    return caps && caps->CanHideSelectedCaps() && !isReadOnly(doc);
}

// Excludes CanCombineButtonCaps(): this rule needs a selected area that is not a button, the other
// one that is, so the two are never true together.
bool CanCombineAreaTexts(const CPanelDocument &doc)
{
    return selectionCombines(doc) && !selectedIsButton(doc) && combinesTextAreas(doc);
}

bool CanUncombineAreaTexts(const CPanelDocument &doc)
{
    return selectionUncombines(doc) && !selectedIsButton(doc) && combinesTextAreas(doc);
}

bool CanCombineButtonCaps(const CPanelDocument &doc)
{
    return selectionCombines(doc) && selectedIsButton(doc);
}

bool CanUncombineButtonCaps(const CPanelDocument &doc)
{
    return selectionUncombines(doc);
}

// The caps that may be coloured may be hidden.
bool CanHideButtons(const CPanelDocument &doc)
{
    return CanColourCaps(doc);
}

bool CanUnhideAllButtons(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    if (!As<IColouredCaps>(panel))
        return false;
    // The panel cannot be null here, since the cast above gives null for a null panel. One hidden
    // area is enough, wherever the selection is.
    const auto areas = panel->ButtonAreas();
    return std::any_of(areas.begin(), areas.end(), [](const CAreaVirevevo &area) { return area.IsHidden != 0; });
}

// Index 0 is refused here, while CanSetMultipleEngravableAreas() accepts it.
bool CanSetSingleEngravableArea(const CPanelDocument &doc)
{
    return offersEngravableAreas(doc) && doc.m_nSelectedArea != 0;
}

bool CanSetMultipleEngravableAreas(const CPanelDocument &doc)
{
    return offersEngravableAreas(doc);
}

SState ShinglePositionNormalState(const CPanelDocument &doc)
{
    if (!CanSetSingleEngravableArea(doc))
        return {};
    // The pointer needs no test: the rule above passes only for a model that has single-row
    // positions.
    return {true, singleRowPositions(doc)->IsNormalShingle(doc.m_nSelectedArea)};
}

SState ConvertButtonToSpacerState(const CPanelDocument &doc)
{
    // Uses offersPositions() because offersEngravableAreas() refuses spacers, and a selected
    // spacer must still get the command. The second value of the result then tells that it is one
    // already.
    if (!offersPositions(doc) || !selectedIsButton(doc) || doc.m_nSelectedArea == 0)
        return {};
    return {true, selectedIsSpacer(doc)};
}

// The capability test comes first and also covers the null panel, so the selection list can be
// read further on. The selection must hold something before it is asked whether it is contiguous.
bool CanSetTitleGroup(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    const IGroupTitles *titles = As<IGroupTitles>(panel);
    return titles && doc.m_PanelInfo.HasGroupTitle && !SelectedGroupTitle(doc) && !isReadOnly(doc)
           && !panel->SelectionList().empty() && titles->IsSelectionContiguous();
}

// Never true together with CanSetTitleGroup(), which requires that no title is selected.
bool CanCancelTitleGroup(const CPanelDocument &doc)
{
    return doc.CurrentPanel() && SelectedGroupTitle(doc) && !isReadOnly(doc);
}

bool CanSwitchParts(const CPanelDocument &doc)
{
    return doc.CurrentPanel() && !isReadOnly(doc);
}

// Splitting is asked first: a button that can be split gives {true, false}, one that can only be
// joined again gives {true, true}, and one that allows neither gets the default state.
SState SplitButtonCapState(const CPanelDocument &doc)
{
    const auto *panel = As<ICombinableButtons>(doc.CurrentPanel());
    if (!panel || !selectedIsButton(doc) || isReadOnly(doc))
        return {};
    if (panel->CanSplitButton(doc.m_nSelectedArea))
        return {true, false};
    if (panel->CanUnsplitButton(doc.m_nSelectedArea))
        return {true, true};
    return {};
}

// Needs a layout with a path of its own, saved in format 2.1.0 or later; 2.1.0 itself passes
// because an equal version compares as 0.
bool CanReviewSavedImage(const CVirevevoDoc &doc)
{
    if (doc.m_PanelInfo.FilePath == kUntitledPath)
        return false;
    // A version that is missing or cannot be read is empty, and compares lower.
    return CompareVersionStrings(doc.SavedFormatVersion(), QStringLiteral("2.1.0")) >= 0;
}

} // namespace EditCommandRules
