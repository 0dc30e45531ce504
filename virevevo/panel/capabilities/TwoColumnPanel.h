#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

#include <cstdint>

// The panels whose buttons stand in two columns that the user switches between parts of
// 6, 3 or 2 buttons; the view excludes a column at a time. The view's context menu offers
// Switch Part(s) for them, and the frame's commands and the automation's SwitchParts switch.
class ITwoColumnPanel
{
public:
    virtual ~ITwoColumnPanel() = default;
    // The buttons of the left and of the right column: 6, 3 or 2.
    virtual int GetLeftColumnType() const = 0;
    virtual int GetRightColumnType() const = 0;
    // The new left column's count in the low 16 bits, the new right one's in the high
    // 16 bits; 0 keeps a column.
    virtual void OnSwitchParts(std::uint32_t partSizes) = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<ITwoColumnPanel> = &ModelTests::IsTwoColumnKeypad;
