#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

// A keypad that merges two selected neighbouring buttons into one and splits them
// again: the rows-of-three keypad and the configurable keypads. Reached through
// `As` (PanelCapability.h); the frame's combine commands and the automation need it.
class ICombiningKeypad
{
public:
    virtual ~ICombiningKeypad() = default;

    // Each asks the host first when the program runs embedded, and reports the change.
    virtual void CombineSelectedButtons() = 0;
    virtual void UncombineSelectedButtons() = 0;
    // The combine of the selected pair's engravable areas, without asking the host.
    virtual void CombineEngravableAreas() = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<ICombiningKeypad> = &ModelTests::CombinesNeighbouringButtons;
