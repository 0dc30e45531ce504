/*
 * Fits, widens, mirrors and converts the rectangles of a panel and its areas, all in place. The
 * display conversions go through DisplayUnits, while the area methods change the area they are
 * given and return the same pointer. MirrorAreaRect takes its shifts from m_laserOffsets, so these
 * must be read before it is called.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/DisplayUnits.h"
#include "virevevo/panel/PanelDocument.h"

#include <cmath>

namespace {

constexpr float DefaultLineGap = 80.0f;
constexpr int WidestUnscaledRect = 8000;
constexpr double FittedRectWidth = 6000.0;
constexpr int EnlargeBy = 320;

} // namespace

int CPanelVirevevo::FitRectWidth(RECT *r)
{
    // Paper-cut finishes are printed as they are.
    if (Doc().IsPaperCutFinish())
        return 1;
    const int width = r->right - r->left;
    if (width <= WidestUnscaledRect || m_bFitWidthSet)
        return width;
    // A rectangle (0, 0, 12000, 4000) gives a scale of 2 and becomes (0, 0, 6000, 2000); left and
    // top are not scaled.
    const float scale = static_cast<float>(width / FittedRectWidth);
    r->right = static_cast<std::int32_t>(r->right / scale);
    r->bottom = static_cast<std::int32_t>(r->bottom / scale);
    return r->bottom;
}

float CPanelVirevevo::GetLineGapForHeight(float height, const CAreaVirevevo *area) const
{
    // LineHeightIN 1 and height 80 give a gap of 920; a height above LineHeightIN * 1000 gives a
    // negative one.
    if (area->LineHeightIN > 0)
        return static_cast<float>(static_cast<float>(area->LineHeightIN * 1000) - height);
    return DefaultLineGap;
}

void CPanelVirevevo::ScaleRectForDisplay(RECT *r) const
{
    *r = DisplayUnits::fromLayout(*r);
}

void CPanelVirevevo::ScalePointForDisplay(POINT *p) const
{
    *p = DisplayUnits::fromLayout(*p);
}

void CPanelVirevevo::ScalePointsForDisplay(POINT *points, int count) const
{
    // Goes through the virtual ScalePointForDisplay, so a model's override applies to each point.
    for (int i = 0; i < count; ++i)
        ScalePointForDisplay(&points[i]);
}

void CPanelVirevevo::ScaleSizeForDisplay(SIZE *s) const
{
    *s = DisplayUnits::fromLayout(*s);
}

CAreaVirevevo *CPanelVirevevo::WidenAreaRect(CAreaVirevevo *area) const
{
    if (!area->IsEnlarged)
        return area;
    // The same edge moves in all three rectangles, which keeps the halves in line with the whole.
    // A second call widens them again.
    for (RECT *r : {&area->Rect, &area->UpperRect, &area->LowerRect}) {
        if (area->EnlargeTo == 1)
            r->left -= EnlargeBy;
        else
            r->right += EnlargeBy;
    }
    return area;
}

CAreaVirevevo *CPanelVirevevo::MirrorAreaRect(CAreaVirevevo *area) const
{
    // Button caps start from the cut path of the device database; faceplate texts are
    // engraved where they stand.
    int offsetX = m_laserOffsets.buttonX;
    int offsetY = m_laserOffsets.buttonY;
    // A faceplate text starts over from Rect, so calling again gives the same result. A button's
    // CutPath is mirrored from its present value and must be laid afresh before each call.
    if (!area->IsButton) {
        area->CutPath = area->Rect;
        offsetX = m_laserOffsets.faceplateX;
        offsetY = m_laserOffsets.faceplateY;
    }
    // With offsets 100 and 2000, (10, 20, 50, 60) becomes (110, 1980, 150, 1940): y is flipped, so
    // top ends up larger than bottom.
    const RECT r = area->CutPath;
    area->CutPath = {r.left + offsetX, offsetY - r.top, r.right + offsetX, offsetY - r.bottom};
    return area;
}
