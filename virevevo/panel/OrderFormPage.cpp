/*
 * Draws the text of an order form at one current line, m_line, with a font measured for the
 * painter's own device. Single texts go through drawInLine, clipped or not, while drawWrapped
 * breaks a long text into rows below one another and returns their number, as it leaves m_line
 * where it was.
 */
#include "virevevo/panel/OrderFormPage.h"

#include "virevevo/panel/OrderText.h"

#include <QPainter>

#include <cmath>

// With right = 500 the line starts at 1 and is 499 wide, so it ends at 500.
OrderFormPage::OrderFormPage(QPainter &painter, const QFont &font, int top, int right)
    : m_painter(painter)
    , m_font(font)
    , m_metrics(font, painter.device())
    , m_lineHeight(static_cast<int>(std::ceil(m_metrics.height())))
    , m_line(1, top, right - 1, m_lineHeight)
{
}

void OrderFormPage::draw(const QString &text)
{
    drawInLine(text, true);
}

void OrderFormPage::put(const QString &text)
{
    drawInLine(text, false);
}

void OrderFormPage::drawInLine(const QString &text, bool clipped)
{
    m_painter.save();
    m_painter.setFont(m_font);
    if (clipped)
        m_painter.setClipRect(m_line, Qt::IntersectClip);
    m_painter.drawText(QPointF(m_line.left(), m_line.top() + m_metrics.ascent()), text);
    m_painter.restore();
}

int OrderFormPage::drawWrapped(const QString &text)
{
    const qreal width = m_line.width();
    QStringList rows;
    for (const QString &piece : OrderText::Lines(text)) {
        QString row;
        for (QString word : piece.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (m_metrics.horizontalAdvance(word) > width)
                word = m_metrics.elidedText(word, Qt::ElideRight, width);
            const QString longer = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
            // At width 100, words of 60 and 30 with a space of 5 share a row (95); a further 20
            // would make 120 and starts the next.
            if (!row.isEmpty() && m_metrics.horizontalAdvance(longer) > width) {
                rows << row;
                row = word;
            } else {
                row = longer;
            }
        }
        // An empty piece still adds a row, so a blank line keeps its height and is counted.
        rows << row;
    }
    m_painter.save();
    m_painter.setFont(m_font);
    qreal baseline = m_line.top() + m_metrics.ascent();
    for (const QString &row : rows) {
        m_painter.drawText(QPointF(m_line.left(), baseline), row);
        baseline += m_lineHeight;
    }
    m_painter.restore();
    return static_cast<int>(rows.size());
}
