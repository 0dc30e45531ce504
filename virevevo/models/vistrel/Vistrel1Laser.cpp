/*
 * Sends the keypad to the laser engraver in two kinds of pass: rasters for division lines and
 * texts, vectors for the caps' cut paths and the faceplate's outline. Positions taken from the
 * panel's picture are first shifted back onto the faceplate and then turned into printer pixels by
 * ToLaserPoint or ToLaserRect. That conversion may be applied only once to a shape, so rectangles
 * stay in layout units for as long as something is still measured or stacked in them. The division
 * lines must be drawn before the texts, whose white boxes cover them.
 */
#include "virevevo/models/vistrel/PanelVistrel1.h"

#include "platform/painting/DrawTextFlags.h"
#include "platform/painting/PaintContext.h"

#include <QPainter>

namespace {

// The faceplate's corner lies this far (layout units) right of and below the page's.
constexpr int LaserOriginX = 500;
constexpr int LaserOriginY = 750;
constexpr double UnitsPerInch = 1000.0;
constexpr int HorizontalLinePen = 3;
constexpr int VerticalLinePen = 6;
constexpr double CutPathCorner = 0.14;
constexpr int StackedLinesDrop = 25;
constexpr int BoxMargin = 5;
// The faceplate's outline, on the faceplate.
constexpr int FaceplateWidth = 2335;
constexpr int FaceplateHeight = 3760;

int laserPixels(double units, double dpi)
{
    // The step through single precision absorbs tiny errors before the cut. 290 units at 100 dpi
    // come to 28.999999999999996 in double precision, which would truncate to 28; as a float it is
    // 29.
    return static_cast<int>(static_cast<float>(units / UnitsPerInch * dpi));
}

// Back from the panel's picture onto the faceplate.
RECT onFaceplate(RECT r)
{
    const VistrelTraits &t = CPanelVistrel1::Traits;
    return {r.left - t.faceplateShiftX, r.top - t.faceplateShiftY, r.right - t.faceplateShiftX,
            r.bottom - t.faceplateShiftY};
}

} // namespace

void CPanelVistrel1::ToLaserPoint(const PaintContext &dc, POINT *p)
{
    // At 600 dpi the faceplate's corner (0, 0) lands on pixel (300, 450). Layout y falls downwards
    // while pixels grow downwards, hence the subtraction in the next line.
    p->x = laserPixels(p->x + LaserOriginX, dc.dpiX());
    p->y = laserPixels(LaserOriginY - p->y, dc.dpiY());
}

void CPanelVistrel1::ToLaserRect(const PaintContext &dc, RECT *r)
{
    r->left = laserPixels(r->left + LaserOriginX, dc.dpiX());
    r->right = laserPixels(r->right + LaserOriginX, dc.dpiX());
    r->top = laserPixels(LaserOriginY - r->top, dc.dpiY());
    r->bottom = laserPixels(LaserOriginY - r->bottom, dc.dpiY());
}

void CPanelVistrel1::PrintLaserBoth(PaintContext &dc)
{
    PrintLaserRasters(dc);
    PrintLaserVectors(dc);
}

void CPanelVistrel1::PrintLaserRasters(PaintContext &dc)
{
    LaserDivisionLines(dc);
    LaserAreaTexts(dc);
}

void CPanelVistrel1::PrintLaserVectors(PaintContext &dc)
{
    LaserCapCutPaths(dc);
    LaserFaceplateOutline(dc);
}

void CPanelVistrel1::LaserDivisionLines(PaintContext &dc)
{
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    const DevicePixels pixels(dc);
    QPainter &painter = pixels.painter();
    const auto toPixels = [&](POINT p) {
        const VistrelTraits &t = Traits;
        // DivisionLines works on the panel's picture, so the shift has to come off before the
        // conversion to pixels.
        p = {p.x - t.faceplateShiftX, p.y - t.faceplateShiftY};
        ToLaserPoint(dc, &p);
        return pixels.point(p).toPoint();
    };
    for (const auto &[index, area] : ModelAreas<CAreaVistrel1>(Traits.model.lastIndex)) {
        if (area.IsButton || !area.IsVisible)
            continue;
        for (const DivisionLine &line : DivisionLines(index, area)) {
            painter.setPen(QPen(Qt::black, line.horizontal ? HorizontalLinePen : VerticalLinePen));
            painter.drawLine(toPixels(line.from), toPixels(line.to));
        }
    }
}

