/*
 * Turns mouse clicks on a group-title panel into a selection. A button release is offered first to
 * the titles and then to the buttons; a click inside the panel that hits neither clears
 * everything. The selection is spread over the list of picked button indices, the IsSelected flag
 * of the areas and the document's m_nSelectedArea, so the methods here change them together and
 * repaint what changed.
 */
#include "virevevo/models/paper/PaperGroupTitlePanelBase.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"

#include <algorithm>
#include <cstdlib>

RECT CPaperGroupTitlePanelBase::DeviceRect(const RECT &layout, PaintContext *dc) const
{
    RECT r = layout;
    ScaleRectForDisplay(&r);
    if (!dc)
        return r;
    const POINT topLeft = dc->toDevice(POINT{r.left, r.top});
    const POINT bottomRight = dc->toDevice(POINT{r.right, r.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CPaperGroupTitlePanelBase::OnButtonUp(unsigned /*flags*/, int x, int y, PaintContext *dc)
{
    CPanelDocument &doc = MutableDoc();
    // Without a DC the point stays in display units, as DeviceRect's result does, so both sides of
    // the hit tests share one unit.
    const POINT p = dc ? dc->toDevice(POINT{x, y}) : POINT{x, y};
    // Layout y falls towards the bottom, so the panel's lower edge is minus its height.
    if (!DeviceRect({0, 0, doc.m_PanelInfo.PanelWidth, -doc.m_PanelInfo.PanelHeight}, dc).contains(p))
        return;
    if (!ClickTitle(dc, p) && !HitTestButtonAreas(dc, p)) {
        DeselectAll(dc);
        doc.m_nSelectedArea = 0;
    }
}

// Of overlapping titles the last one stays selected.
bool CPaperGroupTitlePanelBase::ClickTitle(PaintContext *dc, POINT device)
{
    CPanelDocument &doc = MutableDoc();
    bool hit = false;
    for (const SPaperGroupTitle &title : doc.m_lstGroupTitles) {
        CAreaVirevevo *area = title.m_pArea;
        if (!area || !area->IsVisible || !DeviceRect(area->Rect, dc).contains(device))
            continue;
        DeselectAll(dc);
        area->IsSelected = 1;
        InvalidateTitleArea(*area, dc);
        // A title is marked by its flag alone: it has no button index and never enters the
        // selection list.
        doc.m_nSelectedArea = 0;
        hit = true;
    }
    return hit;
}

// A plain click picks the button alone; with a key held it is taken out of the
// selection, or added when it neighbours a picked button of the same group. A right
// click keeps the selection for the context menu. Title members are shown picked but
// never listed, so that no button joins two titles.
bool CPaperGroupTitlePanelBase::HitTestButtonAreas(PaintContext *dc, POINT device)
{
    CPanelDocument &doc = MutableDoc();
    bool hit = false;
    for (int i = 1; i <= LastButtonIndex(); ++i) {
        CAreaVirevevo &area = *Area(i);
        if (!area.IsVisible || !DeviceRect(area.Rect, dc).contains(device))
            continue;
        hit = true;
        // Adds to whatever is picked already; for a plain click DeselectAll must run first, or it
        // would wipe the new pick.
        const auto pick = [&] {
            if (!area.IsShortened)
                MutableSelectionList().push_back(i);
            area.IsSelected = 1;
            doc.m_nSelectedArea = i;
            InvalidateTitleArea(area, dc);
        };
        if (!IsKeyDown()) {
            if (!IsRightClick()) {
                DeselectAll(dc);
                pick();
            }
        } else if (area.IsSelected) {
            RemoveFromSelection(area);
            doc.m_nSelectedArea = 0;
            InvalidateTitleArea(area, dc);
        } else {
            // With nothing picked yet there is no neighbour, so a click with the key held picks
            // nothing.
            if (!SelectionList().empty() && IsAdjacentToSelection(area) && !IsRightClick())
                pick();
            if (IsRightClick())
                SetKeyDown(false);
        }
    }
    return hit;
}

void CPaperGroupTitlePanelBase::DeselectAll(PaintContext *dc)
{
    CPanelDocument &doc = MutableDoc();
    for (int index : SelectionList()) {
        if (CAreaVirevevo *area = Area(index)) {
            area->IsSelected = 0;
            InvalidateTitleArea(*area, dc);
        }
    }
    MutableSelectionList().clear();
    // Catches areas that are flagged but not listed, such as picked title members. The bound takes
    // in the title rows: with 12 buttons and 4 rows it runs to 16.
    for (int i = 1; i <= LastButtonIndex() + TitleRows(); ++i) {
        if (CAreaVirevevo *area = Area(i); area && area->IsSelected) {
            area->IsSelected = 0;
            InvalidateTitleArea(*area, dc);
        }
    }
    for (const SPaperGroupTitle &title : doc.m_lstGroupTitles) {
        if (title.m_pArea && title.m_pArea->IsSelected) {
            title.m_pArea->IsSelected = 0;
            InvalidateTitleArea(*title.m_pArea, dc);
        }
    }
    doc.m_nSelectedArea = 0;
}

bool CPaperGroupTitlePanelBase::IsAdjacentToSelection(const CAreaVirevevo &area) const
{
    // One matching pick is enough, so a run grows at either end: with 5 and 6 picked, 4 or 7
    // qualifies if it has the same top, bottom and group. Buttons with group id 0 never qualify.
    return std::any_of(SelectionList().begin(), SelectionList().end(), [&](int index) {
        const CAreaVirevevo *picked = Area(index);
        return picked && std::abs(picked->PanelButtonNumber - area.PanelButtonNumber) == 1
            && picked->Rect.top == area.Rect.top && picked->Rect.bottom == area.Rect.bottom
            && picked->CombineGroupId == area.CombineGroupId && area.CombineGroupId > 0;
    });
}

void CPaperGroupTitlePanelBase::RemoveFromSelection(const CAreaVirevevo &area)
{
    std::vector<int> &picks = MutableSelectionList();
    // Matches by button id, as the list holds indices; an area that is not listed leaves
    // everything unchanged.
    const auto found = std::find_if(picks.begin(), picks.end(), [&](int index) {
        const CAreaVirevevo *picked = Area(index);
        return picked && picked->ButtonId == area.ButtonId;
    });
    if (found == picks.end())
        return;
    Area(*found)->IsSelected = 0;
    picks.erase(found);
}

bool CPaperGroupTitlePanelBase::IsSelectionContiguous() const
{
    std::vector<int> numbers;
    for (int index : SelectionList()) {
        if (const CAreaVirevevo *area = Area(index))
            numbers.push_back(area->PanelButtonNumber);
    }
    std::sort(numbers.begin(), numbers.end());
    // After sorting, entry k must equal the first number plus k: 5, 3, 4 passes as 3, 4, 5, while
    // 3, 5 fails at k = 1. A repeated number fails too, and an empty selection counts as
    // contiguous.
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (numbers[k] != numbers.front() + static_cast<int>(k))
            return false;
    }
    return true;
}
