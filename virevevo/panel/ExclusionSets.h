#pragma once

// A model whose buttons are excluded from the order a set at a time rather than one by
// one: the automation's ToggleExcluded toggles the set. Reached through
// `As` (PanelCapability.h).
class IExclusionSets
{
public:
    virtual ~IExclusionSets() = default;

    // Toggles the exclusion of every button of the set that `areaIndex` belongs to: the
    // alternate keys of a handheld keypad, a column of the two-column keypad.
    virtual void ToggleExclusionSet(int areaIndex) = 0;
};
