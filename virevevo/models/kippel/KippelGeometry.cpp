/*
 * Works out the rectangles of caps, bars and split text lines from an area, and splits a text into
 * two lines. The results are layout units with y running up, so a top is greater than its bottom.
 */
#include "virevevo/models/keypads/PanelBexolBase.h"
#include "virevevo/models/kippel/KippelAreas.h"
#include "virevevo/models/kippel/PanelKippelBase.h"

#include <cstdlib>

namespace {

constexpr int CapGrowX = 120;
constexpr int CapGrowY = 100;
constexpr int BarHalfLength = 140;
constexpr int BarThickness = 50;
// The upper line of a split area starts this far below the area's top.
constexpr int UpperLineDrop = 150;
constexpr int SplitOverlap = 10;
constexpr qsizetype MaxLineLength = 63;

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

// The two lines stay 20 apart around the middle. An area from 0 down to -600 has its middle at
// -300, so the upper line runs from -150 to -290 and the lower from -310 to -600. The upper line
// has height only if the area is taller than 320.
void SplitKippelRect(CAreaVirevevo &area)
{
    const RECT &r = area.Rect;
    const int middle = r.top + (r.bottom - r.top) / 2;
    area.UpperRect = {r.left, r.top - UpperLineDrop, r.right, middle + SplitOverlap};
    area.LowerRect = {r.left, middle - SplitOverlap, r.right, r.bottom};
}

RECT CPanelKippelBase::CapRect(const RECT &area)
{
    return {area.left - CapGrowX, area.top + CapGrowY, area.right + CapGrowX, area.bottom - CapGrowY};
}

// For a cap of {-120, 100, 720, -500} the top bar is {160, 100, 440, 50} and the sideways bar
// {670, -60, 720, -340}.
RECT CPanelKippelBase::IndicatorBarRect(const RECT &cap, bool sideways)
{
    if (sideways) {
        const int middle = cap.top - std::abs((cap.bottom - cap.top) / 2);
        return {cap.right - BarThickness, middle + BarHalfLength, cap.right, middle - BarHalfLength};
    }
    const int half = (cap.right - cap.left) / 2;
    return {cap.left + half - BarHalfLength, cap.top, cap.right + BarHalfLength - half, cap.top - BarThickness};
}

RECT CPanelKippelBase::OutlineRect(const RECT &area) const
{
    return KeypadRow::GrownOutline(area, m_traits.outline);
}

// "A\r\nB\nC" gives "A" and "BC". What exceeds the first line's limit is dropped, not carried into
// the rest.
void CPanelKippelBase::SplitTextLines(const QString &text, QString *firstLine, QString *rest)
{
    qsizetype i = 0;
    while (i < text.size() && !isLineBreak(text[i]))
        ++i;
    QString tail;
    for (qsizetype j = i; j < text.size(); ++j) {
        if (!isLineBreak(text[j]))
            tail += text[j];
    }
    *firstLine = text.left(std::min(i, MaxLineLength));
    *rest = tail.left(MaxLineLength);
}

CAreaVirevevo *CPanelKippelBase::MirrorAreaRect(CAreaVirevevo *area) const
{
    // Faceplate texts are engraved where they stand; buttons as on every panel.
    return area->IsButton ? CPanelVirevevo::MirrorAreaRect(area) : area;
}
