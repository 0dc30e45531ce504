/*
 * Draws the keypad on screen and on paper: housing, legend, one cap for each button and the
 * indicator circles. DrawPanel and DrawPanelPrint both lead to DrawKeypad, which works down the
 * positions and hands each cap's top and bottom to DrawCap. Sizes come from m_shape in layout
 * units with y growing upwards, so tops fall from cap to cap; DeviceRect and DevicePoint turn them
 * into device coordinates, scaling for the display only when not printing. Pen, brush and
 * background mode are painter state that carries over from step to step, hence the save and
 * restore pairs.
 */
#include "virevevo/models/orbel/PanelOrbel.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PrintPages.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace {

constexpr int HousingCorner = 125;
constexpr int CapCorner = 62;
constexpr int CircleSize = 50;
const QColor OutlineHatch(150, 0, 0);
const QColor Silver(192, 192, 192);
// The profile strip beside the caps: its outer edge and its thin and thick inner edges.
constexpr int ProfileOuter = 2100;
constexpr int ProfileInner = 2025;
constexpr int ProfileThin = 2065;
constexpr POINT SideLegend{1800, -50};
constexpr POINT ViewLegend{1800, -200};
// The legend's em: a tenth of an inch.
constexpr int LegendEm = 100;

} // namespace

QRectF CPanelOrbelBase::DeviceRect(const DevicePixels &pixels, RECT r) const
{
    if (!pixels.context().isPrinting())
        ScaleRectForDisplay(&r);
    return pixels.rect(r);
}

QPointF CPanelOrbelBase::DevicePoint(const DevicePixels &pixels, POINT p) const
{
    if (!pixels.context().isPrinting())
        ScalePointForDisplay(&p);
    return pixels.point(p).toPoint();
}

namespace {

// A rounded rectangle with corners `corner` layout units across, as the device shows it.
void drawRounded(QPainter &painter, const QRectF &rect, const QRectF &cornerBox)
{
    painter.drawRoundedRect(rect, cornerBox.width() / 2, cornerBox.height() / 2);
}

// The cap's side view: a straight strip for a spacer, else thick at the end its shingle faces.
std::array<POINT, 5> profile(const SOrbelPosition &position, int top, int bottom)
{
    if (position.IsSpacer)
        return {{{ProfileOuter, top}, {ProfileOuter, bottom}, {ProfileInner, bottom}, {ProfileInner, top},
                 {ProfileOuter, top}}};
    // The strip is 75 units wide at the bottom (2100 - 2025) and 35 at the top (2100 - 2065); the
    // last return swaps the two ends. Spacers are tested first, so their shingle has no effect
    // here.
    if (position.NormalShingle)
        return {{{ProfileOuter, top}, {ProfileOuter, bottom}, {ProfileInner, bottom}, {ProfileThin, top},
                 {ProfileOuter, top}}};
    return {{{ProfileOuter, top}, {ProfileInner, top}, {ProfileThin, bottom}, {ProfileOuter, bottom},
             {ProfileOuter, top}}};
}

} // namespace

void CPanelOrbelBase::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT /*update*/)
{
    DrawKeypad(dc, doc);
}

