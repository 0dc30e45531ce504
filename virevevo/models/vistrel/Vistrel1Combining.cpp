/*
 * Joins two short areas into the long area that covers them and splits it again. No area is
 * created or destroyed: both operations switch visibility and selection, and adjust tab order and
 * colour, on areas already in the array. The checks look for the long area through LongAreasOf,
 * while splitting goes the other way and finds the two short areas through Components. The areas'
 * selection flags, the pick count and the document's selected area are written together and have
 * to agree afterwards. Both operations end in RepaintAfterCombining, which also marks the document
 * as modified.
 */
#include "virevevo/models/vistrel/PanelVistrel1.h"

#include "virevevo/panel/PanelDocument.h"

#include <algorithm>

namespace {

bool sameCapColour(const RgbColor &a, const RgbColor &b)
{
    // Only the low byte of each channel is compared, so 256 equals 0 here.
    const auto low = [](int v) { return v & 0xff; };
    return low(a.red) == low(b.red) && low(a.green) == low(b.green) && low(a.blue) == low(b.blue);
}

} // namespace

CAreaVirevevo *CPanelVistrel1::Companion(int index) const
{
    // With the offset of 90, cap 95 has text area 5 as its companion. A text area's own index
    // gives a number below 1 and so null.
    const int companion = index - Traits.capOffset;
    return companion >= 1 ? Area(companion) : nullptr;
}

std::vector<int> CPanelVistrel1::LongAreasOf(int first, int second) const
{
    const CAreaVistrel1 &x = *CapArea(first);
    const CAreaVistrel1 &y = *CapArea(second);
    const int sum = x.ComboId + y.ComboId;
    std::vector<int> found;
    for (const auto &[index, area] : ModelAreas<CAreaVistrel1>(Traits.model.lastIndex)) {
        if (area.ComboId != sum || (area.IsButton != 0) != (x.IsButton != 0))
            continue;
        // Its components must be the pair itself, not another pair with the same sum.
        const int topLeft = area.TopLeftComboId;
        // For ids 3 and 5 the sum is 8: a long area 8 with top-left id 3 fits, because 8 - 3 = 5.
        // One with top-left id 1 stands for 1 and 7 and is passed over. Either order of the pair
        // is accepted.
        if ((topLeft == x.ComboId && sum - topLeft == y.ComboId) || (topLeft == y.ComboId && sum - topLeft == x.ComboId))
            found.push_back(index);
    }
    return found;
}

bool CPanelVistrel1::CanCombine(int first, int second) const
{
    const CAreaVistrel1 &x = *CapArea(first);
    const CAreaVistrel1 &y = *CapArea(second);
    if ((x.IsButton != 0) != (y.IsButton != 0) || x.ComboId == 0 || y.ComboId == 0 || (x.ComboId + y.ComboId) % 2 != 0)
        return false;
    const std::vector<int> found = LongAreasOf(first, second);
    if (found.empty())
        return false;
    // A vertical long cap changes its text areas along with the caps, so both short caps need a
    // companion that is visible now. Other long areas need no such check.
    if (IsVertical(*Area(found.front()))) {
        const CAreaVirevevo *p = Companion(first);
        const CAreaVirevevo *q = Companion(second);
        return p && q && p->IsVisible && q->IsVisible;
    }
    return true;
}

bool CPanelVistrel1::GetFirstTwoSelected(int *first, int *second) const
{
    *first = *second = 0;
    for (const auto &[index, area] : ModelAreas(Traits.model.lastIndex)) {
        if (!area.IsSelected)
            continue;
        if (*first == 0) {
            *first = index;
        } else {
            *second = index;
            return true;
        }
    }
    *first = 0;
    // With a single selected area the loop has already filled in the first index, so it is cleared
    // again to keep the promise of two zeros.
    return false;
}

bool CPanelVistrel1::CanCombineSelection() const
{
    int first = 0;
    int second = 0;
    return m_picks.Count() == 2 && GetFirstTwoSelected(&first, &second) && CanCombine(first, second);
}

bool CPanelVistrel1::CanCombineButtons(int first, int second) const
{
    return IsButtonIndex(first) && IsButtonIndex(second) && CanCombine(first, second);
}

int CPanelVistrel1::FindComponent(int comboId, bool isButton) const
{
    // The scan runs to the end without a break, so a later match replaces an earlier one.
    int found = 0;
    for (const auto &[index, area] : ModelAreas<CAreaVistrel1>(Traits.model.lastIndex)) {
        if (area.ComboId == comboId && (area.IsButton != 0) == isButton)
            found = index;
    }
    return found;
}

