/*
 * Converts between a font record and a QFont, tenths of a point against points: a height of 105
 * becomes 10.5 points and 105 again on the way back.
 */
#include "LogFontMapping.h"

#include "platform/painting/GdiFont.h"

#include <cmath>

QFont FontFromLogFont(const LOGFONT &lf)
{
    QFont font = GdiFont(lf);
    if (lf.lfHeight > 0)
        font.setPointSizeF(lf.lfHeight / 10.0);
    return font;
}

LOGFONT LogFontFromFont(const QFont &font, const LOGFONT &base)
{
    LOGFONT lf = base;
    lf.lfFaceName = font.family();
    // pointSizeF() is -1 for a font sized in pixels; the height from base then stays.
    if (font.pointSizeF() > 0)
        lf.lfHeight = static_cast<std::int32_t>(std::lround(font.pointSizeF() * 10));
    // Qt's weights are the platform's scale.
    lf.lfWeight = font.weight();
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    return lf;
}
