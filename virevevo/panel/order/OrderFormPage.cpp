/*
 * Writes text at a current line rectangle that moves down only through advance(). Wrapped text
 * starts at that rectangle but leaves it in place, so the caller must advance by the returned row
 * count to get below it.
 */
#include "virevevo/panel/order/OrderFormPage.h"

#include "virevevo/panel/order/OrderText.h"

#include <QPainter>

// The line rectangle is built from m_lineHeight, and that from the font, so the members must stay
// declared in this order.
OrderFormPage::OrderFormPage(QPainter &painter, const FormFont &font, qreal top, int right)
    : m_painter(painter)
    , m_font(font)
    , m_lineHeight(font.height())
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
    if (clipped)
        m_painter.setClipRect(m_line, Qt::IntersectClip);
    m_font.draw(m_painter, m_line, Qt::AlignLeft | Qt::AlignTop, text);
    m_painter.restore();
}

int OrderFormPage::drawWrapped(const QString &text)
{
    const qreal width = m_line.width();
    QStringList rows;
    for (const QString &piece : OrderText::Lines(text)) {
        QString row;
        for (QString word : piece.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (m_font.advance(word) > width)
                word = m_font.elided(word, width);
            const QString longer = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
            // The row is closed only when it already holds a word, so no empty row precedes a wide
            // first word.
            if (!row.isEmpty() && m_font.advance(longer) > width) {
                rows << row;
                row = word;
            } else {
                row = longer;
            }
        }
        // A piece of blanks alone adds an empty row, which still takes up a line and is counted.
        rows << row;
    }
    QRectF line = m_line;
    for (const QString &row : rows) {
        m_font.draw(m_painter, line, Qt::AlignLeft | Qt::AlignTop, row);
        line.translate(0, m_lineHeight);
    }
    return static_cast<int>(rows.size());
}
