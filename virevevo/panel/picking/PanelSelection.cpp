#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/areas/AreaReach.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/panel/drawing/PanelPixels.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int EnterKey = 13;
constexpr int TabKey = 9;
constexpr int InvalidateMargin = 3;
// A double click outside the client area arrives in device pixels and is read as the
// screen reads thousandths of an inch, then as hundredths.
constexpr double ScreenDpi = 96.0;

} // namespace

void CPanelVirevevo::InvalidateArea(int areaIndex, PaintContext *dc) const
{
    if (m_context.view && IsButtonIndex(areaIndex))
        PanelPixels::Invalidate(*m_context.view, RepaintRect(areaIndex), dc, 0);
}

RECT CPanelVirevevo::RepaintRect(int areaIndex) const
{
    RECT r = Area(areaIndex)->Rect;
    ScaleRectForDisplay(&r);
    return {r.left - InvalidateMargin, r.top - InvalidateMargin, r.right + InvalidateMargin,
            r.bottom + InvalidateMargin};
}

void CPanelVirevevo::InvalidateArea(const CAreaVirevevo &area, PaintContext *dc, int margin) const
{
    if (!m_context.view)
        return;
    RECT r = area.Rect;
    ScaleRectForDisplay(&r);
    PanelPixels::Invalidate(*m_context.view, r, dc, margin);
}

void CPanelVirevevo::OnButtonUp(unsigned /*flags*/, int x, int y, PaintContext *dc)
{
    CPanelDocument &doc = MutableDoc();
    POINT p{x, y};
    if (y < 0 && dc)
        p = dc->toDevice(p);
    bool hit = false;
    if (doc.m_PanelInfo.BezelColorId != 0) {
        for (int i = 1; i <= LastAreaIndex(); ++i) {
            const CAreaVirevevo &area = *Area(i);
            RECT r = area.Rect;
            ScaleRectForDisplay(&r);
            if (!r.contains(p) || !area.IsCountedInMode() || !area.IsVisible)
                continue;
            // The walk goes on: the last area that qualifies wins.
            const int previous = doc.m_nSelectedArea;
            doc.m_nSelectedArea = i;
            InvalidateArea(i, dc);
            if (previous != 0)
                InvalidateArea(previous, dc);
            hit = true;
        }
    }
    if (!hit) {
        if (doc.m_nSelectedArea != 0)
            InvalidateArea(doc.m_nSelectedArea, dc);
        doc.m_nSelectedArea = 0;
    }
    LeftButtonUpEvent.raise();
}

void CPanelVirevevo::OnDoubleClick(unsigned /*flags*/, int x, int y)
{
    AreaReach::OpenAt(*this, x, y, LastAreaIndex());
}

void AreaReach::OpenAt(CPanelVirevevo &panel, int x, int y, int lastIndex)
{
    const CPanelDocument &doc = panel.Doc();
    POINT p{x, y};
    if (y < 0) {
        p.x = static_cast<int>(std::lround(x * 1000 / ScreenDpi)) / 100;
        p.y = static_cast<int>(std::lround(-y * 1000 / ScreenDpi)) / 100;
    }
    if (doc.m_PanelInfo.BezelColorId == 0)
        return;
    for (int i = 1; i <= lastIndex; ++i) {
        const CAreaVirevevo &area = *panel.Area(i);
        RECT r = area.Rect;
        panel.ScaleRectForDisplay(&r);
        if (r.contains(p) && !area.IsHidden && !area.IsObsolete)
            panel.EditAreaText(i);
    }
}

void CPanelVirevevo::OnKeyDown(int key, int /*repeat*/, unsigned /*flags*/, PaintContext *dc)
{
    CPanelDocument &doc = MutableDoc();
    if (doc.m_PanelInfo.BezelColorId == 0)
        return;
    m_bKeyDown = true;
    if (key == EnterKey) {
        const CAreaVirevevo *selected = IsButtonIndex(doc.m_nSelectedArea) ? Area(doc.m_nSelectedArea) : nullptr;
        if (selected && !selected->IsHidden)
            EditAreaText(doc.m_nSelectedArea);
        return;
    }
    if (key != TabKey)
        return;

    const int previous = doc.m_nSelectedArea;
    doc.m_nSelectedArea = 0;
    int tabOrder = 0;
    if (IsButtonIndex(previous)) {
        InvalidateArea(previous, dc);
        tabOrder = Area(previous)->TabOrder;
    }
    const int direction = m_context.view && m_context.view->IsShiftDown() ? -1 : +1;
    doc.m_nSelectedArea = StepTabSelection(tabOrder, direction);
    InvalidateArea(doc.m_nSelectedArea, dc);
    TabKeyEvent.raise();
    FireAreaSelected();
}

// Steps from tab order `from` until an area counts in the mode, giving up after N + 1
// attempts with the last area found.
int CPanelVirevevo::StepTabSelection(int from, int direction) const
{
    const int n = LastAreaIndex();
    if (n < 1)
        return 0;
    int t = from;
    int found = 0;
    for (int attempt = 0; attempt <= n; ++attempt) {
        if (direction > 0)
            t = t < n ? t + 1 : 1;
        else
            t = t >= 2 ? t - 1 : n;
        found = FindNextArea(t, direction);
        if (Area(found)->IsCountedInMode())
            break;
    }
    return found;
}

int CPanelVirevevo::FindNextArea(int tabOrder, int direction) const
{
    const int n = LastAreaIndex();
    if (n < 1)
        return 0;
    // Tab orders come from files: the walk is a loop, in 64 bits, so no value can
    // overflow it or nest it deeply. It ends within 2N + 1 steps: each step either lands
    // on an area's tab order or on a value in 1..N, and leaves 1..N only to end.
    std::int64_t t = tabOrder;
    for (;;) {
        int match = 0;
        for (int i = 1; i <= n && match == 0; ++i) {
            if (Area(i)->TabOrder == t)
                match = i;
        }
        if (match != 0 && Area(match)->IsCountedInMode())
            return match;
        if (match == 0 && t > n)
            return 1;
        if (match == 0 && t < 1)
            return n;
        t += direction;
    }
}

void CPanelVirevevo::FireAreaSelected()
{
    CPanelDocument &doc = MutableDoc();
    if (!doc.IsEmbedded() || !IsButtonIndex(doc.m_nSelectedArea))
        return;
    RECT r = Area(doc.m_nSelectedArea)->Rect;
    ScaleRectForDisplay(&r);
    const int x = (r.right - r.left + 1) / 2 + r.left;
    const int y = (r.bottom - r.top + 1) / 2 + r.top;
    PanelEvents::FirePointer(doc, PanelEvent::ButtonSelected, x, y);
}

void CPanelVirevevo::OnKeyUp(int /*key*/, int /*repeat*/, unsigned /*flags*/)
{
    m_bKeyDown = false;
}
