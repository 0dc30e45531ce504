#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelCapability.h"

// The configurable keypad's six positions, named by any area id of the position
// (programming-face ids 91 to 180 stand for the front's). Reached through
// `As` (PanelCapability.h); the frame's position commands and the automation's
// configuration methods need it.
class IConfigurablePositions
{
public:
    virtual ~IConfigurablePositions() = default;

    // False for an id that names no position.
    virtual bool IsSpacer(int areaId) const = 0;
    virtual bool IsNormalShingle(int areaId) const = 0;
    // Only programming-face ids that the position's engraving configuration makes engravable.
    virtual bool IsEngravableProgrammingArea(int areaId) const = 0;
    // 0 single, 1 left and right, 2 left, right and centre; 0 for an invalid id.
    virtual int GetProgramConfigType(int areaId) const = 0;
    // The first area the position (1..6) shows on the front or the programming face;
    // 0 when the two flags are equal or the position shows none.
    virtual int GetPositionAreaId(int position, bool front, bool back) const = 0;
    // 1..3 for the top of a button that many positions tall, 0 for a covered position.
    virtual int GetPositionHeight(int position) const = 0;

    // Each of these offers the action to the host, changes the position and reports it.
    virtual void SetProgramConfigType(int areaId, int type) = 0;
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
inline constexpr ModelTest OfferedWhen<IConfigurablePositions> = &ModelTests::IsConfigurableKeypad;
