#pragma once

#include "virevevo/models/modules/ModuleTraits.h"
#include "virevevo/panel/areas/AreaDornix.h"
#include "virevevo/panel/capabilities/ModePanel.h"

// LORVEX-1 to LORVEX-4 and MERIN-6 to MERIN-10: a touch panel of four zones with the
// two display modes of the lighting wall boxes and their push-button below the screen.
// Its picture and its zones are the same in both modes; the picture is lines that
// stand out from the bezel, dark on a light bezel and light on a black one.
class CPanelLorvex12 : public CTwoModePanel
{
public:
    static constexpr const ModuleTraits &Traits = ModuleTable::Lorvex12;
    explicit CPanelLorvex12(const PanelContext &context);

    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
};
