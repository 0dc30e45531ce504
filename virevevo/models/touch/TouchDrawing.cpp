/*
 * Paints the touch panels from their traits row: bezel and inlay first, then picture and caps in
 * the row's order, then the outlines. Areas are kept in layout units with y growing upwards, and
 * each rectangle passes through ScaleRectForDisplay before it is painted or compared with the
 * update rectangle. CPanelVoskar1 takes its own path, a metafile in the plain modes and drawn
 * shapes in the laser modes.
 */
#include "virevevo/models/touch/TouchPanels.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/areas/AreaReach.h"
#include "virevevo/panel/PanelDocument.h"

#include <QPainter>

#include <cmath>

namespace {

const QColor PressedGrey(171, 171, 171);
const QColor ScreenGrey(192, 192, 192);
constexpr int SelectionWidth = 3;
constexpr int PressedWidthDivisor = 15;
constexpr int PressedTopInset = 5;
constexpr int BezelCorner = 20;
constexpr int ScreenCorner = 10;

// A rounded rectangle in display units, its corner's ellipse and the pen's width in
// display units too, as the platform draws one: the pen centred on the edge.
void roundRect(PaintContext &dc, const RECT &r, int corner, const QColor &fill, const QColor &pen, int penWidth)
{
    const DevicePixels pixels(dc);
    const QRectF device = pixels.rect(r);
    // Device pixels per display unit: a rectangle 100 wide that covers 150 pixels gives 1.5, so a
    // corner of 20 gets a radius of 15. An empty width falls back to 1 instead of dividing by
    // zero.
    const double scale = r.width() != 0 ? device.width() / std::abs(r.width()) : 1.0;
    QPainter &painter = pixels.painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // In Qt a pen of width 0 still draws a line one pixel wide, so callers that want no visible
    // edge pass the fill colour as the pen too.
    painter.setPen(penWidth > 0 ? QPen(pen, penWidth * scale) : QPen(pen, 0));
    painter.setBrush(fill);
    const double radius = corner * scale / 2;
    painter.drawRoundedRect(device, radius, radius);
    painter.restore();
}

// y grows upwards, so the height h is negative: taking h / d off the top raises it and
// adding it to the bottom lowers it.
RECT grownOutline(const RECT &a, const CapOutline &o)
{
    // With divisors 6 and 2 and a shift of -5, an area 600 wide from top 0 to bottom -300 gives w
    // = 100 and h = -150: 100 wider at each side, top 145, bottom -455.
    const int w = (a.right - a.left) / o.widthDivisor;
    const int h = (a.bottom - a.top) / o.heightDivisor;
    return {a.left - w, a.top - h + o.shiftY, a.right + w, a.bottom + h + o.shiftY};
}

} // namespace

void CPanelTouchBase::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    DrawBezelAndInlay(dc, doc, update);
    // The order matters because the picture's white is left out: caps painted first show through
    // its openings, while caps painted second cover it.
    if (m_traits.order == DrawOrder::CapsUnderPicture) {
        DrawButtonCaps(dc, doc, update);
        DrawPanelImageResource(dc, Qt::white);
    } else {
        DrawPanelImageResource(dc, Qt::white);
        DrawButtonCaps(dc, doc, update);
    }
    if (m_traits.outlinesWhenEmbedded || !doc.IsEmbedded())
        DrawAreaOutlines(dc, doc);
}

void CPanelTouchBase::DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    const RoundCaps &caps = m_traits.caps;
    // Rounded caps need a corner and either a laser mode or everyMode; a row with corner 10 alone
    // falls back to the base's caps in the plain modes.
    if (caps.corner == 0 || (!caps.everyMode && !InLaserMode())) {
        CPanelVirevevo::DrawButtonCaps(dc, doc, update);
        return;
    }
    const QColor fill = doc.m_rgbCap.toQColor();
    const QColor pen = doc.m_rgbText.toQColor();
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (!caps.everyArea && !area.IsBlank())
            continue;
        RECT r = area.Rect;
        ScaleRectForDisplay(&r);
        if (r.intersects(update))
            roundRect(dc, r, caps.corner, fill, pen, caps.penWidth);
    }
}

