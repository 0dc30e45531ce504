#pragma once

#include "virevevo/models/keypads/KeypadTraits.h"
#include "virevevo/panel/PanelVirevevo.h"

// BEXOL-6: a fixed keypad of 32 areas on the panel base itself: the base's drawing and
// limits, its own picture on the screen and another on paper.
class CPanelOrbix : public CPanelVirevevo
{
public:
    static constexpr const KeypadTraits &Traits = KeypadTable::Orbix;
    explicit CPanelOrbix(const PanelContext &context)
        : CPanelVirevevo(context, Traits.model)
    {
        CreateModelAreas<CAreaVirevevo>(Traits.model.lastIndex);
    }
};
