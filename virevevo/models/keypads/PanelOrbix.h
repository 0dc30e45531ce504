#pragma once

#include "virevevo/panel/PanelVirevevo.h"

// BEXOL-6: a fixed keypad of 32 areas on the panel base itself: the base's drawing and
// limits, its own picture on the screen and another on paper.
class CPanelOrbix : public CPanelVirevevo
{
public:
    static constexpr int LastIndex = 32;
    explicit CPanelOrbix(const PanelContext &context);

    QString GetPanelClassName() const override { return QStringLiteral("CPanelOrbix"); }
    int SetInputDlgLineCount(const CAreaVirevevo & /*area*/) const override { return 2; }
    int GetLineGap() const override { return 80; }
    void LoadFixtureOffsets() override;
    void SetPanelBitmapId() override;
    // The printer's picture.
    int GetPanelImageId() const override;
};
