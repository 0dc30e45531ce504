/*
 * Draws the texts of the visible areas into the painter that DrawContentLayers passes on while a
 * picture is recorded. DrawAreaTexts chooses between a single line, two lines side by side and two
 * lines stacked, by the line count, the blank lines and IsVertical. The three drawing methods take
 * their sizes from GetTextHeightMils and meet in drawText, which turns points into an em.
 * Positions are in the layout units of RecordingSurface, where DpiScale is 1.
 */
#include "virevevo/models/plus/PanelVirevevoPlus.h"

#include "platform/painting/DrawTextFlags.h"
#include "platform/painting/TextBlock.h"
#include "virevevo/models/plus/RecordingSurface.h"
#include "virevevo/panel/text/TextFaces.h"

#include <QFont>
#include <QPainter>

#include <cmath>

namespace {

// Takes points and converts them here, 72 points to an em of 96 units, so callers must not pass an
// em already converted.
void drawText(QPainter &g, const QString &text, const QString &face, qreal points, const QTextOption &format,
              const QRectF &layout, const QColor &color)
{
    TextBlock(text, TextBlockFace(face), RecordingSurface::EmUnits(points), format, layout).draw(g, color);
}

} // namespace

// A line height of 0.2 inch is 200 units; with a text height of 140 the gap is 60. It turns
// negative when the text is taller than the line height, and the boxes of stacked lines then
// overlap.
float CPanelVirevevoPlus::GetLineGapMils(bool isArial, const CAreaVirevevo *area) const
{
    return static_cast<float>(area->LineHeightIN * 1000) - GetTextHeightMils(isArial, area);
}

// Lines count as empty when only white space is left of them. The stored lines are the
// user's and are drawn trimmed without being changed.
void CPanelVirevevoPlus::DrawAreaTexts(QPainter &g)
{
    // The colour is fixed into the picture while it is recorded, so m_bPrinting must be set before
    // the print picture is rebuilt, as DrawPanelPrint does.
    const QColor color = GetTextColor(m_bPrinting);
    for (int i = 1; i < m_nAreaCount; ++i) {
        const CAreaVirevevo *a = Area(i);
        if (!a || !a->IsVisible)
            continue;
        const QString line1 = a->TextLine1.trimmed();
        const QString line2 = a->TextLine2.trimmed();
        // Counts other than 1 and 2 draw nothing.
        if (a->NumTextLines == 1) {
            if (!line1.isEmpty())
                DrawOneTextLine(g, line1, a->LogFont1, color, a);
        } else if (a->NumTextLines == 2) {
            if (!line1.isEmpty() && !line2.isEmpty()) {
                if (a->IsVertical)
                    DrawTwoLinesStacked(g, color, a);
                else
                    DrawTwoLinesInRow(g, color, a);
            } else if (!line1.isEmpty()) {
                // With the other line blank, the one left is laid out as a single line over the
                // whole area, in its own font.
                DrawOneTextLine(g, line1, a->LogFont1, color, a);
            } else if (!line2.isEmpty()) {
                DrawOneTextLine(g, line2, a->LogFont2, color, a);
            }
        }
    }
}

void CPanelVirevevoPlus::DrawOneTextLine(QPainter &g, const QString &text, const LOGFONT &font, const QColor &color,
                                         const CAreaVirevevo *area)
{
    // A single line drops the fraction of its size, 140.7 becoming 140; the two-line methods keep
    // theirs.
    const float points =
        std::trunc(GetTextHeightMils(TextFaces::IsArial(font.lfFaceName), area) * RecordingSurface::DpiScale);
    drawText(g, text, font.lfFaceName, points, CreateStringFormat(area), RecordingSurface::AreaRect(area), color);
}

void CPanelVirevevoPlus::DrawTwoLinesInRow(QPainter &g, const QColor &color, const CAreaVirevevo *area)
{
    const QString &face1 = area->LogFont1.lfFaceName;
    const QString &face2 = area->LogFont2.lfFaceName;
    // The blank that parts the two texts belongs to the first, so it is set and measured in the
    // first face.
    const QString first = area->TextLine1.trimmed() + QLatin1Char(' ');
    const QString second = area->TextLine2.trimmed();
    const qreal e1 = GetTextHeightMils(TextFaces::IsArial(face1), area) * RecordingSurface::DpiScale;
    const qreal e2 = GetTextHeightMils(TextFaces::IsArial(face2), area) * RecordingSurface::DpiScale;
    const QTextOption format = CreateStringFormat(area);
    const QRectF r = RecordingSurface::AreaRect(area);
    // Equal faces have equal heights, so one string will do and the format places it by itself.
    if (face1 == face2) {
        drawText(g, first + second, face1, e1, format, r, color);
        return;
    }
    // Must use the same face and em as drawText, or the second text would not start where the
    // first one ends.
    const qreal w1 = MeasureTextRanges(first, TextBlockFace(face1), RecordingSurface::EmUnits(e1), format, r).width();
    const qreal w2 = MeasureTextRanges(second, TextBlockFace(face2), RecordingSurface::EmUnits(e2), format, r).width();
    // Codes other than left, centre and right start at the left edge.
    qreal x1 = r.x();
    // In an area 1000 wide with texts of 300 and 200, centre starts 250 from the left and right
    // starts at 500. Texts wider than the area start to the left of it.
    if (area->JustificationHorz == DrawTextFlags::Center)
        x1 = r.x() + (r.width() - (w1 + w2)) / 2;
    else if (area->JustificationHorz == DrawTextFlags::Right)
        x1 = r.x() + r.width() - w2 - w1;
    drawText(g, first, face1, e1, format, QRectF(x1, r.y(), w1, r.height()), color);
    drawText(g, second, face2, e2, format, QRectF(x1 + w1, r.y(), w2, r.height()), color);
}

// The second line starts one line height below the top of the first; the block of both
// is placed by the vertical justification.
void CPanelVirevevoPlus::DrawTwoLinesStacked(QPainter &g, const QColor &color, const CAreaVirevevo *area)
{
    const QString &face1 = area->LogFont1.lfFaceName;
    const QString &face2 = area->LogFont2.lfFaceName;
    const qreal e1 = GetTextHeightMils(TextFaces::IsArial(face1), area) * RecordingSurface::DpiScale;
    const qreal e2 = GetTextHeightMils(TextFaces::IsArial(face2), area) * RecordingSurface::DpiScale;
    const qreal gap = GetLineGapMils(TextFaces::IsArial(face1), area) * RecordingSurface::DpiScale;
    const QRectF r = RecordingSurface::AreaRect(area);
    const qreal block = e1 + e2 + gap;
    // Codes other than top, centre and bottom start at the top.
    qreal y1 = r.y();
    if (area->JustificationVert == DrawTextFlags::VCenter)
        y1 = r.y() + (r.height() - block) / 2;
    else if (area->JustificationVert == DrawTextFlags::Bottom)
        y1 = r.y() + r.height() - block;
    const QTextOption format = CreateStringFormat(area);
    drawText(g, area->TextLine1.trimmed(), face1, e1, format, QRectF(r.x(), y1, r.width(), e1), color);
    drawText(g, area->TextLine2.trimmed(), face2, e2, format, QRectF(r.x(), y1 + e1 + gap, r.width(), e2), color);
}