void CPanelVistrel1::LaserAreaTexts(PaintContext &dc)
{
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    for (const auto &[index, area] : ModelAreas(Traits.model.lastIndex)) {
        if (area.IsButton || !area.IsVisible)
            continue;
        // These areas get their white box whatever their alignment or number of lines, and before
        // any text is drawn.
        if (IsSecondSetAreaId(index))
            DrawTextBackground(dc, area);
        // Only the copy is moved and converted. The area itself stays in layout units, which
        // DrawTextBackground expects because it does its own conversion.
        CAreaVirevevo copy = area;
        copy.Rect = onFaceplate(area.Rect);
        const bool topAligned = area.JustificationVert == 0;
        if (area.NumTextLines == 1) {
            ToLaserRect(dc, &copy.Rect);
            // Text at the top of its area shares the space with the top division line, so the line
            // is covered first and the text drawn over the box.
            if (topAligned)
                DrawTextBackground(dc, area);
            // The two justification values are used directly as drawing flags.
            const unsigned flags = static_cast<unsigned>(area.JustificationVert)
                                   | static_cast<unsigned>(area.JustificationHorz) | DrawTextFlags::SingleLine
                                   | DrawTextFlags::NoClip;
            DrawAreaTextGdi(dc, copy, flags);
        } else if (area.NumTextLines == 2 && area.IsVertical) {
            // Here the rectangle is not yet in pixels, because DrawStackedLines still divides it
            // up in layout units. Subtracting 25 moves the text down by 0.025 inch.
            copy.Rect.top -= StackedLinesDrop;
            copy.Rect.bottom -= StackedLinesDrop;
            DrawTextBackground(dc, area);
            DrawStackedLines(dc, copy);
        } else if (area.NumTextLines == 2) {
            ToLaserRect(dc, &copy.Rect);
            if (topAligned)
                DrawTextBackground(dc, area);
            DrawLinesSideBySide(dc, copy);
        }
    }
}

void CPanelVistrel1::DrawTextBackground(PaintContext &dc, const CAreaVirevevo &area)
{
    // Without a first line there is no box, even if the second line has text.
    if (area.TextLine1.isEmpty())
        return;
    const RECT r = onFaceplate(area.UpperRect);
    // The box of the text as drawn: in its fonts at the area's text height, which is also
    // the box's height, and a pair side by side a blank of line one's apart. Measured in
    // the fonts' saved size it missed the text and hid the top line beside it.
    const LOGFONT font1 = AreaHeightPointFont(area.LogFont1, area);
    const bool sideBySide = area.NumTextLines == 2 && !area.IsVertical;
    const QString line1 = sideBySide ? area.TextLine1 + QLatin1Char(' ') : area.TextLine1;
    const SIZE first = MeasureAreaTextExtent(line1, font1, &dc);
    int w = first.cx;
    const int h = first.cy;
    if (sideBySide)
        w += MeasureAreaTextExtent(area.TextLine2, AreaHeightPointFont(area.LogFont2, area), &dc).cx;
    const int mid = r.top + (r.bottom - r.top) / 2;
    RECT box{r.left, mid - h / 2, r.right, mid + h / 2};
    const int cx = r.left + (r.right - r.left) / 2;
    // For a rectangle from 200 to 800 and a text 300 wide, the box runs from 195 to 500 on the
    // left, from 345 to 655 in the centre and from 495 to 805 on the right. With another value it
    // keeps the rectangle's full width.
    switch (area.JustificationHorz) {
    case 0:
        box.left = r.left - BoxMargin;
        box.right = r.left + w;
        break;
    case 1:
        box.left = cx - w / 2 - BoxMargin;
        box.right = cx + w / 2 + BoxMargin;
        break;
    case 2:
        box.left = r.right - w - BoxMargin;
        box.right = r.right + BoxMargin;
        break;
    default:
        break;
    }
    ToLaserRect(dc, &box);
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    dc.fillSolidRect(box, Qt::white);
}

