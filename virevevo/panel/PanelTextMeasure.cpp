#include "virevevo/panel/PanelVirevevo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

namespace {

// Text is measured as the screen draws it: em points at the reference 96 DPI.
constexpr int ReferenceDpi = 96;

const QImage &referenceDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(ReferenceDpi / 0.0254));
        image.setDotsPerMeterY(qRound(ReferenceDpi / 0.0254));
        return image;
    }();
    return device;
}

} // namespace

SIZE CPanelVirevevo::MeasureTextWithFont(const CAreaVirevevo *area, const QString &text, const LOGFONT &font) const
{
    const float em = GetTextHeightMils(font.lfFaceName == QLatin1String("Arial"), area);
    if (text.isEmpty())
        return {0, static_cast<std::int32_t>(em)};

    QFont qfont(font.lfFaceName);
    qfont.setPointSizeF(em);
    const QFontMetricsF metrics(qfont, &referenceDevice());
    // Lines are not wrapped; a line break starts a new line of the measurement.
    qreal width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return {static_cast<std::int32_t>(width), static_cast<std::int32_t>(em)};
}

SIZE CPanelVirevevo::MeasureAreaText(const QString &text, const LOGFONT &font) const
{
    return MeasureTextWithFont(GetCurrentArea(), text, font);
}

int CPanelVirevevo::GetSpaceAllowance(const CAreaVirevevo & /*area*/, PaintContext * /*dc*/) const
{
    // The base measures a lone space as no width, so it allows nothing; models that
    // measure the space override this.
    return 0;
}
