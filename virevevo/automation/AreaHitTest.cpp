/*
 * Finds the area under a view point and builds the mouse arguments sent with events. HitTestArea
 * scales each area's rectangle to display units, takes the first match and returns its cues and
 * button flag; on a coloured-cap keypad, a hit long cap is replaced by the short cap under the
 * point. MouseArguments combines that answer with the point in panel coordinates.
 */
#include "virevevo/automation/AutomationEvents.h"

#include "virevevo/automation/AutomationShell.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/capabilities/ColouredCapCombining.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/PanelVirevevo.h"

namespace {

// The coloured-cap keypad's long cap stands for two short caps: the one under the point.
struct ShortCap
{
    int area = 0;
    bool first = false;
};

ShortCap shortCapUnderPoint(const CPanelVirevevo &panel, const IColouredCapCombining &caps,
                            const CAreaVirevevo &longCap, const RECT &scaled, POINT p)
{
    int first = 0;
    int second = 0;
    // A long cap's FirstCapValue covers both halves: with 5 there and a SecondCapValue of 2, the
    // first short cap is looked up by 2 and the second by 5 - 2 = 3.
    const int firstValue = caps.SecondCapValue(longCap);
    const int secondValue = caps.FirstCapValue(longCap) - caps.SecondCapValue(longCap);
    for (int i = 1; i <= panel.LastAreaIndex(); ++i) {
        const CAreaVirevevo &cap = *panel.Area(i);
        if (!cap.IsButton || caps.IsLongCap(cap))
            continue;
        if (caps.FirstCapValue(cap) == firstValue)
            first = i;
        if (caps.FirstCapValue(cap) == secondValue)
            second = i;
    }
    // A point on the dividing line belongs to the first half. The split between left and right
    // rounds up: left 10 and right 21 give 10 + 12 / 2 = 16.
    const bool firstHalf = caps.IsCombinedVertically(longCap)
                               ? p.y <= scaled.top + (scaled.bottom - scaled.top) / 2
                               : p.x <= scaled.left + (scaled.right - scaled.left + 1) / 2;
    return {firstHalf ? first : second, firstHalf};
}

} // namespace

bool CAutomationEvents::HitTestArea(int x, int y, QString &inputCue, QString &outputCue, int &buttonFlag) const
{
    // Cleared first, so a miss leaves empty cues and a flag of 0, which MouseArguments passes on
    // without testing the result.
    inputCue.clear();
    outputCue.clear();
    buttonFlag = 0;
    CPanelVirevevo *panel = m_pDoc ? m_pDoc->m_pPanel.get() : nullptr;
    if (!panel || m_pDoc->m_PanelInfo.BezelColorId == 0)
        return false;
    // The coloured-cap keypad's caps are hit within their own hit rectangles, shown ones only.
    auto *caps = As<IColouredCapCombining>(panel);
    const POINT point{x, y};
    int hit = 0;
    RECT hitRect;
    for (int i = 1; i <= panel->LastAreaIndex() && !hit; ++i) {
        const CAreaVirevevo &area = *panel->Area(i);
        RECT r = caps ? (area.IsVisible ? area.HitRect : RECT{}) : area.Rect;
        panel->ScaleRectForDisplay(&r);
        if (r.contains(point) && area.IsVisible && area.IsBlank()) {
            hit = i;
            hitRect = r;
        }
    }
    if (!hit)
        return false;

    if (caps) {
        const CAreaVirevevo &area = *panel->Area(hit);
        if (caps->IsLongCap(area)) {
            const ShortCap cap = shortCapUnderPoint(*panel, *caps, area, hitRect, point);
            caps->SetHitPart(cap.first ? FirstShortCapHit : SecondShortCapHit);
            // The short cap's panel button number names the hit area.
            const CAreaVirevevo *shortCap = panel->Area(cap.area);
            // From here hit is a PanelButtonNumber, not the index found by the loop, or 0 when
            // there is no such short cap.
            hit = shortCap ? shortCap->PanelButtonNumber : 0;
        } else {
            caps->SetHitPart(NotALongCapHit);
        }
    }
    const CAreaVirevevo *area = panel->Area(hit);
    if (!area)
        return false;
    // A spacer counts as a miss although its rectangle was hit, and the cues stay empty.
    const auto *keypad = As<IConfigurablePositions>(panel);
    if (keypad && keypad->IsSpacer(area->PanelButtonNumber))
        return false;
    inputCue = area->InputCue;
    outputCue = area->OutputCue;
    buttonFlag = area->IsButton;
    return true;
}

QVariantList CAutomationEvents::MouseArguments(int x, int y, std::optional<int> flags) const
{
    QString inputCue;
    QString outputCue;
    int buttonFlag = 0;
    HitTestArea(x, y, inputCue, outputCue, buttonFlag);
    const POINT p = m_pShell ? m_pShell->ClientToPanelPoint({x, y}) : POINT{x, y};
    QVariantList args{inputCue, outputCue, p.x, p.y};
    if (flags)
        args << *flags;
    args << buttonFlag;
    return args;
}
