/*
 * Paints the passes that go area by area over the button areas: caps with their excluded marks,
 * outlines and feedback bars. Each pass builds its rectangle in layout units, thousandths of an
 * inch with y falling below zero down the panel, and only then scales it for display. The cap pass
 * draws the excluded mark itself, so a cap skipped there loses its mark too.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/text/TextPlacement.h"

#include <QFont>

namespace {

// The cap is a little wider than the text area and a little shorter.
constexpr int CapMarginX = 60;
constexpr int CapMarginY = 50;
// The excluded mark reaches beyond the area above and below.
constexpr int ExcludedMarkMarginY = 100;
constexpr int FeedbackBarHalfWidth = 140;
constexpr int FeedbackBarHeight = 50;

} // namespace

void CPanelVirevevo::DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    const QColor capColor = doc.m_rgbCap.toQColor();
    for (const CAreaVirevevo &area : ButtonAreas()) {
        const RECT &a = area.Rect;
        // Adding to the top raises it, since y is negative downwards: an area from -500 to -900
        // gets a cap from -450 to -950.
        RECT cap{a.left - CapMarginX, a.top + CapMarginY, a.right + CapMarginX, a.bottom - CapMarginY};
        ScaleRectForDisplay(&cap);
        if (!area.IsButton || !cap.intersects(update))
            continue;
        dc.fillSolidRect(cap, capColor);
        if (area.IsHidden && area.IsVisible)
            DrawExcludedMark(dc, {a.left, a.top + ExcludedMarkMarginY, a.right, a.bottom - ExcludedMarkMarginY});
    }
}

void CPanelVirevevo::DrawAreaOutlines(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (!area.IsButton)
            continue;
        RECT r = area.Rect;
        ScaleRectForDisplay(&r);
        area.DrawOutline(dc, r);
    }
}

void CPanelVirevevo::DrawAnalogFeedback(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    for (const CAreaVirevevo &area : ButtonAreas()) {
        // Only 1 to 100 draws a bar; 0 leaves the area without one.
        if (area.AnalogFeedback < 1 || area.AnalogFeedback > 100)
            continue;
        const RECT &a = area.Rect;
        const int half = (a.right - a.left) / 2;
        // Measured from both sides, so the bar stays centred for odd widths: an area 601 wide gets
        // a bar from 160 to 441.
        RECT bar{a.left + half - FeedbackBarHalfWidth, a.top, a.right - half + FeedbackBarHalfWidth,
                 a.top - FeedbackBarHeight};
        ScaleRectForDisplay(&bar);
        area.FillShade(dc, bar);
    }
}

void CPanelVirevevo::DrawExcludedMark(PaintContext &dc, RECT layoutRect)
{
    const CPanelDocument &doc = Doc();
    const bool vectorMode = doc.m_nMode == EngravingMode::LaserVectors || doc.m_nMode == EngravingMode::LaserBoth;
    if (vectorMode && ModelTests::HidesExcludedMarksInVectors(doc.m_PanelInfo.PanelName))
        return;
    // The letter is as tall as the rectangle.
    const float inches = static_cast<float>(layoutRect.top - layoutRect.bottom) / 1000.0f;
    // At 1000 units and 72 points to the inch, an area 300 high, marked over 500, gives half an
    // inch and 360 tenths.
    const int tenthsOfPoint = static_cast<int>(inches * 72 * 10);

    RECT target = layoutRect;
    if (!dc.isPrinting())
        ScaleRectForDisplay(&target);
    else if (IsRealSizeModel())
        target = TextPlacement::ScaleRectBy055(target);
    const LOGFONT &font = doc.m_PanelInfo.DefaultLogFont1;
    dc.drawCentredText(target, QStringLiteral("X"), QFont(font.lfFaceName), tenthsOfPoint, QColor(225, 0, 0));
}
