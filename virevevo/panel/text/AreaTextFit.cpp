/*
 * Measures the area's one or two texts through its panel and compares them with the area's
 * rectangle, giving the answer as a sum of problem codes, where 0 means nothing was found. Lines
 * side by side share the width and the taller one counts; stacked lines are each held to the width
 * while their heights add up.
 */
#include "virevevo/panel/areas/AreaVirevevo.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/text/TextFaces.h"

#include <algorithm>

namespace {

bool isTransportPair(const LOGFONT &a, const LOGFONT &b)
{
    using TextFaces::Transport;
    using TextFaces::TransportOutline;
    return (a.lfFaceName == Transport && b.lfFaceName == TransportOutline)
        || (a.lfFaceName == TransportOutline && b.lfFaceName == Transport);
}

} // namespace

int CAreaVirevevo::FitTextToArea() const
{
    const CPanelVirevevo *panel = Panel();
    // Without a panel there is nothing to measure with, and the 0 reads the same as a text that
    // fits.
    if (!panel)
        return 0;
    const int width = Rect.right - Rect.left;
    const int height = Rect.top - Rect.bottom;
    int result = 0;

    if (!IsVertical && NumTextLines != 1) {
        const SIZE line1 = panel->MeasureAreaText(TextLine1, LogFont1);
        const SIZE line2 = panel->MeasureAreaText(TextLine2, LogFont2);
        const int allowance = static_cast<int>(static_cast<float>(panel->GetSpaceAllowance(*this, nullptr)));
        const int totalWidth = line1.cx + line2.cx + allowance;
        const int tallest = std::max(line1.cy, line2.cy);
        // Text both too wide and too tall collects three codes: the combined one here, then the
        // width code and the height code below.
        if (totalWidth > width) {
            if (tallest > height)
                result = SideBySideTooWideAndTall;
            result += SideBySideTooWide;
        }
        if (tallest > height)
            result += SideBySideTooTall;
        if (isTransportPair(LogFont1, LogFont2))
            result += SideBySideTransportPair;
        return result;
    }

    int runningHeight = 0;
    // Only two lines exist, whatever count a file claims.
    for (int line = 1; line <= std::min(NumTextLines, 2); ++line) {
        if (line == 1) {
            const SIZE size = panel->MeasureAreaText(TextLine1, LogFont1);
            runningHeight += size.cy;
            if (size.cx > width)
                result += StackedLine1TooWide;
        } else {
            const SIZE size = panel->MeasureAreaText(TextLine2, LogFont2);
            runningHeight += size.cy + panel->GetLineGap();
            if (isTransportPair(LogFont1, LogFont2))
                result += StackedTransportPair;
            if (size.cx > width)
                result += StackedLine2TooWide;
        }
        // The second test keeps the height code from being added twice: in a height of 20, a first
        // line of 25 adds it, and the second line, taller still in total, does not.
        if (runningHeight > height && result < StackedTooTall)
            result += StackedTooTall;
    }
    return result;
}