void CPanelOrbelBase::DrawKeypad(PaintContext &dc, const CPanelDocument &doc)
{
    const bool printing = dc.isPrinting();
    const QColor fill = printing ? QColor(Qt::white) : doc.m_rgbCap.toQColor();
    const QColor line = printing ? QColor(Qt::black) : doc.m_rgbText.toQColor();
    const OrbelShape &s = m_shape;
    const DevicePixels pixels(dc);
    // The corner box goes through the same mapping as the housing, so the rounding scales with it.
    // drawRounded takes half its sides as radii: 125 units across give a radius of 62.5.
    const QRectF housingCorner = DeviceRect(pixels, {0, 0, HousingCorner, -HousingCorner});

    QPainter &painter = pixels.painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QPen(line, 0));
    painter.setBrush(fill);
    const QRectF housing = DeviceRect(pixels, s.outline);
    drawRounded(painter, housing, housingCorner);
    if (s.legend) {
        const QFont font(QStringLiteral("Arial"));
        const double em = printing ? LegendEm : LegendEm / 10.0;
        POINT side = SideLegend;
        POINT view = ViewLegend;
        if (!printing) {
            ScalePointForDisplay(&side);
            ScalePointForDisplay(&view);
        }
        dc.textOut(side, QStringLiteral("Side"), font, em);
        dc.textOut(view, QStringLiteral("View"), font, em);
    }
    // The screen marks the housing, which is not engraved.
    if (!printing) {
        painter.setBrush(QBrush(OutlineHatch, Qt::DiagCrossPattern));
        drawRounded(painter, housing, housingCorner);
    }
    // Opaque mode makes Qt fill the gaps of a pattern brush with the background colour. DrawCap
    // relies on this for spacers; in transparent mode the housing's hatch would show through
    // theirs.
    painter.setBackgroundMode(Qt::OpaqueMode);

    int y = 0;
    for (int p = 1; p <= Positions; ++p) {
        const SOrbelPosition &position = Position(p);
        // A covered position has height 0 and is skipped without moving y, as the button above
        // already took up the room. The test also keeps the index into capHeights within 0..2.
        if (position.Height < 1 || position.Height > 3)
            continue;
        const int h = s.capHeights[static_cast<std::size_t>(position.Height - 1)];
        const int top = s.firstCapTop - y;
        DrawCap(pixels, position, top, top - h, fill, line);
        // The gap is added once for each button, not for each position: after a first cap of
        // height 2, the next top is firstCapTop - capHeights[1] - capGap.
        y += h + s.capGap;
    }
    DrawIndicatorCircles(pixels);
    painter.restore();
}

void CPanelOrbelBase::DrawCap(const DevicePixels &pixels, const SOrbelPosition &position, int top, int bottom,
                          const QColor &fill, const QColor &line)
{
    const OrbelShape &s = m_shape;
    QPainter &painter = pixels.painter();
    painter.save();
    painter.setPen(QPen(line, 0));
    if (position.IsSpacer) {
        painter.setBackground(fill);
        painter.setBrush(QBrush(line, Qt::BDiagPattern));
    } else {
        painter.setBrush(fill);
    }
    const QRectF corner = DeviceRect(pixels, {0, 0, CapCorner, -CapCorner});
    // Equal left and right edges mean the shape has no outer cap. It is drawn before the inner
    // cap, whose fill would otherwise be painted over.
    if (s.outerCapLeft != s.outerCapRight)
        drawRounded(painter, DeviceRect(pixels, {s.outerCapLeft, top, s.outerCapRight, bottom}), corner);
    drawRounded(painter, DeviceRect(pixels, {s.capLeft, top, s.capRight, bottom}), corner);

    if (s.profiles) {
        QPolygonF polygon;
        for (const POINT &point : profile(position, top, bottom))
            polygon << DevicePoint(pixels, point);
        // The brush goes back to the plain fill here, so a spacer's hatch does not spread to its
        // profile.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(fill);
        painter.drawPolygon(polygon);
    }
    painter.restore();
}

// Six circles, whatever the heights: one a position.
void CPanelOrbelBase::DrawIndicatorCircles(const DevicePixels &pixels)
{
    const OrbelShape &s = m_shape;
    QPainter &painter = pixels.painter();
    painter.save();
    painter.setBrush(Silver);
    for (int i = 0; i < Positions; ++i) {
        // circleTop is the lower edge of the first circle, as the rectangle reaches from y up to y
        // + 50. With a circleTop of -500 and a step of 800, the second circle spans -1250 to
        // -1300.
        const int y = s.circleTop - i * s.circleStep;
        painter.drawEllipse(DeviceRect(pixels, {s.circleLeft, y + CircleSize, s.circleLeft + CircleSize, y}));
    }
    painter.restore();
}

// A sideways finish turns the panel's picture, not the keypad, which stands upright and
// may reach below the turned panel's height.
int CPanelOrbelBase::PrintedPanelHeight() const
{
    return std::max(CPanelBexolBase::PrintedPanelHeight(), -m_shape.outline.bottom);
}

void CPanelOrbelBase::DrawPanelPrint(PaintContext &dc, int page, int pageCount)
{
    const CPanelDocument &doc = Doc();
    if (page == 1) {
        DrawFaceplateMetafile(dc);
        // The scope lasts to the end of this block, so the area text shares the keypad's mapping
        // and the order form does not. With a single page, both blocks run on it.
        const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
        DrawKeypad(dc, doc);
        if (doc.GetShowText())
            DrawAreasText(dc, PrintPages::PageInLogicalUnits(dc));
    }
    if (page == pageCount)
        PrintOrderForm(dc, doc, page);
}
