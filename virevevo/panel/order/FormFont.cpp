#include "virevevo/panel/order/FormFont.h"

#include <QPainter>

namespace {

// The size the form's type is set at, in pixels; at this size a glyph's advance is exact
// to far less than a printer's pixel.
constexpr int FormFixedPixels = 1000;
constexpr qreal FormPointsPerInch = 72;

QFont atFormFixedSize(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(FormFixedPixels);
    return font;
}

} // namespace

FormFont::FormFont(const QFont &font, qreal pointSize, qreal dpi)
    : m_font(atFormFixedSize(font))
    , m_metrics(m_font)
    , m_scale(pointSize * dpi / FormPointsPerInch / FormFixedPixels)
{
}

QString FormFont::elided(const QString &text, qreal width) const
{
    return m_metrics.elidedText(text, Qt::ElideRight, width / m_scale);
}

void FormFont::draw(QPainter &painter, const QRectF &rect, int flags, const QString &text) const
{
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(m_scale, m_scale);
    painter.setFont(m_font);
    painter.drawText(QRectF(0, 0, rect.width() / m_scale, rect.height() / m_scale), flags, text);
    painter.restore();
}
