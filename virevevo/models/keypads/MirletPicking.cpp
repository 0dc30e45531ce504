/*
 * Turns clicks into picks and decides, from the picks or from given indices, whether small caps
 * can merge or a long cap can split. Both combine tests put their indices in left, right order
 * through SmallPairOf and then rely on IsRowNeighbourPair. The tests change nothing themselves.
 */
#include "virevevo/models/keypads/PanelMirlet.h"

#include "virevevo/panel/PanelDocument.h"

#include <algorithm>
#include <tuple>

// RowArea casts statically, so the areas have to be made here as CAreaMirlet, after the base
// constructor has made plain ones.
CPanelMirlet::CPanelMirlet(const PanelContext &context)
    : CPanelBexolBase(context, Traits)
{
    // The rows' tests are the area class's own.
    CreateModelAreas<CAreaMirlet>(Traits.model.lastIndex);
}

void CPanelMirlet::OnButtonUp(unsigned flags, int x, int y, PaintContext *dc)
{
    const CPanelDocument &doc = Doc();
    const POINT p{x, y};
    RECT panel{0, 0, doc.m_PanelInfo.PanelWidth, -doc.m_PanelInfo.PanelHeight};
    ScaleRectForDisplay(&panel);
    bool hit = false;
    // Every cap under the point counts, not only the first.
    for (int i = 1; panel.contains(p) && i <= LastAreaIndex(); ++i) {
        const CAreaVirevevo &area = *Area(i);
        RECT r = area.Rect;
        ScaleRectForDisplay(&r);
        // A position's long cap and small caps share its place, so those out of the layout must
        // not take the click.
        if (!r.contains(p) || !area.IsVisible)
            continue;
        hit = true;
        m_picks.Click(i, 1, flags, dc);
    }
    if (!hit)
        m_picks.Clear(dc);
}

void CPanelMirlet::GetPickedPair(int *first, int *second) const
{
    // The lowest picked index decides: 5 or 6 gives (5, 6), while long cap 4 gives (4, 5), which
    // the neighbour test turns down.
    for (int k = 1; k <= LastAreaIndex(); ++k) {
        if (Area(k)->IsSelected) {
            std::tie(*first, *second) = SmallPairOf(k);
            return;
        }
    }
}

bool CPanelMirlet::IsRowNeighbourPair(int first, int second) const
{
    const CAreaMirlet *a = IsButtonIndex(first) ? RowArea(first) : nullptr;
    const CAreaMirlet *b = IsButtonIndex(second) ? RowArea(second) : nullptr;
    // Both must stand in the rows: the text areas after them are no position's.
    return a && b && a->IsNotFirstInRow() && b->IsNotFirstInRow() && a->IsAdjacentToThirdColumn(b->PanelButtonNumber);
}

bool CPanelMirlet::CanCombineSelection() const
{
    const int selected = Doc().m_nSelectedArea;
    if (m_picks.Count() == 2) {
        int first = 0, second = 0;
        GetPickedPair(&first, &second);
        // Two picks need not be a pair: 5 and 8 yield (5, 6), and the test fails because 6 is not
        // selected.
        return IsRowNeighbourPair(first, second) && Area(first)->IsSelected && Area(second)->IsSelected
               && (selected == first || selected == second);
    }
    if (m_picks.Count() == 1) {
        const CAreaMirlet *area = IsButtonIndex(selected) ? RowArea(selected) : nullptr;
        return area && area->IsSelected && area->IsButton && area->IsNotFirstInRow();
    }
    return false;
}

bool CPanelMirlet::CanCombineButtons(int first, int second) const
{
    if (!IsButtonIndex(first) || !IsButtonIndex(second))
        return false;
    // The later of the two names the position.
    const auto [left, right] = SmallPairOf(std::max(first, second));
    // Given 6 and 5, the later one yields (5, 6) and both match. Given 4 and 5, the pair is again
    // (5, 6), but 4 is not its left cap.
    return IsRowNeighbourPair(left, right) && std::min(first, second) == left && std::max(first, second) == right;
}

bool CPanelMirlet::CanUncombineButton(int areaIndex) const
{
    return IsButtonIndex(areaIndex) && RowArea(areaIndex)->IsFirstInRow();
}

IButtonCombining::Role CPanelMirlet::RoleOf(int areaIndex) const
{
    // The checked cast yields null for an index without a row area, which therefore counts as
    // single.
    const CAreaMirlet *area = RowAreaOrNull(areaIndex);
    return area && area->IsFirstInRow() ? Role::Merged : Role::Single;
}

bool CPanelMirlet::IsExcludedOnlyWithItsButton(int areaIndex) const
{
    const CAreaMirlet *area = RowAreaOrNull(areaIndex);
    return area && area->IsNotFirstInRow();
}
