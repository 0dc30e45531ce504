/*
 * Turns justification codes, rectangles and text sizes into positions, and holds the small rules
 * for text height, alignment and print scale. Side-by-side and stacked lines are placed one axis
 * at a time through startIn, while the spans, the print shade and the aligned box do their own
 * sums. Nothing is stored, so each result depends on the arguments alone.
 */
#include "virevevo/panel/text/TextPlacement.h"

#include "virevevo/records/DocumentModes.h"

#include <cstdlib>

namespace {

constexpr int PellanLastRightAligned = 17;
constexpr int PellanFirstLeftAligned = 45;
constexpr int WidePanelWidth = 7400;
constexpr double DefaultTextHeightMM = 2.54;
// A top-aligned shade starts a little above the area.
constexpr float ShadeAboveTop = 20;

// Horizontal codes are 0, 1 and 2, vertical ones 0, 4 and 8; the two axes share only Near.
enum : int { Near = 0, HorzCentre = 1, HorzFar = 2, VertCentre = 4, VertFar = 8 };

// Where a box of `size` starts in a room that begins at `start` and is `room` long.
float startIn(int code, int centre, int far, float start, float room, float size)
{
    if (code == Near)
        return start;
    // Start 10, room 100 and size 40 give 40 when centred and 70 at the far end. A size larger
    // than the room puts the text before start.
    if (code == centre)
        return start + (room - size) * 0.5f;
    if (code == far)
        return start + room - size;
    return 0;
}

} // namespace

namespace TextPlacement {

int ScaleBy055(int value)
{
    return static_cast<int>(static_cast<float>(value) * RealSizePrintScale);
}

RECT ScaleRectBy055(const RECT &r)
{
    // Each edge is truncated on its own, so a width can be one off: edges 1 and 11 become 0 and 6,
    // while a width of 10 scales to 5.
    return {ScaleBy055(r.left), ScaleBy055(r.top), ScaleBy055(r.right), ScaleBy055(r.bottom)};
}

double TextHeightMM(double stored)
{
    // A comparison with NaN is false, so NaN takes the default; testing for stored <= 0 instead
    // would let it through.
    return stored > 0 ? stored : DefaultTextHeightMM;
}

// Tab orders 18 to 44 keep the justification passed in.
int PellanJustification(int tabOrder, int justificationHorz)
{
    if (tabOrder <= PellanLastRightAligned)
        return HorzFar;
    if (tabOrder >= PellanFirstLeftAligned)
        return Near;
    return justificationHorz;
}

bool UsesWidePanelRule(bool paperCut, int printMode, int panelWidth)
{
    return !paperCut && printMode != PrintMode::LaserRasters && panelWidth >= WidePanelWidth;
}

SideBySide PlaceSideBySide(int justificationHorz, int justificationVert, const QRectF &rect, float width1,
                           float width2, float height1, float height2)
{
    const auto x = static_cast<float>(rect.x());
    const auto y = static_cast<float>(rect.y());
    const auto w = static_cast<float>(rect.width());
    const auto h = static_cast<float>(rect.height());
    SideBySide place;
    place.x1 = startIn(justificationHorz, HorzCentre, HorzFar, x, w, width1 + width2);
    place.x2 = place.x1 + width1;
    place.y1 = startIn(justificationVert, VertCentre, VertFar, y, h, height1);
    place.y2 = startIn(justificationVert, VertCentre, VertFar, y, h, height2);
    return place;
}

Stacked PlaceStacked(int justificationVert, const QRectF &rect, float box1, float box2, float gap, bool lineOneEmpty)
{
    const auto y = static_cast<float>(rect.y());
    const auto h = static_cast<float>(rect.height());
    Stacked place;
    // With y 0, height 100, boxes 20 and 30, gap 10 and centring, y1 is (100 - 60) / 2 = 20 and y2
    // is 20 + 20 + 10 = 50.
    place.y1 = startIn(justificationVert, VertCentre, VertFar, y, h, box1 + box2 + gap);
    place.y2 = place.y1 + box1 + gap;
    const bool known = justificationVert == Near || justificationVert == VertCentre || justificationVert == VertFar;
    // With the same numbers and line one empty, the block counts as 30 + 30 + 10 = 70 and starts
    // at 15, so y2 becomes 55. y1 stays unchanged.
    if (lineOneEmpty && known)
        place.y2 = startIn(justificationVert, VertCentre, VertFar, y, h, 2 * box2 + gap) + box2 + gap;
    return place;
}

float PrintShadeTop(int justificationVert, const RECT &area, float height)
{
    const auto top = static_cast<float>(area.top);
    switch (justificationVert) {
    case Near:
        return top - ShadeAboveTop;
    // Top 500, bottom 300 and height 100 give 450, so the box runs down to 350.
    case VertCentre:
        return top - (static_cast<float>(std::abs(area.bottom - area.top)) - height) / 2;
    case VertFar:
        return static_cast<float>(area.bottom) + height;
    default:
        return 0;
    }
}

// Codes other than 0 and 2 centre the pair, where startIn would return 0 for an unknown one.
Spans PlaceSpans(int justificationHorz, int left, int right, int width1, int width2)
{
    Spans spans;
    if (justificationHorz == Near) {
        spans.left1 = left;
    } else if (justificationHorz == HorzFar) {
        spans.left1 = right - width2 - width1;
    } else {
        // Wider than the area, d goes negative and the pair overflows both edges alike.
        spans.left1 = left + (right - left - (width1 + width2)) / 2;
    }
    spans.right1 = spans.left1 + width1;
    spans.left2 = spans.right1;
    spans.right2 = spans.left2 + width2;
    return spans;
}

QRectF AlignedBox(Qt::Alignment alignment, const QRectF &layout, const QSizeF &size, qreal centringHeight)
{
    qreal x = layout.x();
    if (alignment & Qt::AlignHCenter)
        x += (layout.width() - size.width()) / 2;
    else if (alignment & Qt::AlignRight)
        x += layout.width() - size.width();
    qreal y = layout.y();
    if (alignment & Qt::AlignVCenter)
        y += (layout.height() - centringHeight) / 2;
    else if (alignment & Qt::AlignBottom)
        y += layout.height() - size.height();
    return QRectF(QPointF(x, y), size);
}

} // namespace TextPlacement