bool CPanelVistrel1::Components(int longArea, int *first, int *second) const
{
    const CAreaVistrel1 &l = *CapArea(longArea);
    // A top-left id of 0 marks an area that stands for no pair, so it cannot be split.
    if (l.TopLeftComboId == 0)
        return false;
    *first = FindComponent(l.TopLeftComboId, l.IsButton != 0);
    *second = FindComponent(l.ComboId - l.TopLeftComboId, l.IsButton != 0);
    if (*first == 0 || *second == 0)
        return false;
    // UncombineButton dereferences all three companions of a vertical cap without testing them and
    // relies on this check.
    return !IsVertical(l) || (Companion(*first) && Companion(*second) && Companion(longArea));
}

bool CPanelVistrel1::CanUncombineButton(int areaIndex) const
{
    int first = 0;
    int second = 0;
    return IsButtonIndex(areaIndex) && Components(areaIndex, &first, &second);
}

void CPanelVistrel1::CombineSelectedAreas()
{
    int first = 0;
    int second = 0;
    // The pick count is not tested here; CombineButtons checks the pair again itself and does
    // nothing when it does not fit.
    if (GetFirstTwoSelected(&first, &second))
        CombineButtons(first, second);
}

void CPanelVistrel1::CombineButtons(int first, int second)
{
    if (!CanCombineButtons(first, second))
        return;
    CPanelDocument &doc = MutableDoc();
    const std::vector<int> found = LongAreasOf(first, second);
    if (found.size() > 1)
        doc.ShowWarning(QStringLiteral("Multiple matches"));
    const int longIndex = found.back();
    CAreaVistrel1 &x = *CapArea(first);
    CAreaVistrel1 &y = *CapArea(second);
    CAreaVistrel1 &l = *CapArea(longIndex);
    if (l.IsButton && IsVertical(l)) {
        CAreaVirevevo &p = *Companion(first);
        CAreaVirevevo &q = *Companion(second);
        if (CAreaVirevevo *r = Companion(longIndex)) {
            r->IsVisible = 1;
            // The long text area takes the earlier place of the two in the tab order: 4 and 7 give
            // 4.
            r->TabOrder = std::min(p.TabOrder, q.TabOrder);
            InvalidateArea(*r);
        }
        p.IsVisible = q.IsVisible = 0;
        InvalidateArea(p);
        InvalidateArea(q);
    }
    x.IsVisible = y.IsVisible = 0;
    x.IsSelected = y.IsSelected = 0;
    l.IsVisible = l.IsSelected = 1;
    doc.m_nSelectedArea = l.PanelButtonNumber;
    // The count must match the flags just set: two areas dropped out and the long one came in.
    m_picks.Set(1);
    l.TabOrder = std::min(x.TabOrder, y.TabOrder);
    // When the two colours differ, the long cap keeps the colour it already had.
    if (sameCapColour(x.CapColor, y.CapColor))
        l.CapColor = x.CapColor;
    RepaintAfterCombining({first, second, longIndex});
}

void CPanelVistrel1::UncombineButton(int areaIndex)
{
    int first = 0;
    int second = 0;
    if (!IsButtonIndex(areaIndex) || !Components(areaIndex, &first, &second))
        return;
    CPanelDocument &doc = MutableDoc();
    CAreaVistrel1 &l = *CapArea(areaIndex);
    if (l.IsButton && IsVertical(l)) {
        for (CAreaVirevevo *companion : {Companion(first), Companion(second)}) {
            companion->IsVisible = 1;
            InvalidateArea(*companion);
        }
        Companion(areaIndex)->IsVisible = 0;
        InvalidateArea(*Companion(areaIndex));
    }
    for (CAreaVirevevo *component : {Area(first), Area(second)})
        component->IsVisible = component->IsSelected = 1;
    l.IsVisible = l.IsSelected = 0;
    // The short areas get their old places back without further work, because combining leaves
    // their tab orders untouched.
    l.TabOrder = 0;
    // Two areas are now selected, so no single one is named as the document's selected area.
    doc.m_nSelectedArea = 0;
    m_picks.Set(2);
    RepaintAfterCombining({first, second, areaIndex});
}

void CPanelVistrel1::RepaintAfterCombining(std::initializer_list<int> areas)
{
    for (const int index : areas)
        InvalidateArea(*Area(index));
    // The areas' own rectangles are followed by the whole panel. Without a view nothing is
    // repainted, but the document still counts as modified.
    if (IPanelView *view = Context().view)
        view->InvalidateDeviceRect(PanelRect());
    MutableDoc().SetModifiedFlag(true);
}
