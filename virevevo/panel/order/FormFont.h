#pragma once

#include <QFont>
#include <QFontMetricsF>

class QPainter;
class QRectF;
class QString;

// The order form's type on a printer: a point size that is the same size on paper at
// every resolution. A font made for a device takes a whole number of its pixels, which
// makes a 10-point line at 150 or 600 DPI up to a hundredth taller or wider than at
// 300 DPI, and a form of many lines ends visibly higher or lower; the type is measured
// and drawn at a large fixed size and scaled to the device's pixels instead.
class FormFont
{
public:
    FormFont(const QFont &font, qreal pointSize, qreal dpi);

    // In the device's pixels.
    qreal height() const { return m_metrics.height() * m_scale; }
    qreal advance(const QString &text) const { return m_metrics.horizontalAdvance(text) * m_scale; }
    // The text cut to `width` with "..." at its end.
    QString elided(const QString &text, qreal width) const;

    // As QPainter::drawText in the rectangle with the flags, in the device's pixels.
    void draw(QPainter &painter, const QRectF &rect, int flags, const QString &text) const;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    // Device pixels per pixel of the fixed size.
    qreal m_scale;
};
