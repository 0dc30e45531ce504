/*
 * Draws the keypad on the screen, and its plate, area outlines and lit bars on paper. DrawPanel
 * works from back to front: plate, caps with their grey bars, area outlines, then the lit bars
 * over the grey ones. Caps and bars are worked out in layout units first and scaled last, and only
 * for the screen, because the growths and bar sizes are layout values.
 */
#include "virevevo/models/kippel/PanelKippelBase.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/models/kippel/KippelPaint.h"
#include "virevevo/panel/drawing/InlayHatch.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/SnapshotState.h"

#include <QPainter>

namespace {

constexpr int CrossHatchedInlayGroup = 15;
// Corner ellipses, in the units of the rectangle they round.
constexpr int PlateCorner = 10;
constexpr int CapCorner = 5;
// Larger than the screen's corner because the paper's plate stays in unscaled layout units.
constexpr int PaperPlateCorner = 130;
const QColor BarGrey(192, 192, 192);
constexpr int SelectedPenWidth = 3;

} // namespace

namespace KippelPaint {

// The corner size goes through the same mapping as the rectangle, so both scale together; its
// height is negative because y runs up. Qt takes radii, hence the halves: a corner of 130 gives
// radii of 65 units, turned into device pixels.
void roundRect(PaintContext &dc, const RECT &r, int corner, const QBrush &brush, const QColor &pen)
{
    const DevicePixels pixels(dc);
    const QRectF device = pixels.rect(r);
    const QRectF ellipse = pixels.rect(RECT{0, 0, corner, -corner});
    QPainter &painter = pixels.painter();
    painter.save();
    // Width 0 is Qt's cosmetic pen, which stays one pixel wide at any scale.
    painter.setPen(QPen(pen, 0));
    painter.setBrush(brush);
    painter.drawRoundedRect(device, ellipse.width() / 2, ellipse.height() / 2);
    painter.restore();
}

} // namespace KippelPaint

RECT CPanelKippelBase::Shown(const PaintContext &dc, RECT layout) const
{
    if (!dc.isPrinting())
        ScaleRectForDisplay(&layout);
    return layout;
}

void CPanelKippelBase::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    // Paper draws layout units, outlines and lit bars included, so that they stand on
    // the printed caps as they do on the screen's.
    const bool printing = dc.isPrinting();
    const MappingScope scope(dc, printing ? PaintContext::Mapping::HiEnglish : dc.mapping());
    if (!printing) {
        DrawBezelAndInlay(dc, doc, update);
        DrawButtonCaps(dc, doc, update);
    } else {
        const SPanelInfo &info = doc.m_PanelInfo;
        KippelPaint::roundRect(dc, {0, 0, info.PanelWidth, -info.PanelHeight}, PaperPlateCorner, Qt::white,
                               Qt::black);
    }
    DrawAreaOutlines(dc, doc);
    // Exactly one of the two runs, with the same test of IsSideway that placed the grey bars, so
    // the lit bar covers its grey one.
    if (doc.m_PanelInfo.IsSideway != 0)
        DrawButtonIndicators(dc, doc);
    else
        DrawAnalogFeedback(dc, doc);
}

void CPanelKippelBase::DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT /*update*/)
{
    const SPanelInfo &info = doc.m_PanelInfo;
    RECT plate{0, 0, info.PanelWidth, -info.PanelHeight};
    ScaleRectForDisplay(&plate);
    const QColor inlay = doc.m_rgbInlay.toQColor();
    // Pen and fill share the colour, so the plate shows no edge line.
    KippelPaint::roundRect(dc, plate, PlateCorner, inlay, inlay);
    if (info.InlayColorGroupId == CrossHatchedInlayGroup)
        DrawHatchedInlay(dc, *this, doc);
}

void CPanelKippelBase::DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    const bool sideways = doc.m_PanelInfo.IsSideway != 0;
    const QColor capColour = doc.m_rgbCap.toQColor();
    const QColor edge = doc.m_rgbText.toQColor();
    for (const CAreaVirevevo &area : ButtonAreas()) {
        const RECT cap = CapRect(area.Rect);
        // A scaled copy: the bar below must still be derived from the cap in layout units.
        RECT shown = cap;
        ScaleRectForDisplay(&shown);
        if (!shown.intersects(update))
            continue;
        KippelPaint::roundRect(dc, shown, CapCorner, capColour, edge);
        RECT bar = IndicatorBarRect(cap, sideways);
        ScaleRectForDisplay(&bar);
        dc.fillSolidRect(bar, BarGrey);
        if (area.IsHidden)
            DrawExcludedMark(dc, {cap.left, cap.top + KippelPaint::ExcludedMarkInset, cap.right, cap.bottom - KippelPaint::ExcludedMarkInset});
    }
}

void CPanelKippelBase::FillLitBars(PaintContext &dc, bool sideways)
{
    for (const CAreaVirevevo &area : ButtonAreas()) {
        // Values from 1 to 100 light the bar; 0 or 101 is passed over, and on the screen the grey
        // bar stays visible.
        if (area.AnalogFeedback < 1 || area.AnalogFeedback > 100)
            continue;
        area.FillShade(dc, Shown(dc, IndicatorBarRect(CapRect(area.Rect), sideways)));
    }
}

void CPanelKippelBase::DrawAnalogFeedback(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    FillLitBars(dc, false);
}

void CPanelKippelBase::DrawButtonIndicators(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    FillLitBars(dc, true);
}

void CPanelKippelBase::DrawAreaOutlines(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    for (const CAreaVirevevo &area : ButtonAreas())
        area.DrawOutline(dc, Shown(dc, OutlineRect(area.Rect)));
}

void CPanelKippelBase::DrawAreaPen(PaintContext &dc, const CPanelDocument &doc, int areaIndex)
{
    // Area is asked for button indexes only; anything else gives null and draws nothing.
    const CAreaVirevevo *area = IsButtonIndex(areaIndex) ? Area(areaIndex) : nullptr;
    if (!area || SnapshotState::InProgress(doc))
        return;
    RECT r = area->Rect;
    ScaleRectForDisplay(&r);
    // Only pure white counts: a cap of 255, 255, 254 still gets the white pen.
    const bool whiteCaps = doc.m_rgbCap == RgbColor{255, 255, 255};
    DrawPolyline(dc, r, whiteCaps ? QColor(Qt::black) : QColor(Qt::white), SelectedPenWidth);
}
