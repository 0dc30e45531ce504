#include "virevevo/models/keypads/PanelMirlet.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PanelPixels.h"
#include "virevevo/panel/drawing/PrintPages.h"

namespace {

// A cap picture's box around the top left of its position's long cap, layout units.
constexpr int PictureLeft = -130;
constexpr int PictureTop = 165;
constexpr int PictureRight = 565;
constexpr int PictureBottom = -721;

// The outline of a long cap grows by a sixth of its height, a small cap's by a half.
constexpr int LongCapHeightDivisor = 6;
constexpr int SmallCapHeightDivisor = 2;
// Device pixels repainted around a cap's outline.
constexpr int MirletRepaintMargin = 10;

// Display units are hundredths of an inch.
double printerScale(double dpi)
{
    return dpi / 100.0;
}

} // namespace

void CPanelMirlet::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    DrawBezelAndInlay(dc, doc, update);
    DrawButtonCaps(dc, doc, update);
    DrawFaceplateMetafile(dc);
    DrawCapPictures(dc);
    DrawAreaOutlines(dc, doc);
    DrawAnalogFeedback(dc, doc);
}

void CPanelMirlet::DrawCapPictures(PaintContext &dc)
{
    for (int k = 1; k < LastAreaIndex(); ++k) {
        const CAreaMirlet &area = *RowArea(k);
        if (!area.IsVisible)
            continue;
        if (area.IsFirstInRow()) {
            DrawCapPicture(dc, area.Rect, true);
        } else if (area.IsNotFirstInRow()) {
            DrawCapPicture(dc, Area(LongCapOf(k))->Rect, false);
            // One picture shows the pair.
            if (k % 3 == 2)
                ++k;
        }
    }
}

void CPanelMirlet::DrawCapPicture(PaintContext &dc, const RECT &longCap, bool isLongCap)
{
    const QImage bitmap = PanelBitmap(isLongCap ? KeypadBitmaps::MirletLongCap : KeypadBitmaps::MirletSmallCaps);
    if (bitmap.isNull())
        return;
    RECT target{longCap.left + PictureLeft, longCap.top + PictureTop, longCap.left + PictureRight,
                longCap.top + PictureBottom};
    ScaleRectForDisplay(&target);
    // On paper at the printer's resolution, as the panel's own picture: the picture
    // keeps its place on the panel whatever the printer.
    if (dc.isPrinting()) {
        const double x = printerScale(dc.dpiX());
        const double y = printerScale(dc.dpiY());
        target = {int(target.left * x), int(target.top * y), int(target.right * x), int(target.bottom * y)};
    }
    PanelPixels::DrawBitmap(dc, bitmap, target);
}

RECT CPanelMirlet::OutlineRect(int index) const
{
    const CAreaMirlet &area = *RowArea(index);
    if (!area.IsFirstInRow() && !area.IsNotFirstInRow())
        return area.Rect;
    // y grows upwards: h is negative, so taking h / d off the top raises it.
    const RECT &a = area.Rect;
    const int w = a.right - a.left;
    const int h = a.bottom - a.top;
    const int d = area.IsFirstInRow() ? LongCapHeightDivisor : SmallCapHeightDivisor;
    return {a.left - 25 - w / 5, a.top + 20 - h / d, a.right + w / 5, a.bottom + h / d + 20};
}

// A cap's repaint reaches its outline, which stands out beyond the cap.
RECT CPanelMirlet::RepaintRect(int index) const
{
    RECT r = OutlineRect(index);
    ScaleRectForDisplay(&r);
    return {r.left - MirletRepaintMargin, r.top - MirletRepaintMargin, r.right + MirletRepaintMargin,
            r.bottom + MirletRepaintMargin};
}

void CPanelMirlet::DrawAreaFrames(PaintContext &dc, RECT update)
{
    CPanelBexolBase::DrawAreaFrames(dc, update);
    m_picks.DrawFrames(dc, update);
}

void CPanelMirlet::DrawAreaOutlines(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    for (int i = 1; i <= LastAreaIndex(); ++i) {
        const CAreaVirevevo &area = *Area(i);
        if (!area.IsVisible || area.TabOrder < 1)
            continue;
        RECT outline = OutlineRect(i);
        ScaleRectForDisplay(&outline);
        area.DrawOutline(dc, outline);
    }
}

void CPanelMirlet::DrawAnalogFeedback(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    for (const CAreaVirevevo &area : ButtonAreas()) {
        const int level = area.AnalogFeedback;
        if (!area.IsVisible || level < 1 || level > 100)
            continue;
        if (area.IsButton) {
            area.FillShade(dc, KeypadRow::ShownBar(*this, area.Rect, Row().bar));
            continue;
        }
        // A text area's level fills it from its right edge, in full shade.
        const RECT &a = area.Rect;
        RECT shown{a.right - int(level / 100.0 * (a.right - a.left)), a.top, a.right, a.bottom};
        ScaleRectForDisplay(&shown);
        CAreaVirevevo full = area;
        full.AnalogFeedback = 100;
        full.FillShade(dc, shown);
    }
}

void CPanelMirlet::DrawPanelPrint(PaintContext &dc, int page, int /*pageCount*/)
{
    DrawFaceplateMetafile(dc);
    DrawCapPictures(dc);
    const CPanelDocument &doc = Doc();
    if (doc.GetShowText()) {
        const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
        DrawAreasText(dc, PrintPages::PageInLogicalUnits(dc));
    }
    PrintOrderForm(dc, doc, page);
}
