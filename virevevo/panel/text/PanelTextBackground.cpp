/*
 * Paints the filled boxes behind text, each sized from the measured extent of its text and placed
 * by the alignment the text has. The single-line drawing methods ask FillsBoxesBehindText first
 * and fill before they draw, because a box painted later would cover the letters.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/text/TextPlacement.h"

#include <QFont>

bool CPanelVirevevo::FillsBoxesBehindText() const
{
    return ModelTests::IsColouredCapKeypad(Doc().m_PanelInfo) && Doc().GetShowLines();
}

// The centring height is passed apart from the measured one: the screen gives the em in points,
// printing the text height in thousandths of an inch.
void CPanelVirevevo::FillTextBackground(PaintContext &dc, const QString &text, qreal centringHeight,
                                        const QFont &font, qreal em, const QTextOption &format, const QRectF &layout,
                                        const QColor &color) const
{
    const QSizeF size = MeasureTextRanges(text, font, em, format, layout).size();
    dc.fillTextSpaceRect(TextPlacement::AlignedBox(format.alignment(), layout, size, centringHeight), color);
}

void CPanelVirevevo::FillTwoLineBackgrounds(PaintContext &dc, const QString &text1, qreal top1, const QFont &font1,
                                            qreal em1, const QString &text2, qreal top2, qreal height2,
                                            const QFont &font2, qreal em2, const QTextOption &format,
                                            const QRectF &block, const QColor &color) const
{
    // Only the horizontal part is kept, since top1 and top2 already fix the vertical places.
    const Qt::Alignment across = format.alignment() & Qt::AlignHorizontal_Mask;
    const QSizeF size1 = MeasureTextRanges(text1, font1, em1, format, block).size();
    // The second box takes its height from the caller, the first keeps its measured one.
    const QSizeF size2(MeasureTextRanges(text2, font2, em2, format, block).width(), height2);
    const qreal x1 = TextPlacement::AlignedBox(across, block, size1, 0).x();
    const qreal x2 = TextPlacement::AlignedBox(across, block, size2, 0).x();
    dc.fillTextSpaceRect(QRectF(QPointF(x1, top1), size1), color);
    dc.fillTextSpaceRect(QRectF(QPointF(x2, top2), size2), color);
}
