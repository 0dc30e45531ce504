#include "virevevo/models/modules/PanelLorvex12.h"

#include "virevevo/panel/PanelDocument.h"

namespace {

// Where the mode push-button stands, in layout units.
constexpr RECT kModeButtonRect{700, -3550, 2000, -3800};

} // namespace

CPanelLorvex12::CPanelLorvex12(const PanelContext &context)
    : CTwoModePanel(context, kModeButtonRect)
{
    CreateModelAreas<CAreaDornix>(Traits.lastIndex);
}

QString CPanelLorvex12::GetPanelClassName() const
{
    return ModuleClassName(Traits);
}

void CPanelLorvex12::SetPanelBitmapId()
{
    GetActiveVirevevoDoc()->m_PanelInfo.PanelImageResId = Traits.picture;
}

void CPanelLorvex12::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    DrawBezelAndInlay(dc, doc, update);
    if (doc.m_rgbBezel == RgbColor{0, 0, 0})
        DrawPanelImageResource2(dc, Qt::black);
    else
        DrawPanelImageResource(dc, Qt::white);
    DrawAreaOutlines(dc, doc);
}
