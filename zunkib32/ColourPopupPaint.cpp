/*
 * Draws the popup from the state the input code keeps: m_current is the live highlight, m_chosen
 * the cell of the starting colour. PaintRect serves both the drawing and the update requests, so a
 * change of highlight repaints exactly what a cell draws on.
 */
#include "ColourPopup.h"

#include <QPainter>
#include <QPaintEvent>
#include <qdrawutil.h>

// What one cell repaints: a special row is drawn as one, from its first cell to its last.
QRect CColourPopup::PaintRect(Cell cell) const
{
    // The two additional pixel rows cover the gap between the box and the first row of cells.
    if (cell == CustomBoxCell)
        return m_showCustom ? m_customRect.adjusted(0, 0, 0, 2) : QRect();
    if (!IsSpecialRow(cell))
        return cellRect(cell);
    return cellRect({cell.row, 0}).united(cellRect({cell.row, m_columns - 1}));
}

void CColourPopup::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The widget is marked opaque, so Qt clears nothing beforehand and this fill must cover the
    // whole area. The outer frame is drawn last, over the cells.
    painter.fillRect(rect(), palette().button());
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column)
            PaintCell(painter, {row, column});
    if (m_showCustom)
        PaintCustomBox(painter);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

void CColourPopup::PaintCustomBox(QPainter &painter) const
{
    const QRect box = m_customRect;
    painter.fillRect(box.adjusted(0, 0, 0, 2), palette().button());
    // The text sits above an etched line at the bottom of the box.
    const QRect textRect = box.adjusted(0, 0, 0, -(2 * m_margin + 2));
    if (m_current == CustomBoxCell)
        qDrawWinPanel(&painter, textRect, palette(), false);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, m_customText);

    // For a box at y = 2 and 26 high the dark line falls on 24 and the light one on 25, below the
    // text, which ends at 21.
    const int lineY = box.bottom() + 1 - m_margin - 2;
    const int x0 = box.left() + 2 * m_margin;
    const int x1 = x0 + box.width() - 4 * m_margin - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(x0, lineY, x1, lineY);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(x0, lineY + 1, x1, lineY + 1);
}

void CColourPopup::PaintCell(QPainter &painter, Cell cell) const
{
    if (!IsGridCell(cell))
        return;
    const ColourTableEntry &entry = Entry(cell);
    const bool special = PseudoColour::IsPseudo(entry.crColour);
    // Column 0 has drawn the full width; drawing the other columns would paint over it.
    if (special && cell.column != 0)
        return;
    QRect r = PaintRect(cell);

    const bool chosen = m_chosen.row == cell.row && (special || m_chosen.column == cell.column);
    const bool current = m_current == cell;
    painter.fillRect(r, chosen && !current ? palette().light() : palette().button());
    // The live highlight wins over the mark of the starting colour.
    if (current)
        qDrawWinPanel(&painter, r, palette(), false);
    else if (chosen)
        qDrawWinPanel(&painter, r, palette(), true);

    r.adjust(m_margin + 1, m_margin + 1, -(m_margin + 1), -(m_margin + 1));
    if (!special) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(ColorRefToQColor(entry.crColour));
        // An outline of one pixel makes drawRect cover one more pixel each way than the
        // rectangle's size, hence the -1.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setBrush(Qt::NoBrush);
        return;
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(r.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextSingleLine, SpecialText(entry.crColour));
}
