/*
 * Draws an area's two text lines, side by side on one row or stacked, with a screen and a print
 * routine for each. Each routine builds a SetLine per line from its face and size, gets positions
 * from TextPlacement, fills boxes behind the text where FillsBoxesBehindText says so, and then
 * draws. The fills must come first, or they would cover the text. Side-by-side lines in one face
 * skip the placement and go out as a single string. The screen routines work under a text mapping,
 * while the print routines place lines by their nominal heights.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/TextBlock.h"
#include "virevevo/panel/text/AreaTextSetting.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/text/TextFaces.h"
#include "virevevo/panel/text/TextPlacement.h"

#include <QFont>

#include <algorithm>

namespace {

// One of an area's two lines as it is set: text, face and size, the em in points and in
// text-space units.
struct SetLine
{
    // The em is derived from the same size that is kept in points. Measuring goes by em and
    // drawing by points, so changing one alone would make the measured boxes and the drawn text
    // disagree.
    SetLine(const PaintContext &dc, const QString &lineText, const QString &face, float size)
        : text(lineText), font(TextBlockFace(face)), points(size), em(AreaTextSetting::EmUnits(dc, size))
    {
    }

    QString text;
    QFont font;
    float points;
    qreal em;
};

void draw(PaintContext &dc, const SetLine &line, const QTextOption &format, const QRectF &rect, const QColor &color)
{
    AreaTextSetting::Draw(dc, line.text, line.font, line.points, format, rect, color);
}

} // namespace

// Lines in different faces are measured one by one, and line two starts where line one's measured
// width ends.
void CPanelVirevevo::DrawTwoLines(PaintContext &dc, const QColor &color, const CAreaVirevevo *area)
{
    // Named so that it lives until the function returns: the measuring, filling and drawing below
    // all happen under this one mapping.
    const MappingScope mapping(dc, AreaTextSetting::ScreenTextMapping(dc, Doc()));
    const QRectF rect = ScreenTextRect(area);
    const QString &face1 = area->LogFont1.lfFaceName;
    const QString &face2 = area->LogFont2.lfFaceName;
    // The added space separates the texts, both in the joined string and in line one's measured
    // width. An empty line one still leaves that space before line two.
    const SetLine one(dc, area->TextLine1 + QLatin1Char(' '), face1, ScreenEmPoints(dc, face1, area));
    const SetLine two(dc, area->TextLine2, face2, ScreenEmPoints(dc, face2, area));
    const QTextOption format = CreateStringFormat(area);
    const bool boxes = FillsBoxesBehindText();
    const QColor bezel = Doc().m_rgbBezel.toQColor();

    // In one face the pair is one string in line one's font.
    if (face1 == face2) {
        // Equal faces give equal sizes here, as both come from the same arguments, so line one's
        // points serve for the whole string.
        const SetLine joined(dc, one.text + two.text, face1, one.points);
        if (boxes)
            FillTextBackground(dc, joined.text, one.points, joined.font, joined.em, format, rect, bezel);
        draw(dc, joined, format, rect, color);
        return;
    }
    const QSizeF a = MeasureTextRanges(one.text, one.font, one.em, format, rect).size();
    const QSizeF b = MeasureTextRanges(two.text, two.font, two.em, format, rect).size();
    // In a rectangle from 0 to 100, with widths 30 and 20 and the centring code 1, x1 is (100 -
    // 50) / 2 = 25 and x2 is 25 + 30 = 55.
    const auto place = TextPlacement::PlaceSideBySide(area->JustificationHorz, area->JustificationVert, rect,
                                                      static_cast<float>(a.width()), static_cast<float>(b.width()),
                                                      static_cast<float>(a.height()), static_cast<float>(b.height()));
    if (boxes) {
        // Each box begins 2 units left of its text and is 2 units wider, so it ends at the text's
        // measured right edge. Box two therefore overlaps the end of box one, and both must be
        // filled before either line is drawn.
        dc.fillTextSpaceRect(QRectF(place.x1 - 2, place.y1 + 2, a.width() + 2, one.points), bezel);
        dc.fillTextSpaceRect(QRectF(place.x2 - 2, place.y2 + 2, b.width() + 2, two.points), bezel);
    }
    // Each text gets its own measured box as layout rectangle, so its place comes from
    // PlaceSideBySide and not from the area's whole rectangle.
    draw(dc, one, format, QRectF(QPointF(place.x1, place.y1), a), color);
    draw(dc, two, format, QRectF(QPointF(place.x2, place.y2), b), color);
}

// Follows the steps of DrawTwoLines without a mapping scope. Only the widths are measured.
void CPanelVirevevo::DrawTwoLinesPrint(PaintContext &dc, const QColor &color, const CAreaVirevevo *area)
{
    const QRectF rect = PrintTextRect(area);
    const QString &face1 = area->LogFont1.lfFaceName;
    const QString &face2 = area->LogFont2.lfFaceName;
    const float height1 = GetTextHeightMils(TextFaces::IsArial(face1), area);
    const float height2 = GetTextHeightMils(TextFaces::IsArial(face2), area);
    const SetLine one(dc, area->TextLine1 + QLatin1Char(' '), face1, PrintEmPoints(dc, face1, area));
    const SetLine two(dc, area->TextLine2, face2, PrintEmPoints(dc, face2, area));
    const QTextOption format = CreateStringFormat(area);
    const bool boxes = FillsBoxesBehindText();

    if (face1 == face2) {
        const SetLine joined(dc, one.text + two.text, face1, one.points);
        if (boxes)
            FillTextBackground(dc, joined.text, height1, joined.font, joined.em, format, rect, Qt::white);
        draw(dc, joined, format, rect, color);
        return;
    }
    const qreal width1 = MeasureTextRanges(one.text, one.font, one.em, format, rect).width();
    const qreal width2 = MeasureTextRanges(two.text, two.font, two.em, format, rect).width();
    // On paper the lines stand in boxes as tall as the text is meant to be.
    const auto place = TextPlacement::PlaceSideBySide(area->JustificationHorz, area->JustificationVert, rect,
                                                      static_cast<float>(width1), static_cast<float>(width2),
                                                      height1, height2);
    if (boxes) {
        // The shade is worked out from area->Rect, where y grows upwards, so its lower edge is the
        // top minus the height. The y values in place belong to the y-down layout rectangle and
        // would not fit here.
        const float top1 = TextPlacement::PrintShadeTop(area->JustificationVert, area->Rect, height1);
        const float top2 = TextPlacement::PrintShadeTop(area->JustificationVert, area->Rect, height2);
        const auto whole = [](qreal v) { return static_cast<std::int32_t>(v); };
        // Box one ends at the x where box two starts, and both truncate that same value, so they
        // meet without a gap or an overlap.
        dc.fillSolidRect({whole(place.x1), whole(top1), whole(place.x2), whole(top1 - height1)}, Qt::white);
        dc.fillSolidRect({whole(place.x2), whole(top2), whole(place.x2 + width2), whole(top2 - height2)}, Qt::white);
    }
    draw(dc, one, format, QRectF(place.x1, place.y1, width1, height1), color);
    draw(dc, two, format, QRectF(place.x2, place.y2, width2, height2), color);
}

// Each line is drawn across the full width of the rectangle, so its horizontal place is left to
// the text format. Line one gets no added space, as the two texts do not share a row.
void CPanelVirevevo::DrawTwoSeparateLines(PaintContext &dc, const QColor &color, const CAreaVirevevo *area)
{
    const MappingScope mapping(dc, AreaTextSetting::ScreenTextMapping(dc, Doc()));
    const QRectF rect = ScreenTextRect(area);
    const QString &face1 = area->LogFont1.lfFaceName;
    const QString &face2 = area->LogFont2.lfFaceName;
    const SetLine one(dc, area->TextLine1, face1, ScreenEmPoints(dc, face1, area));
    const SetLine two(dc, area->TextLine2, face2, ScreenEmPoints(dc, face2, area));
    const float scale = GetDpiScale(dc).second;
    // The taller of the two nominal heights, brought to the device's vertical scale, sets the one
    // gap. Dividing by ScreenTextScale turns a gap of 50 into 5 display units.
    const float tallest = std::max(GetTextHeightMils(TextFaces::IsArial(face1), area) * scale,
                                   GetTextHeightMils(TextFaces::IsArial(face2), area) * scale);
    const float gap = GetLineGapForHeight(tallest, area) / TextPlacement::ScreenTextScale;
    // The sizes in points stand as the heights of the line boxes in display units.
    const QString trimmed1 = one.text.trimmed();
    // The emptiness test uses the trimmed text, so a line one of nothing but blanks counts as
    // empty.
    const auto place =
        TextPlacement::PlaceStacked(area->JustificationVert, rect, one.points, two.points, gap, trimmed1.isEmpty());
    const QTextOption format = CreateStringFormat(area);
    if (FillsBoxesBehindText())
        FillTwoLineBackgrounds(dc, trimmed1, place.y1, one.font, one.em, two.text, place.y2, two.points, two.font,
                               two.em, format, rect, Doc().m_rgbBezel.toQColor());
    draw(dc, one, format, QRectF(rect.x(), place.y1, rect.width(), one.points), color);
    draw(dc, two, format, QRectF(rect.x(), place.y2, rect.width(), two.points), color);
}

// Stacks the lines by nominal height, which serves both for the placement and for the rectangles
// drawn into.
void CPanelVirevevo::DrawTwoSeparateLinesPrint(PaintContext &dc, const QColor &color, const CAreaVirevevo *area)
{
    const QRectF rect = PrintTextRect(area);
    const QString &face1 = area->LogFont1.lfFaceName;
    const QString &face2 = area->LogFont2.lfFaceName;
    const float height1 = GetTextHeightMils(TextFaces::IsArial(face1), area);
    const float height2 = GetTextHeightMils(TextFaces::IsArial(face2), area);
    const SetLine one(dc, area->TextLine1, face1, PrintEmPoints(dc, face1, area));
    const SetLine two(dc, area->TextLine2, face2, PrintEmPoints(dc, face2, area));
    const float gap = GetLineGapForHeight(std::max(height1, height2), area) * WidePanelFactor(dc);
    const auto place = TextPlacement::PlaceStacked(area->JustificationVert, rect, height1, height2, gap);
    const QTextOption format = CreateStringFormat(area);
    if (FillsBoxesBehindText()) {
        // One white box across the area's height, as wide as line one.
        const qreal width = MeasureTextRanges(one.text, one.font, one.em, format, rect).width();
        const float left = TextPlacement::PlaceSideBySide(area->JustificationHorz, 0, rect,
                                                          static_cast<float>(width), 0, 0, 0).x1;
        dc.fillSolidRect({static_cast<std::int32_t>(left), area->Rect.top, static_cast<std::int32_t>(left + width),
                          area->Rect.bottom},
                         Qt::white);
    }
    draw(dc, one, format, QRectF(rect.x(), place.y1, rect.width(), height1), color);
    draw(dc, two, format, QRectF(rect.x(), place.y2, rect.width(), height2), color);
}
