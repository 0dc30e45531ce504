#include "platform/painting/GdiFont.h"

#include "platform/painting/LogFont.h"

#include <algorithm>

namespace {

// Weight 0 asks for the face's usual weight.
constexpr int DontCareWeight = 0;

} // namespace

QFont GdiFont(const LOGFONT &lf)
{
    QFont font(lf.lfFaceName);
    // Qt's weights are the platform's scale, 1 to 1000.
    if (lf.lfWeight != DontCareWeight)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.lfWeight, 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}
