#include "virevevo/panel/areas/AreaVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"

#include <QFont>

namespace {

// How the digital-feedback highlight tints an area: keep this much of each pixel and
// mix in the rest of the tint, chosen so that the highlight shows on the bezel.
struct Highlight
{
    float keep;
    QColor tint;
};

Highlight highlightFor(const RgbColor &bezel)
{
    if (bezel == RgbColor{255, 255, 255})
        return {0.7f, QColor(40, 40, 40)};
    if (bezel == RgbColor{0, 0, 0})
        return {0.3f, QColor(225, 225, 225)};
    return {0.4f, QColor(252, 254, 255)};
}

} // namespace

void CAreaVirevevo::DrawOutline(PaintContext &dc, RECT rc) const
{
    if (!DigitalFeedback || !Document())
        return;
    const RgbColor &bezel = Document()->m_rgbBezel;
    const Highlight highlight = highlightFor(bezel);
    // The tint walks x from left to right - 1 and y from top to bottom - 1, so a
    // rectangle with no pixel, inverted ones included, tints nothing; the text and the
    // frame are still drawn.
    if (!rc.isEmpty())
        dc.blendRect(rc, highlight.tint, highlight.keep);

    const QColor ink = bezel.red == 0 ? Qt::white : Qt::black;
    const LOGFONT &font = Document()->m_PanelInfo.DefaultLogFont1;
    dc.drawCentredText(rc, FeedbackText, QFont(font.lfFaceName), font.lfHeight, ink);
    dc.drawClosedOutline(rc, ink, 2);
}

void CAreaVirevevo::FillShade(PaintContext &dc, RECT rc) const
{
    if (AnalogFeedback < 1 || AnalogFeedback > 100 || !Document())
        return;
    const int intensity = Document()->m_PanelInfo.IndicatorIntensity;
    const int red = static_cast<int>(intensity / 100.0 * 255.0);
    dc.fillSolidRect(rc, QColor(std::clamp(red, 0, 255), 0, 0));
}
