#pragma once

#include "platform/painting/RectTypes.h"

#include <QRectF>

// Where the texts of an area go: the arithmetic of the text layouts, free of any device.
// Rectangles are (x, y, width, height) with y downwards; for printing that is the
// layout rectangle as (left, |top|, right - left, |bottom - top|).
namespace TextPlacement {

// Screen text is set at a tenth of its size in points, and stacked lines a tenth of
// their pitch apart: display units are hundredths of an inch where text heights and
// pitches are in thousandths.
inline constexpr float ScreenTextScale = 10.0f;

// Printing a real-size model shrinks rectangles and font heights by this, truncating.
inline constexpr float RealSizePrintScale = 0.55f;
int ScaleBy055(int value);
RECT ScaleRectBy055(const RECT &r);

// The height in millimetres a text is set in: the area's stored height, or the default
// where that is not above 0 (or not a number).
double TextHeightMM(double stored);

// The Pellan models align by tab order: the first column right, the last one left.
int PellanJustification(int tabOrder, int justificationHorz);

// Printouts of wide panels multiply their font sizes (and the pitch of stacked lines) by
// the printer's vertical resolution / 1000; paper-cut finishes and laser rasters do not.
// The width is the one the panel prints at.
bool UsesWidePanelRule(bool paperCut, int printMode, int panelWidth);

// Two texts side by side on one row: where each starts. Line one's box, measured with its
// trailing space, is followed at once by line two's; the heights place them vertically
// (measured heights on the screen, nominal ones on paper). A justification code outside
// the known ones puts the text at 0 on that axis.
struct SideBySide
{
    float x1 = 0;
    float x2 = 0;
    float y1 = 0;
    float y2 = 0;
};
SideBySide PlaceSideBySide(int justificationHorz, int justificationVert, const QRectF &rect, float width1,
                           float width2, float height1, float height2);

// Two stacked lines of boxes box1 and box2 tall, the gap between them: the top of each.
// With line one empty, line two stands where it would below a line one as tall as itself.
struct Stacked
{
    float y1 = 0;
    float y2 = 0;
};
Stacked PlaceStacked(int justificationVert, const QRectF &rect, float box1, float box2, float gap,
                     bool lineOneEmpty = false);

// The top, in layout units (y up), of the white box behind a printed side-by-side line of
// nominal height `height` in the area's rectangle.
float PrintShadeTop(int justificationVert, const RECT &area, float height);

// The platform-drawn side-by-side pair: the horizontal span of each text, the pair placed
// across the area by the alignment (a gap between them belongs to the first width).
struct Spans
{
    int left1 = 0;
    int right1 = 0;
    int left2 = 0;
    int right2 = 0;

    friend bool operator==(const Spans &, const Spans &) = default;
};
Spans PlaceSpans(int justificationHorz, int left, int right, int width1, int width2);

// The box a text occupies in a layout rectangle, placed by the alignment; when centring
// vertically `centringHeight` stands in for the box's own height.
QRectF AlignedBox(Qt::Alignment alignment, const QRectF &layout, const QSizeF &size, qreal centringHeight);

} // namespace TextPlacement
