/*
 * Sends the touch panels' texts to the laser engraver by changing the areas' own fonts for one
 * drawing call. Both fonts of each button area are saved, emboldened, drawn with and then
 * restored.
 */
#include "virevevo/models/touch/TouchPanels.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PrintPages.h"

#include <vector>

namespace {

constexpr int RasterWeight = 700;
constexpr int SmallHeight = 80;
constexpr int RaisedHeight = 90;

struct SavedFonts
{
    LOGFONT first;
    LOGFONT second;
};

void embolden(LOGFONT &font)
{
    font.lfWeight = RasterWeight;
    // Only a height of exactly 80 is raised; 79 or 100 stays as it is.
    if (font.lfHeight == SmallHeight)
        font.lfHeight = RaisedHeight;
}

} // namespace

bool CPanelRealSizeBase::EngravesOnFinish() const
{
    return Doc().m_PanelInfo.IsEngraveLabel != 0;
}

void CPanelTouchRasters::PrintLaserRasters(PaintContext &dc)
{
    if (!Doc().GetShowText())
        return;
    const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
    std::vector<SavedFonts> saved;
    for (CAreaVirevevo &area : ButtonAreas()) {
        saved.push_back({area.LogFont1, area.LogFont2});
        embolden(area.LogFont1);
        embolden(area.LogFont2);
    }
    DrawAreasText(dc, PrintPages::PageInLogicalUnits(dc));
    // Saved fonts are matched to areas by position alone, so both loops must meet the same areas
    // in the same order.
    auto fonts = saved.begin();
    for (CAreaVirevevo &area : ButtonAreas()) {
        // Only the weight and height were changed; the rest of each font is the area's.
        area.LogFont1.lfWeight = fonts->first.lfWeight;
        area.LogFont1.lfHeight = fonts->first.lfHeight;
        area.LogFont2.lfWeight = fonts->second.lfWeight;
        area.LogFont2.lfHeight = fonts->second.lfHeight;
        ++fonts;
    }
}
