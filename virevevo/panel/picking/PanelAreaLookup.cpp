/*
 * Finds areas by index, button id or cue, and reads or changes their flags. Area indexes run from
 * 1 to LastAreaIndex() and 0 stands for no area; methods given an index test it with IsButtonIndex
 * before they touch the area. Button ids are a separate numbering and have to be searched for.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/areas/IdList.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

constexpr int ToolTipInitialMs = 800;
constexpr int ToolTipReshowMs = 800;
constexpr int ToolTipAutoPopMs = 5000;
constexpr int ToolTipMaxWidth = 100;

} // namespace

bool CPanelVirevevo::IsButtonIndex(int areaIndex) const
{
    return areaIndex >= 1 && areaIndex <= LastAreaIndex();
}

bool CPanelVirevevo::HoldsArea(int areaIndex) const
{
    return IsButtonIndex(areaIndex) && !Area(areaIndex)->HasNoDeviceRow;
}

void CPanelVirevevo::MarkAreasWithoutRows()
{
    for (CAreaVirevevo &area : ButtonAreas())
        area.HasNoDeviceRow = 1;
}

// If several areas share an id, the first in ButtonAreas() is returned.
CAreaVirevevo *CPanelVirevevo::GetAreaById(int buttonId) const
{
    for (CAreaVirevevo &area : ButtonAreas()) {
        if (area.ButtonId == buttonId)
            return &area;
    }
    return nullptr;
}

// Areas the list does not name keep their flag, and ids without an area are skipped.
void CPanelVirevevo::SetAreasInLayout(QString idList, int value)
{
    for (const QString &token : IdList::Tokens(idList)) {
        if (CAreaVirevevo *area = GetAreaById(IdList::ToInt(token)))
            area->IsVisible = value;
    }
}

// An empty cue matches every area, so the other one decides alone; with both empty the answer is 0
// rather than the first area.
int CPanelVirevevo::FindAreaByCues(const QString &output, const QString &input) const
{
    if (output.isEmpty() && input.isEmpty())
        return 0;
    for (int i = 1; i <= LastAreaIndex(); ++i) {
        const CAreaVirevevo &area = *Area(i);
        const bool outputMatches = output.isEmpty() || (area.IsVisible && area.OutputCue == output);
        const bool inputMatches = input.isEmpty() || (area.IsVisible && area.InputCue == input);
        if (outputMatches && inputMatches)
            return i;
    }
    return 0;
}

std::optional<RECT> CPanelVirevevo::SetAreaState(int areaIndex, int state)
{
    if (!HasAreaStates() || !IsButtonIndex(areaIndex))
        return std::nullopt;
    CAreaVirevevo *area = Area(areaIndex);
    area->IsHidden = state;
    // Whatever the new state, the area loses its selection flag unless it is the current one.
    if (areaIndex != Doc().m_nSelectedArea)
        area->IsSelected = 0;
    return area->Rect;
}

int CPanelVirevevo::GetAreaState(int areaIndex) const
{
    // An index out of range reads as 0, the same as an area that is not hidden.
    return IsButtonIndex(areaIndex) ? Area(areaIndex)->IsHidden : 0;
}

void CPanelVirevevo::ClearGroupSelection()
{
    SPaperGroupTitle &title = MutableDoc().m_CurrentGroupTitle;
    // Reset as a whole, so that no id or area pointer of the former group stays behind an empty
    // title.
    title.m_areaIds.clear();
    title.m_nId = -1;
    title.m_pArea = nullptr;
    title.m_strText.clear();
}

void CPanelVirevevo::AddAreaToolTips()
{
    IPanelView *view = m_context.view;
    if (!view)
        return;
    for (int i = 1; i <= LastAreaIndex(); ++i)
        view->AddAreaToolTip(i);
    view->SetToolTipTiming(ToolTipInitialMs, ToolTipReshowMs, ToolTipAutoPopMs, ToolTipMaxWidth);
}
