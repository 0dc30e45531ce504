/*
 * Builds the touch panel's zones and paints it in layers: bezel and inlay, line picture, outlines.
 */
#include "virevevo/models/modules/PanelLorvex12.h"

#include "virevevo/panel/PanelDocument.h"

namespace {

// Where the mode push-button stands, in layout units.
constexpr RECT kModeButtonRect{700, -3550, 2000, -3800};

} // namespace

CPanelLorvex12::CPanelLorvex12(const PanelContext &context)
    : CTwoModePanel(context, Traits.model, kModeButtonRect)
{
    CreateModelAreas<CAreaDornix>(Traits.model.lastIndex);
}

void CPanelLorvex12::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    DrawBezelAndInlay(dc, doc, update);
    // Only exact black takes the first branch; a bezel of {1, 0, 0} still has white left out.
    if (doc.m_rgbBezel == RgbColor{0, 0, 0})
        DrawPanelImageResource2(dc, Qt::black);
    else
        DrawPanelImageResource(dc, Qt::white);
    DrawAreaOutlines(dc, doc);
}
