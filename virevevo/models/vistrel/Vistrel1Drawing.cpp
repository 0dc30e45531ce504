/*
 * Paints the keypad on the screen and works out which part of it to repaint. Layout units, whose y
 * values fall towards the bottom, are first scaled to display units, and DevicePixels then turns
 * those into the painter's pixels. DrawPanel paints from back to front, while the area frames and
 * division lines are passes of their own. DivisionLines yields unscaled layout units, so that the
 * laser output can use the same lines with its own conversion. The repaint rectangles are wider
 * than the areas so that marks around them are refreshed too.
 */
#include "virevevo/models/vistrel/PanelVistrel1.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"

#include <QPainter>

#include <array>

namespace {

// The keypad's body in layout units: the ellipse at its top, the body and the faceplate.
constexpr RECT TopEllipse{230, -60, 2520, -140};
constexpr RECT Body{80, -120, 2570, -6720};
constexpr RECT Faceplate{130, -1440, 2480, -5205};
// Caps are rounded by a 14 x 14 corner ellipse (display units).
constexpr int CornerRadius = 7;
const QColor PressedCap(225, 225, 225);
constexpr int SelectedFrameWidth = 3;
// Widens the update rectangle when DrawAreaFrames looks for areas, so that a frame just outside it
// is drawn as well.
constexpr int FrameSearchMargin = 3;
constexpr int RepaintMargin = 13;
// The division lines: the top line this far under the text area's top, the sides this
// far beyond it, the bottom line this far under the paired cap's bottom.
constexpr int LineBelowTop = 60;
constexpr int LineBeyondSide = 25;
constexpr int LineBelowVerticalCap = 36;
constexpr int LineBelowCap = 100;
// On the screen a division line's end points are rounded this far into the panel.
constexpr int PointShift = 5;

// A scaled rectangle, as its device rectangle and corner radius.
void drawRoundedCap(PaintContext &dc, const RECT &r)
{
    const DevicePixels pixels(dc);
    // The radius goes through the same mapping as the cap, as the width of a small square, so
    // corners and caps grow together.
    const qreal radius = pixels.rect(RECT{0, 0, CornerRadius, CornerRadius}).width();
    pixels.painter().drawRoundedRect(pixels.rect(r), radius, radius);
}

// The half of a selected cap that the hit test named, in display units: 21 the first
// (top or left), 22 the second, anything else the whole cap.
RECT selectedPart(const RECT &r, int part, bool vertical)
{
    // A horizontal cap from 10 to 50 gives 10 to 30 for part 21 and 30 to 50 for part 22. Each
    // half is measured from its own end, so with an odd size such as 41 both are 20 and one unit
    // in the middle belongs to neither.
    if (part == 21)
        return vertical ? RECT{r.left, r.top, r.right, r.top + (r.bottom - r.top) / 2}
                        : RECT{r.left, r.top, r.left + (r.right - r.left) / 2, r.bottom};
    if (part == 22)
        return vertical ? RECT{r.left, r.bottom - (r.bottom - r.top) / 2, r.right, r.bottom}
                        : RECT{r.right - (r.right - r.left) / 2, r.top, r.right, r.bottom};
    return r;
}

} // namespace

void CPanelVistrel1::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    // The order matters: each step paints over the one before, so the caps must follow the body
    // and the picture, and the outlines come last.
    DrawBezelAndInlay(dc, doc, update);
    DrawPanelImageResource(dc, QColor(Qt::white));
    DrawButtonCaps(dc, doc, update);
    DrawAreaOutlines(dc, doc);
}

void CPanelVistrel1::DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT /*update*/)
{
    std::array<RECT, 3> shapes{TopEllipse, Body, Faceplate};
    for (RECT &r : shapes)
        ScaleRectForDisplay(&r);
    QPainter &painter = dc.painter();
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::black);
    {
        // The inner block ends this object's life before the painter's state is restored below.
        const DevicePixels pixels(dc);
        painter.drawEllipse(pixels.rect(shapes[0]));
    }
    painter.restore();
    dc.fillSolidRect(shapes[1], Qt::black);
    dc.fillSolidRect(shapes[2], doc.m_rgbBezel.toQColor());
}

void CPanelVistrel1::DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    QPainter &painter = dc.painter();
    painter.save();
    const bool whiteFaceplate = doc.m_PanelInfo.BezelFinishName == QLatin1String("White Faceplate");
    // The caps' outline has to stand out from the faceplate, so it turns black on the white one.
    painter.setPen(QPen(whiteFaceplate ? Qt::black : Qt::white, 0));
    for (const CAreaVirevevo &area : ButtonAreas()) {
        RECT cap = area.HitRect;
        ScaleRectForDisplay(&cap);
        // Hidden and combined short caps have IsVisible cleared and drop out here, as do caps
        // outside the update rectangle.
        if (!cap.intersects(update) || !area.IsVisible || !area.IsButton)
            continue;
        // While DigitalFeedback is set, the light grey replaces the cap's own colour, which stays
        // stored.
        const QColor fill = area.DigitalFeedback ? PressedCap : area.CapColor.toQColor();
        painter.setBrush(fill);
        drawRoundedCap(dc, cap);
        if (!area.IsSelected)
            continue;
        // In the programming modes only the half of a long cap that was hit turns white, since
        // each half is a button of its own. The other modes mark the whole cap.
        if (IsProgrammingMode(doc.m_nMode)) {
            painter.setBrush(Qt::white);
            drawRoundedCap(dc, selectedPart(cap, m_nLongCapPart, IsVertical(area)));
        } else {
            // White stripes over the cap's colour, aligned with the device's origin.
            painter.setBrushOrigin(0, 0);
            painter.setBrush(QBrush(Qt::white, Qt::BDiagPattern));
            drawRoundedCap(dc, cap);
        }
    }
    painter.restore();
}

