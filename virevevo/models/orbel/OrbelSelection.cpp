/*
 * Handles mouse and keyboard selection of caps and decides which can be combined or split. m_picks
 * holds the one or two caps picked, while CanCombineSelection reads the pair itself from the
 * areas' IsSelected flags, so the two must agree. The combining rules work on positions, so an
 * area id from either face will do.
 */
#include "virevevo/models/orbel/PanelOrbel.h"

#include "virevevo/panel/picking/MouseFlags.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

constexpr int OrbelRepaintMargin = 10;

} // namespace

RECT CPanelOrbelBase::RepaintRect(int areaId) const
{
    RECT r = Area(areaId)->Rect;
    // Scaling comes before the margin, so the margin stays 10 display units whatever the scale.
    ScaleRectForDisplay(&r);
    return {r.left - OrbelRepaintMargin, r.top - OrbelRepaintMargin, r.right + OrbelRepaintMargin,
            r.bottom + OrbelRepaintMargin};
}

void CPanelOrbelBase::DrawAreaFrames(PaintContext &dc, RECT update)
{
    CPanelVirevevo::DrawAreaFrames(dc, update);
    m_picks.DrawFrames(dc, update);
}

void CPanelOrbelBase::OnKeyDown(int key, int repeat, unsigned flags, PaintContext *dc)
{
    const int before = Doc().m_nSelectedArea;
    CPanelBexolBase::OnKeyDown(key, repeat, flags, dc);
    const int now = Doc().m_nSelectedArea;
    // The base class may have moved the current area; the picks then follow it and any second pick
    // is dropped.
    if (now != before)
        m_picks.PickOnly(now, 1, dc);
}

// A plain click selects one cap; a Ctrl-click adds a second cap only when the two can be
// combined, and otherwise starts over with the cap clicked. Only the face the mode shows
// is hit.
void CPanelOrbelBase::OnButtonUp(unsigned flags, int x, int y, PaintContext *dc)
{
    const CPanelDocument &doc = Doc();
    const POINT p{x, y};
    RECT panel{0, 0, doc.m_PanelInfo.PanelWidth, -doc.m_PanelInfo.PanelHeight};
    ScaleRectForDisplay(&panel);
    bool hit = false;
    if (panel.contains(p)) {
        const int offset = doc.m_nMode == EngravingMode::LaserVectors || doc.m_nMode == EngravingMode::LaserBoth
                               ? FaceAreas
                               : 0;
        for (int i = 1; i <= LastAreaIndex() / 2; ++i) {
            const int id = i + offset;
            const CAreaVirevevo &area = *Area(id);
            RECT r = area.Rect;
            ScaleRectForDisplay(&r);
            if (!area.IsVisible || !r.contains(p) || !area.IsCountedInMode())
                continue;
            hit = true;
            // With two caps already picked, a Ctrl-click takes the other branch and starts over.
            // On the first pick CanCombineSelection is false because the count is 1, and PickOnly
            // just picks the same cap again.
            if ((flags & MouseFlags::MkControl) != 0 && m_picks.Count() < 2) {
                if (m_picks.Toggle(id, 1, dc) && !CanCombineSelection())
                    m_picks.PickOnly(id, 1, dc);
                m_picks.MakeCurrent(id, dc);
            } else {
                m_picks.PickOnly(id, 1, dc);
            }
        }
    }
    if (!hit)
        m_picks.Clear(dc);
}

// A spacer carries no text; the text editor refuses the caps the layout does not show.
void CPanelOrbelBase::OnDoubleClick(unsigned /*flags*/, int x, int y)
{
    const POINT p{x, y};
    for (const auto &[id, area] : ModelAreas(AreaCount)) {
        RECT r = area.Rect;
        ScaleRectForDisplay(&r);
        if (r.contains(p) && !area.IsHidden && !area.IsObsolete && !IsSpacer(id))
            EditAreaText(id);
    }
}

bool CPanelOrbelBase::CanCombinePositions(int upperId, int lowerId) const
{
    const int a = GetPositionOfArea(upperId);
    const int b = GetPositionOfArea(lowerId);
    if (a == 0 || b == 0)
        return false;
    const int ha = Position(a).Height;
    const int hb = Position(b).Height;
    // The lower button must start right where the upper one ends, and together they may cover
    // three positions at most. Height 2 at position 1 joins height 1 at position 3; two of height
    // 2 make 4 and are refused. Swapped arguments fail.
    return ha + hb <= 3 && ((ha == 1 && b == a + 1) || (ha == 2 && b == a + 2));
}

bool CPanelOrbelBase::CanCombineSelection() const
{
    if (m_picks.Count() != 2)
        return false;
    int first = 0, second = 0;
    GetSelectedPair(&first, &second);
    return CanCombinePositions(first, second);
}

bool CPanelOrbelBase::CanCombineButtons(int upper, int lower) const
{
    return IsButtonIndex(upper) && IsButtonIndex(lower) && CanCombinePositions(upper, lower);
}

bool CPanelOrbelBase::CanUncombineButton(int areaId) const
{
    // An area of a covered position gives height 0 and so is refused, like a single button.
    return IsButtonIndex(areaId) && GetPositionHeight(GetPositionOfArea(areaId)) > 1;
}
