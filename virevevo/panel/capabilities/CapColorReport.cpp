/*
 * Tallies the panel's visible button caps into the report's colour rows, splitting each row into
 * short and long by the cap's hit rectangle.
 */
#include "virevevo/panel/capabilities/CapColorReport.h"

#include "virevevo/panel/PanelVirevevo.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int LongCapSpan = 350;

} // namespace

bool IsLongCap(const SAreaRecord &area)
{
    const RECT &r = area.HitRect;
    // The absolute values let a rectangle with swapped edges measure the same. A span of exactly
    // 350 is still short.
    return std::abs(r.bottom - r.top) > LongCapSpan || std::abs(r.right - r.left) > LongCapSpan;
}

SCapColorReport FillCapColorReport(const CPanelVirevevo &panel)
{
    SCapColorReport report;
    for (const CAreaVirevevo &area : panel.ButtonAreas()) {
        if (!area.IsVisible || !area.IsButton)
            continue;
        const auto row = std::find_if(report.rows.begin(), report.rows.end(),
                                      [&](const SCapColorReport::Row &r) { return r.color == area.CapColor; });
        if (row != report.rows.end())
            ++(IsLongCap(area) ? row->longCaps : row->shortCaps);
    }
    return report;
}
