#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

class CAreaVirevevo;

// Which cap of a long cap a hit found, as the keypad keeps it.
enum LongCapHit : int {
    FirstShortCapHit = 21,
    SecondShortCapHit = 22,
    NotALongCapHit = 23,
};

// The coloured-cap keypad's long caps, each standing for two short caps, and its
// combining of text areas. Reached through `As` (PanelCapability.h); the frame's text-area
// commands and the automation's hit test need it. Its caps combine as every combining
// panel's do (ButtonCombining.h).
class IColouredCapCombining
{
public:
    virtual ~IColouredCapCombining() = default;

    virtual bool IsLongCap(const CAreaVirevevo &area) const = 0;
    virtual bool IsCombinedVertically(const CAreaVirevevo &area) const = 0;
    // The two cap values that tie a long cap to its two short caps.
    virtual int FirstCapValue(const CAreaVirevevo &area) const = 0;
    virtual int SecondCapValue(const CAreaVirevevo &area) const = 0;
    // Which cap a hit found (`LongCapHit`).
    virtual void SetHitPart(int part) = 0;
    // Joins the two selected text areas (or caps) into one, and splits the selected
    // joined text area (or long cap) into two again.
    virtual void CombineSelectedAreas() = 0;
    virtual void UncombineSelectedArea() = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<IColouredCapCombining> = &ModelTests::IsColouredCapKeypad;