void CPanelVistrel1::DrawStackedLines(PaintContext &dc, const CAreaVirevevo &area)
{
    const SIZE first = MeasureAreaTextExtent(area.TextLine1, area.LogFont1, &dc);
    const SIZE second = MeasureAreaTextExtent(area.TextLine2, area.LogFont2, &dc);
    int height = area.TextLine1.isEmpty() ? 0 : first.cy;
    if (area.NumTextLines == 2 && !area.TextLine2.isEmpty())
        height += GetLineGap() + second.cy;
    const RECT &a = area.Rect;
    // Centres the block. With top -1000, bottom -1200 and a height of 120, the 80 units left over
    // are halved and the first line starts at -1040, so the block ends at -1160.
    int t = a.top - (a.top - a.bottom - height) / 2;
    const unsigned flags = static_cast<unsigned>(area.JustificationHorz) | DrawTextFlags::NoPrefix
                           | DrawTextFlags::NoClip | DrawTextFlags::SingleLine | DrawTextFlags::VCenter;
    // Each line as a one-line area of its own.
    const auto drawLine = [&](const QString &text, const LOGFONT &font, int lineHeight) {
        CAreaVirevevo line = area;
        line.TextLine1 = text;
        line.LogFont1 = font;
        line.Rect = {a.left, t, a.right, t - lineHeight};
        // The conversion comes last, on this line's own copy, so that the stacking is done wholly
        // in layout units.
        ToLaserRect(dc, &line.Rect);
        DrawAreaTextGdi(dc, line, flags);
    };
    if (!area.TextLine1.isEmpty()) {
        drawLine(area.TextLine1, area.LogFont1, first.cy);
        // The lambda holds t by reference, so the second line is placed from this lowered value.
        t -= first.cy + GetLineGap();
    }
    if (area.NumTextLines == 2 && !area.TextLine2.isEmpty())
        drawLine(area.TextLine2, area.LogFont2, second.cy);
}

void CPanelVistrel1::LaserCapCutPaths(PaintContext &dc)
{
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    QPainter &painter = dc.painter();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    // The corner's diameter is cut to whole pixels before it is halved: at 600 dpi 0.14 inch is 84
    // pixels and the radius 42.
    const qreal rx = static_cast<int>(dc.dpiX() * CutPathCorner) / 2.0;
    const qreal ry = static_cast<int>(dc.dpiY() * CutPathCorner) / 2.0;
    for (const CAreaVirevevo &area : ButtonAreas()) {
        // Short caps that were combined are invisible, so only the long cap in their place is cut.
        if (!area.IsVisible || !area.IsButton)
            continue;
        // The cut path is converted without the shift that the texts and division lines need.
        RECT r = area.CutPath;
        ToLaserRect(dc, &r);
        const DevicePixels pixels(dc);
        painter.drawRoundedRect(pixels.rect(r), rx, ry);
    }
}

void CPanelVistrel1::LaserFaceplateOutline(PaintContext &dc)
{
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    const DevicePixels pixels(dc);
    QPainter &painter = pixels.painter();
    painter.setPen(QPen(Qt::black, 0));
    QPolygon outline;
    // The first corner is repeated at the end because a polyline does not close itself. At 600 dpi
    // the outline runs from (300, 450) to (1701, 2706).
    for (POINT p : {POINT{0, 0}, POINT{FaceplateWidth, 0}, POINT{FaceplateWidth, -FaceplateHeight},
                    POINT{0, -FaceplateHeight}, POINT{0, 0}}) {
        ToLaserPoint(dc, &p);
        outline << pixels.point(p).toPoint();
    }
    painter.drawPolyline(outline);
}
