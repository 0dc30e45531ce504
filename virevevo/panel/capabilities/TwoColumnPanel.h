#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

// The panels whose buttons stand in two columns that the user switches between parts of
// 6, 3 or 2 buttons; the view excludes a column at a time.
class ITwoColumnPanel
{
public:
    virtual ~ITwoColumnPanel() = default;
    // The buttons of the left and of the right column: 6, 3 or 2.
    virtual int GetLeftColumnType() const = 0;
    virtual int GetRightColumnType() const = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<ITwoColumnPanel> = &ModelTests::IsTwoColumnKeypad;
