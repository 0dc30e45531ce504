#pragma once

#include "virevevo/models/keypads/KeypadTraits.h"
#include "virevevo/panel/PanelVirevevo.h"

// BEXOL-6: a fixed keypad of 32 areas on the panel base itself: the base's drawing and
// limits, its own picture on the screen and another on paper.
class CPanelOrbix : public CPanelVirevevo
{
public:
    static constexpr const KeypadTraits &Traits = KeypadTable::Orbix;
    explicit CPanelOrbix(const PanelContext &context);

    int SetInputDlgLineCount(const CAreaVirevevo &area) const override;
    int GetLineGap() const override { return Traits.lineGap; }
    void LoadFixtureOffsets() override;
    void SetPanelBitmapId() override;
    // The printer's picture.
    int GetPanelImageId() const override { return Traits.printPicture; }
};
