/*
 * Paints a keypad in layers and works out where its outlines and level bars lie. DrawPanel sets
 * the order of the layers. The two passes over the areas take their measures from the model's row,
 * grow or place a rectangle in layout units, and scale it for the display just before drawing.
 */
#include "virevevo/models/keypads/PanelBexolBase.h"

#include "virevevo/panel/PanelDocument.h"

namespace {

// The bar in layout units; the thickness is added in display units afterwards.
RECT barInLayoutUnits(const RECT &a, const IndicatorBar &bar)
{
    if (bar.placement == BarPlacement::LeftOfCap) {
        const int left = a.left - bar.from;
        const int top = a.top + bar.to;
        const int bottom = a.bottom - bar.to;
        // The inset moves both ends by equal amounts and drops out when the bar is centred, so the
        // length is twice halfLength. Left and right are equal until ShownBar adds the thickness.
        const int half = (bottom - top) / 2;
        return {left, top + half - bar.halfLength, left, bottom + bar.halfLength - half};
    }
    // With a cap from 295 to 730 and widenRight 15, right is 745 and half is 225, so the bar runs
    // from 410 to 630.
    const int right = a.right + bar.widenRight;
    const int half = (right - a.left) / 2;
    return {a.left + half - bar.halfLength, a.top + bar.from, right + bar.halfLength - half, a.top + bar.to};
}

int part(int size, int divisor)
{
    return divisor != 0 ? size / divisor : 0;
}

} // namespace

// y grows upwards, so the height h is negative: taking h / d off the top raises it and
// adding it to the bottom lowers it.
RECT KeypadRow::GrownOutline(const RECT &a, const OutlineGrowth &g)
{
    const int dx = part(a.right - a.left, g.widthDivisor);
    const int dy = part(a.bottom - a.top, g.heightDivisor);
    return {a.left + g.shiftX - dx, a.top + g.shiftY - dy, a.right + dx + g.shiftX, a.bottom + dy + g.shiftY};
}

void CPanelBexolBase::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    // The caps go before the picture, which is laid over them with its white left out; outlines
    // and bars come last, or the picture would cover them.
    DrawBezelAndInlay(dc, doc, update);
    DrawButtonCaps(dc, doc, update);
    DrawPanelImageResource(dc, Qt::white);
    DrawAreaOutlines(dc, doc);
    DrawAnalogFeedback(dc, doc);
}

void CPanelBexolBase::DrawAreaOutlines(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    const KeypadTraits &t = Row();
    for (const auto &[index, area] : ModelAreas(LastAreaIndex())) {
        // With laterOutlineFrom at 5, areas 1 to 4 use outline and those from 5 on use
        // laterOutline.
        const bool later = t.laterOutlineFrom > 0 && index >= t.laterOutlineFrom;
        RECT outline = KeypadRow::GrownOutline(area.Rect, later ? t.laterOutline : t.outline);
        ScaleRectForDisplay(&outline);
        area.DrawOutline(dc, outline);
    }
}

void CPanelBexolBase::DrawAnalogFeedback(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    const IndicatorBar &bar = Row().bar;
    if (bar.placement == BarPlacement::None)
        return;
    for (const CAreaVirevevo &area : ButtonAreas()) {
        // A level of 0 or above 100 draws no bar.
        if (area.AnalogFeedback >= 1 && area.AnalogFeedback <= 100)
            area.FillShade(dc, KeypadRow::ShownBar(*this, area.Rect, bar));
    }
}

RECT KeypadRow::ShownBar(const CPanelVirevevo &panel, const RECT &area, const IndicatorBar &bar)
{
    RECT shown = barInLayoutUnits(area, bar);
    panel.ScaleRectForDisplay(&shown);
    // The thickness replaces the scaled far edge, so it is the same at every display scale; at 0
    // the edge taken from `to` stays.
    if (bar.thickness > 0 && bar.placement == BarPlacement::LeftOfCap)
        shown.right = shown.left - bar.thickness;
    else if (bar.thickness > 0)
        shown.bottom = shown.top - bar.thickness;
    return shown;
}
