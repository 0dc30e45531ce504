#pragma once

#include <QPointF>
#include <QRectF>
#include <QTextOption>
#include <QVarLengthArray>

#include <memory>

class QColor;
class QFont;
class QPainter;
class QTextLayout;

// Text set the way the panel's string format sets it: in a layout rectangle, aligned on
// both axes by the option, each line aligned on its own, never wrapped or clipped,
// trailing spaces counted. Coordinates and the em size are in one unit of the caller's
// choosing (layout, display or device units) with y downwards, so that what is measured
// is exactly what is drawn, at any size and on any device.
class TextBlock
{
public:
    TextBlock(const QString &text, const QFont &font, qreal emSize, const QTextOption &option,
              const QRectF &layout);
    ~TextBlock();
    TextBlock(TextBlock &&) noexcept;
    TextBlock &operator=(TextBlock &&) noexcept;

    // The box the lines occupy: each line's advance and line height, placed by the
    // alignment. Empty (and null) for an empty text.
    QRectF bounds() const { return m_bounds; }
    // Draws in the painter's current coordinates, which must be the block's unit.
    void draw(QPainter &painter, const QColor &color) const;

private:
    // Caller's units per unit of the layout.
    qreal m_scale;
    // Shaped once for every block of the same text, font and option.
    std::shared_ptr<QTextLayout> m_layout;
    // Where this block puts each line, in the layout's unit.
    QVarLengthArray<QPointF, 2> m_linePositions;
    QRectF m_bounds;
};

// The font of a face with the application's other defaults, as the area texts are set in.
// Made once per face: a font object made anew looks its face up again when it is used.
QFont TextBlockFace(const QString &family);

// The option every text is set with: the alignment given, no wrapping, trailing spaces
// counted and the font's design metrics, so that widths scale exactly with the size.
QTextOption TextBlockOption(Qt::Alignment alignment);
