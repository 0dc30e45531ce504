#include "virevevo/models/vistrel/PanelVistrel1.h"

#include "virevevo/panel/PanelDocument.h"

CAreaVirevevo *CPanelVistrel1::StandInTextArea(const CAreaVistrel1 &cap) const
{
    if (IsVertical(cap) || cap.ComboId == 0)
        return nullptr;
    const int index = FindTextAreaByComboId(cap.ComboId);
    return index != 0 ? Area(index) : nullptr;
}

bool CPanelVistrel1::CanHideSelectedCaps() const
{
    // An empty selection would pass the loop below, so it is refused first.
    if (m_picks.Count() <= 0)
        return false;
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (area.IsSelected && !area.IsButton)
            return false;
    }
    return true;
}

void CPanelVistrel1::HideSelectedCaps()
{
    for (CAreaVistrel1 &area : ButtonAreas<CAreaVistrel1>()) {
        if (!area.IsSelected || !area.IsVisible)
            continue;
        area.IsSelected = area.IsVisible = 0;
        // IsHidden tells a cap hidden by the user from one that is invisible because it was
        // combined; UnhideAllButtons brings back only the former.
        area.IsHidden = 1;
        if (CAreaVirevevo *text = StandInTextArea(area))
            text->IsVisible = 1;
        InvalidateArea(area);
    }
    MutableDoc().SetModifiedFlag(true);
    // The loop has cleared the selection flags of the caps it hid, so the pick count follows.
    m_picks.Set(0);
}

void CPanelVistrel1::UnhideAllButtons()
{
    for (CAreaVistrel1 &area : ButtonAreas<CAreaVistrel1>()) {
        if (!area.IsButton)
            continue;
        if (CAreaVirevevo *text = StandInTextArea(area))
            text->IsVisible = 0;
        if (area.IsHidden) {
            area.IsHidden = 0;
            area.IsVisible = 1;
        }
    }
    MutableDoc().SetModifiedFlag(true);
    if (IPanelView *view = Context().view)
        view->InvalidateDeviceRect(PanelRect());
}

void CPanelVistrel1::SetSelectedCapColor(const RgbColor &color)
{
    for (CAreaVirevevo &area : ButtonAreas()) {
        if (!area.IsSelected)
            continue;
        area.CapColor = color;
        InvalidateArea(area);
    }
    MutableDoc().SetModifiedFlag(true);
}
