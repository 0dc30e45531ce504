/*
 * Prints the keypad on the first page and the order form on the last, so a single-page print holds
 * both. The faceplate comes from DrawPanel; cap frames, area frames and texts are added over it in
 * layout units.
 */
#include "virevevo/models/kippel/KippelPaint.h"
#include "virevevo/models/kippel/PanelKippelBase.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

constexpr int PaperCapCorner = 50;

} // namespace

void CPanelKippelBase::DrawButtonOutlines(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
    for (const CAreaVirevevo &area : ButtonAreas()) {
        const RECT &a = area.Rect;
        const RECT cap = CapRect(a);
        // No fill, because DrawPanel has already put the area outlines and lit bars underneath.
        KippelPaint::roundRect(dc, cap, PaperCapCorner, Qt::NoBrush, Qt::black);
        // The bar's frame stands at the top whichever way the keypad is mounted.
        dc.drawClosedOutline(IndicatorBarRect(cap, false), Qt::black, 0);
        if (area.IsHidden)
            DrawExcludedMark(dc, {a.left, a.top + KippelPaint::ExcludedMarkInset, a.right, a.bottom - KippelPaint::ExcludedMarkInset});
    }
}

void CPanelKippelBase::DrawPanelPrint(PaintContext &dc, int page, int pageCount)
{
    const CPanelDocument &doc = Doc();
    if (page == 1) {
        // The empty rectangle hides nothing: when printing, DrawPanel does not use it to choose
        // what to draw.
        DrawPanel(dc, doc, RECT{});
        if (m_traits.paperOutlines)
            DrawButtonOutlines(dc, doc);
        // Covers the area frames and the texts, and ends before the order form is printed.
        const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
        if (m_traits.paperOutlines && doc.GetShowAreas()) {
            for (const CAreaVirevevo &area : ButtonAreas()) {
                if (area.IsVisible && area.IsButton)
                    DrawPolyline(dc, area.Rect, Qt::black, 0);
            }
        }
        // On paper the whole layout is drawn, whatever rectangle is given.
        if (doc.GetShowText())
            DrawAreasText(dc, RECT{});
    }
    if (page == pageCount)
        PrintOrderForm(dc, doc, page);
}