void CPanelTouchBase::DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc)
{
    const CapOutline &o = m_traits.outline;
    if (o.kind == OutlineKind::Base) {
        CPanelVirevevo::DrawAreaOutlines(dc, doc);
        return;
    }
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (!o.everyArea && !area.IsButton)
            continue;
        // The divisors and the shift are in layout units, so the outline grows before it is
        // scaled.
        if (o.kind == OutlineKind::Grown) {
            RECT r = grownOutline(area.Rect, o);
            ScaleRectForDisplay(&r);
            area.DrawOutline(dc, r);
            continue;
        }
        if (!area.DigitalFeedback)
            continue;
        // An area 600 wide loses 40 at each side; the division truncates, so one narrower than 15
        // loses nothing.
        const int d = (area.Rect.right - area.Rect.left) / PressedWidthDivisor;
        RECT r{area.Rect.left + d, area.Rect.top, area.Rect.right - d, area.Rect.bottom};
        ScaleRectForDisplay(&r);
        // These insets are display units and so follow the scaling, after which y grows downwards
        // and adding to the top shrinks the fill.
        r.top += PressedTopInset;
        r.bottom -= o.bottomInset;
        dc.fillSolidRect(r, PressedGrey);
    }
}

void CPanelTouchBase::DrawAreaPen(PaintContext &dc, const CPanelDocument &doc, int areaIndex)
{
    if (m_traits.selectionWidthInLaserModes == 0) {
        CPanelVirevevo::DrawAreaPen(dc, doc, areaIndex);
        return;
    }
    const CAreaVirevevo *area = IsButtonIndex(areaIndex) ? Area(areaIndex) : nullptr;
    if (!area)
        return;
    // Black shows only on exactly white caps; any other, near-white included, gets white.
    const QColor colour = doc.m_rgbCap == RgbColor{255, 255, 255} ? QColor(Qt::black) : QColor(Qt::white);
    RECT r = area->Rect;
    ScaleRectForDisplay(&r);
    DrawPolyline(dc, r, colour, InLaserMode() ? m_traits.selectionWidthInLaserModes : SelectionWidth);
}

void CPanelTouchBase::DrawAreaFrames(PaintContext &dc, RECT update)
{
    // Framing and double clicks share the same last index, so an area without a frame can't be
    // opened either.
    AreaReach::DrawFrames(*this, dc, update, LastReachableAreaIndex());
}

void CPanelTouchBase::OnDoubleClick(unsigned /*flags*/, int x, int y)
{
    AreaReach::OpenAt(*this, x, y, LastReachableAreaIndex());
}

void CPanelVoskar1::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    // The plain modes leave out the caps and go straight from the metafile to the outlines.
    if (!InLaserMode()) {
        DrawFaceplateMetafile(dc);
        DrawAreaOutlines(dc, doc);
        return;
    }
    DrawBezelAndInlay(dc, doc, update);
    RECT screen = Screen;
    ScaleRectForDisplay(&screen);
    // The screen has to follow the bezel, whose fill would otherwise cover it.
    roundRect(dc, screen, ScreenCorner, ScreenGrey, ScreenGrey, 0);
    DrawButtonCaps(dc, doc, update);
    DrawAreaOutlines(dc, doc);
}

void CPanelVoskar1::DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT /*update*/)
{
    const SPanelInfo &info = doc.m_PanelInfo;
    RECT bezel{0, 0, info.PanelWidth, -info.PanelHeight};
    ScaleRectForDisplay(&bezel);
    const QColor inlay = doc.m_rgbInlay.toQColor();
    roundRect(dc, bezel, BezelCorner, inlay, inlay, 0);
}

