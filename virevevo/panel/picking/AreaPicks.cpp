/*
 * Keeps the picked caps in step across four places: the areas' IsSelected flags, the count, the
 * room and the document's current area. Click either replaces the picks or toggles one cap, and
 * both ways repaint through the panel's InvalidateArea. Uncombining then relies on the count and
 * the current area.
 */
#include "virevevo/panel/picking/AreaPicks.h"

#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/picking/MouseFlags.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelVirevevo.h"

int CAreaPicks::Current() const
{
    return m_panel.Doc().m_nSelectedArea;
}

void CAreaPicks::PickOnly(int index, int room, PaintContext *dc)
{
    // Cleared before the new flag is set, or this pass would take the new pick out again.
    ClearFlags(dc);
    m_count = 1;
    m_room = room;
    if (CAreaVirevevo *area = m_panel.IsButtonIndex(index) ? m_panel.Area(index) : nullptr) {
        area->IsSelected = 1;
        m_panel.InvalidateArea(index, dc);
    }
    MakeCurrent(index, dc);
}

bool CAreaPicks::Toggle(int index, int room, PaintContext *dc)
{
    CAreaVirevevo *area = m_panel.IsButtonIndex(index) ? m_panel.Area(index) : nullptr;
    if (!area)
        return false;
    const bool adding = !area->IsSelected;
    area->IsSelected = adding ? 1 : 0;
    m_count += adding ? 1 : -1;
    // The room taken off must equal the room added for the same cap, or the sum drifts: 2 and 1
    // make 3, and taking out the 2 leaves 1.
    m_room += adding ? room : -room;
    m_panel.InvalidateArea(index, dc);
    if (adding)
        MakeCurrent(index, dc);
    return adding;
}

void CAreaPicks::MakeCurrent(int index, PaintContext *dc)
{
    // A reference into the document, so the old area has to be invalidated before the assignment
    // overwrites its index. An index of 0 repaints nothing.
    int &current = m_panel.MutableDoc().m_nSelectedArea;
    if (current == index)
        return;
    m_panel.InvalidateArea(current, dc);
    current = index;
    m_panel.InvalidateArea(index, dc);
}

void CAreaPicks::Clear(PaintContext *dc)
{
    ClearFlags(dc);
    m_count = 0;
    m_room = 0;
    MakeCurrent(0, dc);
}

void CAreaPicks::ClearFlags(PaintContext *dc)
{
    for (int i = 1; i <= m_panel.LastAreaIndex(); ++i) {
        CAreaVirevevo &area = *m_panel.Area(i);
        if (!area.IsSelected)
            continue;
        area.IsSelected = 0;
        m_panel.InvalidateArea(i, dc);
    }
}

void CAreaPicks::DrawFrames(PaintContext &dc, RECT update) const
{
    const CPanelDocument &doc = m_panel.Doc();
    for (int i = 1; i <= m_panel.LastAreaIndex(); ++i) {
        const CAreaVirevevo *area = m_panel.Area(i);
        if (!area || !area->IsSelected || !area->IsVisible || i == doc.m_nSelectedArea)
            continue;
        // A copy, because ScaleRectForDisplay changes it in place and the area's own rectangle
        // must stay unscaled.
        RECT r = area->Rect;
        m_panel.ScaleRectForDisplay(&r);
        if (r.intersects(update))
            m_panel.DrawAreaPen(dc, doc, i);
    }
}

void CAreaPicks::Click(int index, int room, unsigned flags, PaintContext *dc)
{
    if (flags & MouseFlags::MkControl)
        Toggle(index, room, dc);
    else
        PickOnly(index, room, dc);
}

bool CPickedCombining::CanUncombineSelection() const
{
    return Picks().Count() == 1 && CanUncombineButton(Picks().Current());
}

void CPickedCombining::UncombineSelectedButtons()
{
    // The count is not tested here; CanUncombineSelection holds that condition.
    UncombineButton(Picks().Current());
}
