/*
 * Converts point sizes to text-space units, passes the finished text block to the paint context,
 * and picks the mapping for screen text.
 */
#include "virevevo/panel/text/AreaTextSetting.h"

#include "platform/painting/TextBlock.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

constexpr qreal PointsPerInch = 72;

} // namespace

namespace AreaTextSetting {

qreal EmUnits(const PaintContext &dc, float points)
{
    // Vertical resolution counts, since the em is a height: 12 points at 96 DPI give 16 units.
    return points * dc.dpiY() / PointsPerInch;
}

void Draw(PaintContext &dc, const QString &text, const QFont &font, float points, const QTextOption &format,
          const QRectF &rect, const QColor &color)
{
    dc.drawTextBlock(TextBlock(text, font, EmUnits(dc, points), format, rect), color);
}

PaintContext::Mapping ScreenTextMapping(const PaintContext &dc, const CPanelDocument &doc)
{
    return doc.m_strPanelKind == QLatin1String("PRINTABLE") ? PaintContext::Mapping::Text : dc.mapping();
}

} // namespace AreaTextSetting
