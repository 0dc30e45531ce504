#pragma once

#include "virevevo/models/modules/ModuleTraits.h"
#include "virevevo/panel/areas/AreaDornix.h"
#include "virevevo/panel/capabilities/ModePanel.h"

// LORVEX-1 to LORVEX-4 and MERIN-6 to MERIN-10: a touch panel of four zones with the
// push-button of the lighting wall boxes below the screen. It has one set of zones and
// one picture, so it stays in adjust mode: a click on the button repaints and promises
// no second mode. The picture is lines that stand out from the bezel, dark on a light
// bezel and light on a black one.
class CPanelLorvex12 : public CTwoModePanel
{
public:
    static constexpr const ModuleTraits &Traits = ModuleTable::Lorvex12;
    explicit CPanelLorvex12(const PanelContext &context);

    // Repaints; the mode and the button's caption stay.
    void ToggleMode() override { RefreshModeDisplay(); }

    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
};