void CPanelVistrel1::DrawAreaFrames(PaintContext &dc, RECT update)
{
    const CPanelDocument &doc = Doc();
    const RECT bounds{update.left - FrameSearchMargin, update.top - FrameSearchMargin,
                      update.right + FrameSearchMargin, update.bottom + FrameSearchMargin};
    for (const auto &[index, area] : ModelAreas(Traits.model.lastIndex)) {
        RECT r = area.Rect;
        ScaleRectForDisplay(&r);
        if (!r.intersects(bounds) || !area.IsVisible || area.IsButton || area.IsHidden)
            continue;
        // A selected area gets its solid frame even when the areas are not to be shown; the dotted
        // frame depends on that option.
        if (area.IsSelected)
            DrawAreaPen(dc, doc, index);
        else if (doc.GetShowAreas())
            DrawDottedFrame(dc, r);
    }
}

void CPanelVistrel1::DrawAreaPen(PaintContext &dc, const CPanelDocument &doc, int areaIndex)
{
    // The index is checked before it is used, so a number that names no area draws nothing.
    const CAreaVirevevo *area = IsButtonIndex(areaIndex) ? Area(areaIndex) : nullptr;
    if (!area)
        return;
    RECT r = area->Rect;
    ScaleRectForDisplay(&r);
    DrawPolyline(dc, r, doc.m_rgbText.toQColor(), SelectedFrameWidth);
}

void CPanelVistrel1::DrawDottedFrame(PaintContext &dc, RECT rect)
{
    const QColor colour = dc.isPrinting() ? QColor(Qt::black) : Doc().m_rgbText.toQColor();
    QPainter &painter = dc.painter();
    painter.save();
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    {
        const DevicePixels pixels(dc);
        painter.drawRect(pixels.rect(rect));
    }
    painter.restore();
}

std::vector<CPanelVistrel1::DivisionLine> CPanelVistrel1::DivisionLines(int index, const CAreaVistrel1 &area) const
{
    std::vector<DivisionLine> lines;
    const RECT &r = area.Rect;
    // Layout y falls downwards, so subtracting moves down. A text area with top -1500, left 200
    // and right 700 gets its top line at -1560, from 175 to 725.
    const int top = r.top - LineBelowTop;
    const int left = r.left - LineBeyondSide;
    const int right = r.right + LineBeyondSide;
    if (area.DrawsLine(0))
        lines.push_back({{left, top}, {right, top}, true});
    const int capIndex = index + Traits.capOffset;
    // The paired cap's number can lie past the end of the array for the higher text areas, so it
    // is checked before the lookup. Without a cap there is no lower end for the sides, and only
    // the top line is returned.
    const CAreaVirevevo *cap = capIndex <= LastAreaIndex() ? Area(capIndex) : nullptr;
    if (!cap || !cap->IsButton)
        return lines;
    // A cap whose bottom is at -2000 puts the line at -2100, or at -2036 when the cap is vertical.
    const int bottom = cap->HitRect.bottom - (IsVertical(*cap) ? LineBelowVerticalCap : LineBelowCap);
    if (area.DrawsLine(1))
        lines.push_back({{right, top}, {right, bottom}, false});
    if (area.DrawsLine(2))
        lines.push_back({{left, bottom}, {right, bottom}, true});
    if (area.DrawsLine(3))
        lines.push_back({{left, top}, {left, bottom}, false});
    return lines;
}

void CPanelVistrel1::DrawDivisionLines(PaintContext &dc, RECT /*update*/)
{
    const CPanelDocument &doc = Doc();
    // The scope brings back the mapping and the painter's state, so the pen set below does not
    // leak into later drawing.
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    const DevicePixels pixels(dc);
    QPainter &painter = pixels.painter();
    painter.setPen(QPen(doc.m_rgbText.toQColor(), 0));
    for (const auto &[index, area] : ModelAreas<CAreaVistrel1>(Traits.model.lastIndex)) {
        if (area.IsButton || !area.IsVisible)
            continue;
        // Each line is taken by value because its ends are scaled in place.
        for (DivisionLine line : DivisionLines(index, area)) {
            ScalePointForDisplay(&line.from);
            ScalePointForDisplay(&line.to);
            painter.drawLine(pixels.point(line.from).toPoint(), pixels.point(line.to).toPoint());
        }
    }
}

void CPanelVistrel1::ScalePointForDisplay(POINT *p) const
{
    // Adding half a display unit before truncating rounds to the nearest one, and the negative
    // factor turns y downwards. The point (137, -1437) gives 14.2 and 144.2 and so becomes (14,
    // 144).
    p->x = static_cast<int>((p->x + PointShift) * 0.1);
    p->y = static_cast<int>((p->y - PointShift) * -0.1);
}

void CPanelVistrel1::InvalidateArea(const CAreaVirevevo &area) const
{
    if (IPanelView *view = Context().view)
        view->InvalidateDeviceRect(RepaintRect(area));
}

RECT CPanelVistrel1::RepaintRect(int areaIndex) const
{
    return RepaintRect(*Area(areaIndex));
}

RECT CPanelVistrel1::RepaintRect(const CAreaVirevevo &area) const
{
    // This calls the panel's HitRect function, not the area's field of that name. The margins
    // below assume display units with top smaller than bottom; in layout units they would shrink
    // the height instead.
    const RECT r = HitRect(area);
    return {r.left - RepaintMargin, r.top - RepaintMargin, r.right + RepaintMargin, r.bottom + RepaintMargin};
}
