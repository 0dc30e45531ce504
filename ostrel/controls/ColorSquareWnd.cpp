/*
 * Paints a square of one colour with an optional frame, and lets a left click change the fill
 * through a colour dialog when clicking is enabled. The setters store a value and ask for a
 * repaint; paintEvent does all the drawing from those fields.
 */
#include "ostrel/ColorSquareWnd.h"

#include "Services.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

CColorSquareWnd::CColorSquareWnd(QWidget *parent) : QWidget(parent) {}

CColorSquareWnd::~CColorSquareWnd() = default;

void CColorSquareWnd::SetBorderWidth(int width)
{
    // Any negative width is kept as -1, which means no frame.
    m_borderWidth = width < 0 ? -1 : width;
    update();
}

void CColorSquareWnd::SetBorderColor(COLORREF colour)
{
    m_borderColour = colour;
    update();
}

void CColorSquareWnd::SetFillColor(COLORREF colour)
{
    m_fillColour = colour;
    update();
}

void CColorSquareWnd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorRefToQColor(m_fillColour));
    if (m_borderWidth < 0)
        return;
    // The frame lies inside the square.
    const int w = std::min({m_borderWidth, width() / 2, height() / 2});
    const QColor border = ColorRefToQColor(m_borderColour);
    painter.fillRect(QRect(0, 0, width(), w), border);
    painter.fillRect(QRect(0, height() - w, width(), w), border);
    painter.fillRect(QRect(0, 0, w, height()), border);
    painter.fillRect(QRect(width() - w, 0, w, height()), border);
}

void CColorSquareWnd::mousePressEvent(QMouseEvent *event)
{
    if (m_clickEnabled && event->button() == Qt::LeftButton) {
        QColorDialog dialog(ColorRefToQColor(m_fillColour));
        if (DialogRunner().exec(dialog) == QDialog::Accepted)
            m_fillColour = QColorToColorRef(dialog.selectedColor());
        update();
    }
    // QWidget ignores the press, so the parent widget gets it too, after the dialog has closed.
    QWidget::mousePressEvent(event);
}
