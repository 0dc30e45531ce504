/*
 * Changes an area's line-one font in place and measures text in that font, so a caller sets height
 * and style before it asks about width.
 */
#include "virevevo/shell/textdialogs/AreaTextFont.h"

#include "platform/painting/WholeUnits.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelVirevevo.h"

namespace AreaTextFont {

void ApplyTextHeight(const CPanelVirevevo &panel, const CAreaVirevevo &current, CAreaVirevevo *area)
{
    const bool arial = area->LogFont1.lfFaceName == QLatin1String("Arial");
    // `current` and `area` may be the same object.
    area->LogFont1.lfHeight = WholeUnits::truncated(panel.GetTextHeightMils(arial, &current));
}

void ApplyPlainStyle(CAreaVirevevo *area)
{
    area->LogFont1.lfWeight = 400;
    area->LogFont1.lfCharSet = 0;
    // Variable pitch, Swiss family.
    area->LogFont1.lfPitchAndFamily = 0x22;
    // Non-antialiased quality.
    area->LogFont1.lfQuality = 3;
}

bool IsWiderThanArea(const CPanelVirevevo &panel, const CAreaVirevevo &area, const QString &text)
{
    const int width = area.Rect.right - area.Rect.left;
    // The comparison is strict: a text exactly as wide as the area fits.
    return panel.MeasureTextWithFont(&area, text, area.LogFont1).cx > width;
}

} // namespace AreaTextFont
