#include "virevevo/models/wallboxes/PanelWallBox.h"

namespace {

void setActive(CPanelVirevevo &panel, std::span<const int> set, bool active)
{
    for (const int index : set) {
        if (CAreaVirevevo *area = index <= panel.LastAreaIndex() ? panel.Area(index) : nullptr) {
            area->IsVisible = active ? 1 : 0;
            area->IsHidden = active ? 0 : 1;
        }
    }
}

} // namespace

// Only the boxes with two modes have the button; a new or opened layout of another keeps
// the mode it has.
void CPanelWallBox::CreateModeButton()
{
    if (HasTwoModes())
        CTwoModePanel::CreateModeButton();
}

void CPanelWallBox::PositionModeButton()
{
    if (HasTwoModes())
        CTwoModePanel::PositionModeButton();
}

void CPanelWallBox::ToggleMode()
{
    if (HasMode())
        CTwoModePanel::ToggleMode();
}

void CPanelWallBox::ApplyModeVisibility()
{
    if (!HasTwoModes())
        return;
    const bool preset = m_nMode == PresetMode;
    setActive(*this, preset ? m_traits.adjustSet : m_traits.presetSet, false);
    setActive(*this, preset ? m_traits.presetSet : m_traits.adjustSet, true);
}

void CPanelWallBox::OnAreaSelected(int areaIndex)
{
    if (HasMode())
        CTwoModePanel::OnAreaSelected(areaIndex);
}
