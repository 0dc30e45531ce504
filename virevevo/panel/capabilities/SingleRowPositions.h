#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

// What the single-row configurable keypad lets the dealer and a host do with its
// positions beyond what every configurable keypad answers (ConfigurablePositions.h):
// its engravable areas, shingles and spacers are set here, a host lights its positions,
// and its programming areas take engraving. Reached through `As` (PanelCapability.h); the
// frame's position commands and the automation need it.
class ISingleRowPositions
{
public:
    virtual ~ISingleRowPositions() = default;

    virtual bool IsNormalShingle(int areaId) const = 0;
    // Only programming-face ids that the position's engraving configuration makes engravable.
    virtual bool IsEngravableProgrammingArea(int areaId) const = 0;

    // Each of these offers the action to the host, changes the position and reports it.
    // 0 one engravable area, 1 left and right, 2 left, right and centre.
    virtual void SetEngraveConfigType(int areaId, int type) = 0;
    // Not for spacers.
    virtual void SetNormalShingle(int areaId, bool normal) = 0;
    // Converts the position's button to a spacer, or back.
    virtual void SetSpacer(int areaId, bool spacer) = 0;
    // Position 1..6.
    virtual void SetDigitalFeedback(int position, bool on) = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<ISingleRowPositions> = &ModelTests::IsSingleRowConfigurableKeypad;
