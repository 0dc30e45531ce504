/*
 * Turns mouse and key input into picks and text edits. Clicks and the Tab key end in `m_picks`,
 * double clicks and the Enter key in EditAreaText, which asks CanEditAreaText before it opens the
 * dialog. Pointer positions are compared with rectangles scaled for display, never with raw layout
 * ones. Tab and Enter start from the document's selected area.
 */
#include "virevevo/models/vistrel/PanelVistrel1.h"

#include "virevevo/panel/text/ButtonTextEdit.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"

namespace {

constexpr int EnterKey = 13;
constexpr int TabKey = 9;
// Tab orders this far apart or more are not neighbours.
constexpr int TabSearchSpan = 100;

} // namespace

RECT CPanelVistrel1::HitRect(const CAreaVirevevo &area) const
{
    RECT r = HitRectOf(area);
    ScaleRectForDisplay(&r);
    return r;
}

// The panel extends from y = 0 down to minus its height, as layout y grows upwards.
RECT CPanelVistrel1::PanelRect() const
{
    const SPanelInfo &info = Doc().m_PanelInfo;
    RECT r{0, 0, info.PanelWidth, -info.PanelHeight};
    ScaleRectForDisplay(&r);
    return r;
}

// The loop does not stop at the first hit, so overlapping visible areas each get the click. A
// click that hits nothing, on or off the panel, clears the picks.
void CPanelVistrel1::OnButtonUp(unsigned flags, int x, int y, PaintContext *dc)
{
    const POINT p{x, y};
    bool hit = false;
    if (PanelRect().contains(p)) {
        for (const auto &[index, area] : ModelAreas(Traits.model.lastIndex)) {
            if (!area.IsVisible || !HitRect(area).contains(p))
                continue;
            hit = true;
            m_picks.Click(index, 1, flags, dc);
        }
    }
    if (!hit)
        m_picks.Clear(dc);
}

void CPanelVistrel1::OnDoubleClick(unsigned /*flags*/, int x, int y)
{
    const POINT p{x, y};
    if (Doc().m_PanelInfo.BezelColorId == 0 || !PanelRect().contains(p))
        return;
    for (const auto &[index, area] : ModelAreas(Traits.model.lastIndex)) {
        // Tests the text rectangle, not the hit rectangle that single clicks use.
        RECT r = area.Rect;
        ScaleRectForDisplay(&r);
        if (r.contains(p) && area.IsVisible && !area.IsButton)
            EditAreaText(index);
    }
}

// Finds the visible area with the smallest tab order above the given one: from 5, among 3, 7 and
// 9, it takes 7. On equal orders the lower index wins. The result 1 also means that nothing was
// found.
int CPanelVistrel1::FindNextByTabOrder(int tabOrder) const
{
    int result = 1;
    int best = TabSearchSpan;
    for (const auto &[index, area] : ModelAreas(Traits.model.lastIndex)) {
        const int difference = area.TabOrder - tabOrder;
        if (!area.IsVisible || difference <= 0 || difference >= best)
            continue;
        result = index;
        best = difference;
        // No later area can be closer than 1.
        if (difference == 1)
            break;
    }
    return result;
}

void CPanelVistrel1::OnKeyDown(int key, int /*repeat*/, unsigned /*flags*/, PaintContext *dc)
{
    CPanelDocument &doc = MutableDoc();
    if (doc.m_PanelInfo.BezelColorId == 0)
        return;
    if (key == EnterKey) {
        // The selected number may name no area, so it is checked before use.
        const CAreaVirevevo *current = IsButtonIndex(doc.m_nSelectedArea) ? Area(doc.m_nSelectedArea) : nullptr;
        if (current && m_picks.Count() == 1 && !current->IsButton)
            EditAreaText(doc.m_nSelectedArea);
        return;
    }
    if (key != TabKey)
        return;

    const int previous = doc.m_nSelectedArea;
    const CAreaVirevevo *from = IsButtonIndex(previous) ? Area(previous) : nullptr;
    // Without a selected area the search starts from 0, below the first positive tab order.
    int next = FindNextByTabOrder(from ? from->TabOrder : 0);
    // From the last tab stop on to the first.
    if (next == 1)
        next = FindNextByTabOrder(0);
    if (IsProgrammingMode(doc.m_nMode)) {
        // On to the next cap in the layout; the walk ends after every area was tried.
        int steps = 0;
        const auto shownCap = [&](int i) { return Area(i)->IsButton && Area(i)->IsVisible; };
        while (!shownCap(next) && steps++ <= LastAreaIndex())
            next = FindNextByTabOrder(Area(next)->TabOrder);
        if (!shownCap(next)) {
            // 0 stands for no area and leads to the clearing of the picks below.
            next = 0;
        } else {
            // The event goes to the cap's middle: edges at 10 and 30 give 10 + 21 / 2 = 20 in
            // whole numbers.
            RECT r = Area(next)->Rect;
            ScaleRectForDisplay(&r);
            PanelEvents::FirePointer(doc, PanelEvent::LButtonUp, r.left + (r.right - r.left + 1) / 2,
                                     r.top + (r.bottom - r.top + 1) / 2);
        }
    }
    if (next == 0)
        m_picks.Clear(dc);
    else
        m_picks.PickOnly(next, 1, dc);
}

// An area number out of range gives false, and the null test comes before the area's number is
// read.
bool CPanelVistrel1::CanEditAreaText(int areaIndex) const
{
    const CPanelDocument &doc = Doc();
    const CAreaVirevevo *area = HoldsArea(areaIndex) ? Area(areaIndex) : nullptr;
    const bool readOnly = doc.m_nMode == EngravingMode::LaserBoth || doc.m_PanelInfo.IsReadOnly;
    return area && !readOnly && IsEngravableTextAllowed(area->PanelButtonNumber);
}

// The edited area's number is set while the dialog runs and goes back to 0 whether or not it was
// accepted; the views are updated after both changes.
void CPanelVistrel1::EditAreaText(int areaIndex)
{
    if (!CanEditAreaText(areaIndex))
        return;
    CPanelDocument &doc = MutableDoc();
    CAreaVirevevo *area = Area(areaIndex);
    IPanelView *view = Context().view;
    doc.m_nEditedArea = areaIndex;
    if (view)
        view->UpdateAllViews();
    // Without a view there is no dialog, which counts as a cancelled edit.
    const std::optional<SButtonTextEdit> edit = view ? view->RunButtonTextDialog(areaIndex) : std::nullopt;
    if (edit) {
        doc.SetModifiedFlag(true);
        // The dialog's copy carries the fonts, alignment and division lines chosen with
        // the texts.
        *area = edit->Area;
        // Comes after the copy, so that the area is redrawn with its new content.
        InvalidateArea(*area);
    }
    doc.m_nEditedArea = 0;
    if (view)
        view->UpdateAllViews();
}
