#include "virevevo/models/keypads/PanelBexolBase.h"

#include "virevevo/panel/PanelDocument.h"

namespace {

// The bar stands this far over the cap's top, this wide (layout units) and this high
// (display units).
constexpr int BarRise = 30;
constexpr int BarHalfWidth = 110;
constexpr int BarThickness = 4;

} // namespace

void CPanelBexolBase::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    DrawBezelAndInlay(dc, doc, update);
    DrawButtonCaps(dc, doc, update);
    DrawPanelImageResource(dc, Qt::white);
    DrawAreaOutlines(dc, doc);
    DrawAnalogFeedback(dc, doc);
}

void CPanelBexolBase::DrawAreaOutlines(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    DrawGrownOutlines(dc, [](int) { return OutlineGrowth{5, 10, 20, 2}; });
}

void CPanelBexolBase::DrawAnalogFeedback(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    FillIndicatorBars(dc, [this](const CAreaVirevevo &area) {
        const RECT &a = area.Rect;
        const int half = (a.right - a.left) / 2;
        RECT bar{a.left + half - BarHalfWidth, a.top + BarRise, a.right + BarHalfWidth - half, a.top + BarRise};
        ScaleRectForDisplay(&bar);
        bar.bottom = bar.top - BarThickness;
        return bar;
    });
}

// y grows upwards, so the height h is negative: taking h / d off the top raises it and
// adding it to the bottom lowers it.
void CPanelBexolBase::DrawGrownOutlines(PaintContext &dc,
                                        const std::function<OutlineGrowth(int areaIndex)> &growth) const
{
    for (int i = 1; i <= LastAreaIndex(); ++i) {
        const CAreaVirevevo &area = *Area(i);
        const RECT &a = area.Rect;
        const OutlineGrowth g = growth(i);
        const int w = a.right - a.left;
        const int h = a.bottom - a.top;
        RECT outline{a.left + g.shiftX - w / g.widthDivisor, a.top + g.shiftY - h / g.heightDivisor,
                     a.right + w / g.widthDivisor + g.shiftX, a.bottom + h / g.heightDivisor + g.shiftY};
        ScaleRectForDisplay(&outline);
        area.DrawOutline(dc, outline);
    }
}

void CPanelBexolBase::FillIndicatorBars(PaintContext &dc,
                                        const std::function<RECT(const CAreaVirevevo &area)> &displayBar) const
{
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (area.AnalogFeedback >= 1 && area.AnalogFeedback <= 100)
            area.FillShade(dc, displayBar(area));
    }
}
