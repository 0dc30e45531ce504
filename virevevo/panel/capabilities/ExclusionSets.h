#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

// A model whose buttons are excluded from the order a set at a time rather than one by
// one: the automation's ToggleExcluded toggles the set. Reached through
// `As` (PanelCapability.h).
class IExclusionSets
{
public:
    virtual ~IExclusionSets() = default;

    // Toggles the exclusion of every button of the set that `areaIndex` names: the
    // alternate keys of a handheld keypad by its parity, a column of the two-column keypad
    // by its side. Any number names a set, also one beyond the buttons.
    virtual void ToggleExclusionSet(int areaIndex) = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<IExclusionSets> = &ModelTests::ExcludesInSets;
