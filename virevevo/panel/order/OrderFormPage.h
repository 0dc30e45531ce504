#pragma once

#include "virevevo/panel/order/FormFont.h"

#include <QRectF>

class QPainter;
class QString;

// The order form's line rectangle walking down a printed page, in the painter's
// coordinates (the printer's pixels from the page origin). Lines keep the font's own
// height, fractions of a pixel included, so that the form is as tall on paper at every
// resolution.
class OrderFormPage
{
public:
    // The first line spans x 1 to `right` with its top at `top`; a line is as high as
    // a line of text in the font.
    OrderFormPage(QPainter &painter, const FormFont &font, qreal top, int right);

    qreal lineHeight() const { return m_lineHeight; }
    void advance(int lines = 1) { m_line.translate(0, lines * m_lineHeight); }

    // Left and top in the line, clipped to it.
    void draw(const QString &text);
    // At the line's left and top, not clipped.
    void put(const QString &text);
    // Broken at words within the line's width and drawn downwards from its top, not
    // clipped; a word too wide for the line ends in "...". Answers the lines drawn.
    int drawWrapped(const QString &text);

private:
    void drawInLine(const QString &text, bool clipped);

    QPainter &m_painter;
    FormFont m_font;
    qreal m_lineHeight;
    QRectF m_line;
};
