#pragma once

class CPanelDocument;
class CVirevevoDoc;
struct SPaperGroupTitle;

// When the Edit and Options commands, and the entries of the view's context menu that
// run them, are offered: read from the document's current panel after every change of
// the layout or the pick, as a menu opens and as a command runs. Without a panel nothing
// is offered. The model families a rule names are the `ModelTests` predicates; a command
// that runs a family's own operation is greyed for a panel without that capability
// (PanelCapability.h).
namespace EditCommandRules {

// The first selected group title in list order; null when none is.
const SPaperGroupTitle *SelectedGroupTitle(const CPanelDocument &doc);

struct SState
{
    bool enabled = false;
    bool checked = false;
};

bool CanEnterText(const CPanelDocument &doc);
bool CanColourCaps(const CPanelDocument &doc);
bool CanCombineAreaTexts(const CPanelDocument &doc);
bool CanUncombineAreaTexts(const CPanelDocument &doc);
bool CanCombineButtonCaps(const CPanelDocument &doc);
bool CanUncombineButtonCaps(const CPanelDocument &doc);
bool CanHideButtons(const CPanelDocument &doc);
bool CanUnhideAllButtons(const CPanelDocument &doc);
// Single Area, which also decides for the "Set Engravable Area" popup.
bool CanSetSingleEngravableArea(const CPanelDocument &doc);
// The two- and three-area choices, which do not look at the selection.
bool CanSetMultipleEngravableAreas(const CPanelDocument &doc);
// Checked while the selected position is in its normal shingle position.
SState ShinglePositionNormalState(const CPanelDocument &doc);
// Checked while the selected position is a spacer.
SState ConvertButtonToSpacerState(const CPanelDocument &doc);
bool CanSetTitleGroup(const CPanelDocument &doc);
bool CanCancelTitleGroup(const CPanelDocument &doc);
bool CanSwitchParts(const CPanelDocument &doc);
// Offered unchecked to split the selected button, checked to join its parts again.
SState SplitButtonCapState(const CPanelDocument &doc);
// The open layout file was saved in a format that keeps its snapshot picture (2.1.0
// on); never for a layout that was never saved.
bool CanReviewSavedImage(const CVirevevoDoc &doc);

} // namespace EditCommandRules
