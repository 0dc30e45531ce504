#include "virevevo/shell/frame/EditCommandRules.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelFamilyOperations.h"
#include "virevevo/panel/PanelVirevevo.h"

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

bool selectedIsButton(const CPanelDocument &doc)
{
    const CAreaVirevevo *area = selectedArea(doc);
    return area && area->IsButton != 0;
}

bool selectedIsSpacer(const CPanelDocument &doc)
{
    return EditCommandRules::FamilyOperations(doc).IsSpacer(doc.m_nSelectedArea);
}

// How many areas are multi-selected.
int multiSelectedCount(const CPanelVirevevo &panel)
{
    const auto areas = panel.ButtonAreas();
    return int(std::count_if(areas.begin(), areas.end(), [](const CAreaVirevevo &area) { return area.IsSelected; }));
}

// A single-row configurable keypad whose selected position is not a spacer, editable.
bool offersEngravableAreas(const CPanelDocument &doc)
{
    return doc.CurrentPanel() && ModelTests::IsSingleRowConfigurableKeypad(doc.m_PanelInfo)
           && !selectedIsSpacer(doc) && !isReadOnly(doc);
}

} // namespace

namespace EditCommandRules {

bool IsOfFamily(const SPanelInfo &info, Family family)
{
    switch (family) {
    case Family::ColouredCapKeypad:
        return ModelTests::IsVistrel1Model(info);
    case Family::CombiningKeypad:
        return ModelTests::IsMirletModel(info);
    case Family::CombinableButtonsPanel:
        return ModelTests::IsCombinablePanel(info);
    case Family::ConfigurableKeypad:
        return ModelTests::IsConfigurableKeypad(info);
    case Family::None:
        break;
    }
    return false;
}

Family FamilyOf(const SPanelInfo &info)
{
    for (const Family family : {Family::ColouredCapKeypad, Family::CombiningKeypad, Family::CombinableButtonsPanel,
                                Family::ConfigurableKeypad}) {
        if (IsOfFamily(info, family))
            return family;
    }
    return Family::None;
}

const IPanelFamilyOperations &FamilyOperations(const CPanelDocument &doc)
{
    static const IPanelFamilyOperations none;
    const auto *family = dynamic_cast<const IPanelFamilyOperations *>(doc.CurrentPanel());
    return family ? *family : none;
}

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
    if (SelectedGroupTitle(doc))
        return true;
    const SPanelInfo &info = doc.m_PanelInfo;
    // The combining keypads edit one cap's text at a time; BEXOL-11 edits its caps too.
    const bool capsOneByOne = !ModelTests::IsBexol11Model(info)
                              && (IsOfFamily(info, Family::ColouredCapKeypad)
                                  || IsOfFamily(info, Family::CombiningKeypad));
    if (capsOneByOne && (multiSelectedCount(*panel) > 1 || selectedIsButton(doc)))
        return false;
    const bool spacer = IsOfFamily(info, Family::ConfigurableKeypad) && selectedIsSpacer(doc);
    const CAreaVirevevo *area = selectedArea(doc);
    return doc.m_nSelectedArea != 0 && area && area->IsHidden == 0 && !spacer;
}

bool CanColourCaps(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    return panel && panel->CapHook83() && !isReadOnly(doc);
}

bool CanCombineAreaTexts(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    return panel && !isReadOnly(doc) && panel->CanCombineSelection() && !selectedIsButton(doc)
           && !IsOfFamily(doc.m_PanelInfo, Family::CombiningKeypad);
}

bool CanUncombineAreaTexts(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    return panel && !isReadOnly(doc) && panel->CanUncombineSelection() && !selectedIsButton(doc)
           && !IsOfFamily(doc.m_PanelInfo, Family::CombiningKeypad);
}

bool CanCombineButtonCaps(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    return panel && panel->CanCombineSelection() && selectedIsButton(doc) && !isReadOnly(doc);
}

bool CanUncombineButtonCaps(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    return panel && panel->CanUncombineSelection() && !isReadOnly(doc);
}

bool CanHideButtons(const CPanelDocument &doc)
{
    return IsOfFamily(doc.m_PanelInfo, Family::ColouredCapKeypad) && CanColourCaps(doc);
}

bool CanUnhideAllButtons(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    if (!panel || !IsOfFamily(doc.m_PanelInfo, Family::ColouredCapKeypad))
        return false;
    const auto areas = panel->ButtonAreas();
    return std::any_of(areas.begin(), areas.end(), [](const CAreaVirevevo &area) { return area.IsHidden != 0; });
}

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
    return {true, FamilyOperations(doc).IsNormalShingle(doc.m_nSelectedArea)};
}

SState ConvertButtonToSpacerState(const CPanelDocument &doc)
{
    if (!doc.CurrentPanel() || !ModelTests::IsSingleRowConfigurableKeypad(doc.m_PanelInfo) || !selectedIsButton(doc)
        || doc.m_nSelectedArea == 0 || isReadOnly(doc))
        return {};
    return {true, selectedIsSpacer(doc)};
}

bool CanSetTitleGroup(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    return panel && doc.m_PanelInfo.HasGroupTitle && !SelectedGroupTitle(doc) && !isReadOnly(doc)
           && !panel->m_vecSelection.empty() && panel->IsSelectionContiguous();
}

bool CanCancelTitleGroup(const CPanelDocument &doc)
{
    return doc.CurrentPanel() && SelectedGroupTitle(doc) && !isReadOnly(doc);
}

bool CanSwitchParts(const CPanelDocument &doc)
{
    return doc.CurrentPanel() && !isReadOnly(doc);
}

SState SplitButtonCapState(const CPanelDocument &doc)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    if (!panel || !selectedIsButton(doc) || isReadOnly(doc))
        return {};
    if (panel->CanSplitButton(doc.m_nSelectedArea))
        return {true, false};
    if (panel->CanUnsplitButton(doc.m_nSelectedArea))
        return {true, true};
    return {};
}

bool CanReviewSavedImage(const CVirevevoDoc &doc)
{
    if (doc.m_PanelInfo.FilePath == kUntitledPath)
        return false;
    // A version that is missing or cannot be read is empty, and compares lower.
    return CompareVersionStrings(doc.SavedFormatVersion(), QStringLiteral("2.1.0")) >= 0;
}

} // namespace EditCommandRules
