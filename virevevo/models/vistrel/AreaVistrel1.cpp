/*
 * Resets an area to its defaults while keeping its cap and state, splits its rectangle into two
 * halves and decides by engraving mode whether it counts.
 */
#include "virevevo/models/vistrel/AreaVistrel1.h"

#include "virevevo/panel/PanelDocument.h"

namespace {

LOGFONT resetFont()
{
    LOGFONT font{};
    font.lfHeight = 80;
    font.lfWeight = 400;
    font.lfOutPrecision = 7;
    font.lfClipPrecision = 0;
    font.lfQuality = 3;
    font.lfPitchAndFamily = 0x22;
    font.lfFaceName = QStringLiteral("Arial");
    return font;
}

} // namespace

void CAreaVistrel1::ResetToDefaults()
{
    // What a reset keeps: the cap and where it is cut, and how the area stands.
    const RgbColor capColor = CapColor;
    const RECT hitRect = HitRect;
    const RECT cutPath = CutPath;
    const std::int32_t originalLF = IsOriginalLF;
    const std::array<std::int32_t, 4> lines = FamilyValues;
    const std::int32_t selected = IsSelected;
    const std::int32_t hidden = IsHidden;
    // The cast assigns only the record part of the object, and every field in it is overwritten,
    // so the values to keep must be copied beforehand.
    static_cast<SAreaRecord &>(*this) = SAreaRecord{};
    LogFont1 = LogFont2 = resetFont();
    IsVertical = 1;
    CombineGroupId = -1;
    ComboId = TopLeftComboId = 0;

    CapColor = capColor;
    HitRect = hitRect;
    CutPath = cutPath;
    IsOriginalLF = originalLF;
    FamilyValues = lines;
    IsSelected = selected;
    IsHidden = hidden;
}

void CAreaVistrel1::SplitRect()
{
    if (IsButton)
        return;
    const RECT r = Rect;
    // Halving truncates: from 0 to -301, h is 150, the upper half ends at -151 and the lower
    // starts at -150, overlapping by one unit.
    const int h = (r.top - r.bottom) / 2;
    UpperRect = {r.left, r.top, r.right, r.bottom + h};
    LowerRect = {r.left, r.top - h, r.right, r.bottom};
}

bool CAreaVistrel1::IsCountedInMode() const
{
    const CPanelDocument *doc = Document();
    // Without a document the area counts as in plain mode, by visibility alone.
    const int mode = doc ? doc->m_nMode : EngravingMode::Plain;
    if (mode == EngravingMode::Plain || mode == EngravingMode::LaserRasters)
        return IsVisible != 0;
    return IsVisible != 0 && IsBlank();
}
