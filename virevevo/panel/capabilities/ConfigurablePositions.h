#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

// The configurable keypad's six positions, named by any area id of the position
// (programming-face ids 91 to 180 stand for the front's). Reached through
// `As` (PanelCapability.h); the menu rules, the automation's configuration methods, mode
// and hit test, the order warnings, a new layout and a new project need it. What only the single-row keypad does with its positions is
// SingleRowPositions.h.
class IConfigurablePositions
{
public:
    virtual ~IConfigurablePositions() = default;

    // False for an id that names no position.
    virtual bool IsSpacer(int areaId) const = 0;
    // 0 single, 1 left and right, 2 left, right and centre; 0 for an invalid id.
    virtual int GetProgramConfigType(int areaId) const = 0;
    // The first area the position (1..6) shows on the front or the programming face;
    // 0 when the two flags are equal or the position shows none.
    virtual int GetPositionAreaId(int position, bool front, bool back) const = 0;
    // 1..3 for the top of a button that many positions tall, 0 for a covered position.
    virtual int GetPositionHeight(int position) const = 0;

    // Offers the change to the host, changes the position and reports it.
    virtual void SetProgramConfigType(int areaId, int type) = 0;
    // The positions' heights of a new layout, from its initially visible areas.
    virtual void UpdateButtonConfigurations() = 0;
    // The document's mode changed: the areas are laid out again for the face it shows.
    virtual void SetMode(int mode) = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<IConfigurablePositions> = &ModelTests::IsConfigurableKeypad;
