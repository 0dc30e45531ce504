/*
 * Draws the button-behaviour legend: a frame, a grey title band, two captions, and two circles
 * with a dot in the chosen one. The view supplies the rectangles and the document's LocalMode
 * decides which circle gets the dot. The painter's state is saved first and restored last, so the
 * caller's pen, brush and font survive.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"

#include <QPainter>

namespace {

constexpr double LegendPenWidth = 2.0;
const QColor TitleBandGrey(0x80, 0x80, 0x80);
constexpr double TitlePoints = 10;
constexpr double OptionPoints = 9;

QRectF rectF(const RECT &r)
{
    return QRectF(r.left, r.top, r.width(), r.height());
}

// Points scaled by 96 / DPI: as many pixels on every device as on a 96-DPI screen.
QFont legendFont(const PaintContext &dc, double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // 10 points make 13.33 pixels; at 600 DPI the font is set to 13.33 * 72 / 600 = 1.6 points,
    // which again covers 13.33 pixels.
    const double pixels = points * 96.0 / 72.0;
    font.setPointSizeF(pixels * 72.0 / dc.painter().device()->logicalDpiY());
    font.setBold(bold);
    return font;
}

void drawLegendText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font)
{
    painter.setFont(font);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine, text);
}

} // namespace

void CPanelVirevevo::DrawBehaviorLegend(PaintContext &dc, const CPanelDocument &doc, bool /*unused*/)
{
    const SBehaviorLegendRects r = m_context.view ? m_context.view->GetBehaviorLegendRects() : SBehaviorLegendRects{};
    QPainter &painter = dc.painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen(Qt::black, LegendPenWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rectF(r.Frame).adjusted(0, 0, -1, 0));

    const QRectF band = rectF(r.TitleBand);
    // The band moves up by 10 and the title below moves by the same 10, so the two stay together.
    painter.fillRect(QRectF(band.left() - 7, band.top() - 10, band.width(), band.height()), TitleBandGrey);
    const QRectF title = rectF(r.Title);
    drawLegendText(painter, title.translated(0, -10), QStringLiteral("Button behavior"),
                   legendFont(dc, TitlePoints, true));
    const QFont option = legendFont(dc, OptionPoints, false);
    drawLegendText(painter, rectF(r.BuiltInText).translated(0, -5), QStringLiteral("Use built-in logic"), option);
    drawLegendText(painter, rectF(r.ProgrammedText).translated(0, -5),
                   QStringLiteral("Based on control system programming"), option);

    painter.setPen(pen);
    painter.drawEllipse(rectF(r.BuiltInCircle));
    painter.drawEllipse(rectF(r.ProgrammedCircle));
    const QRectF dot = rectF(doc.m_PanelInfo.LocalMode ? r.BuiltInDot : r.ProgrammedDot);
    // Text is drawn with the pen, so the captions have to come before the pen is switched off for
    // the filled dot.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // A 6 by 6 dot at (20, 30) is painted 8 by 8 at (19, 25).
    painter.drawEllipse(QRectF(dot.left() - 1, dot.top() - 5, dot.width() + 2, dot.height() + 2));
    painter.restore();
}
