/*
 * Gives each of five keypads its areas and, where it differs, its own offsets, picture, outline
 * growth and bar position. A constructor creates the areas up to the class's LastIndex; the
 * drawing overrides hand a small function with the keypad's measures to a shared helper. Picture
 * ids are written into the active document, not into the panel.
 */
#include "virevevo/models/keypads/FixedKeypads.h"

#include "virevevo/models/keypads/KeypadBitmaps.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

// Each bar of HULVAN-1 stands this far left of its cap, as tall as twice the half
// height, upright and this many display units wide.
constexpr int Bexol12BarGap = 50;
constexpr int Bexol12BarInset = 30;
constexpr int Bexol12BarHalfHeight = 110;
constexpr int Bexol12BarThickness = 4;

// OPPAL-1's bars lie between these heights over the cap's top.
constexpr int Oppal1BarHalfWidth = 120;
constexpr int Oppal1BarTop = 110;
constexpr int Oppal1BarBottom = 73;

void setPicture(CPanelVirevevo &panel, int id)
{
    // An active document must exist by now, as the pointer is used without a test.
    panel.GetActiveVirevevoDoc()->m_PanelInfo.PanelImageResId = id;
}

} // namespace

// ---- BEXOL-1 and BEXOL-4 ----

CPanelBexol1::CPanelBexol1(const PanelContext &context)
    : CPanelBexolBase(context)
{
    CreateKeypadAreas(LastIndex);
}

void CPanelBexol1::LoadFixtureOffsets()
{
    ReadKeypadOffsets(*this, QStringLiteral("BEXOL1"));
}

CPanelBexol4::CPanelBexol4(const PanelContext &context)
    : CPanelBexolBase(context)
{
    CreateKeypadAreas(LastIndex);
}

void CPanelBexol4::LoadFixtureOffsets()
{
    // These are BEXOL-1's offsets, so a change to that set affects both keypads.
    ReadKeypadOffsets(*this, QStringLiteral("BEXOL1"));
}

// ---- BEXOL-2 ----

CPanelBexol2::CPanelBexol2(const PanelContext &context)
    : CPanelBexolBase(context)
{
    CreateKeypadAreas(LastIndex);
}

void CPanelBexol2::LoadFixtureOffsets()
{
    ReadKeypadOffsets(*this, QStringLiteral("BEXOL2"));
}

void CPanelBexol2::SetPanelBitmapId()
{
    setPicture(*this, KeypadBitmaps::Bexol2);
}

void CPanelBexol2::DrawAreaOutlines(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    // The numbers are shiftX, widthDivisor, shiftY and heightDivisor. A cap of 550 by 450 grows by
    // 68 at each side and by 56 above and below, then its outline moves up by 20.
    DrawGrownOutlines(dc, [](int) { return OutlineGrowth{0, 8, 20, 8}; });
}

// ---- HULVAN-1 ----

CPanelBexol12::CPanelBexol12(const PanelContext &context)
    : CPanelBexolBase(context)
{
    CreateKeypadAreas(LastIndex);
}

void CPanelBexol12::LoadFixtureOffsets()
{
    ReadKeypadOffsets(*this, QStringLiteral("BEXOL12"));
}

void CPanelBexol12::SetPanelBitmapId()
{
    setPicture(*this, KeypadBitmaps::Bexol12);
}

void CPanelBexol12::DrawAreaOutlines(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    DrawGrownOutlines(dc, [](int) { return OutlineGrowth{-20, 5, 0, 8}; });
}

void CPanelBexol12::DrawAnalogFeedback(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    FillIndicatorBars(dc, [this](const CAreaVirevevo &area) {
        const int left = area.Rect.left - Bexol12BarGap;
        const int top = area.Rect.top + Bexol12BarInset;
        const int bottom = area.Rect.bottom - Bexol12BarInset;
        const int half = (bottom - top) / 2;
        // For a cap from -400 to -850 the inset gives -370 and -880, half is -255, and the bar
        // runs from -735 to -515: 220 long around the cap's middle.
        RECT bar{left, top + half - Bexol12BarHalfHeight, left, bottom + Bexol12BarHalfHeight - half};
        ScaleRectForDisplay(&bar);
        // Set after scaling, so that the width counts in display units; until here the bar has no
        // width.
        bar.right = bar.left - Bexol12BarThickness;
        return bar;
    });
}

// ---- OPPAL-1 ----

CPanelOppal1::CPanelOppal1(const PanelContext &context)
    : CPanelBexolBase(context)
{
    CreateKeypadAreas(LastIndex);
}

void CPanelOppal1::SetPanelBitmapId()
{
    setPicture(*this, KeypadBitmaps::Oppal1);
}

void CPanelOppal1::DrawAreaOutlines(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    // A cap of 600 by 400 grows by 150 and 100; with the shift of 10 its outline ends 110 above
    // the cap, level with the bar's top edge.
    DrawGrownOutlines(dc, [](int) { return OutlineGrowth{0, 4, 10, 4}; });
}

void CPanelOppal1::DrawAnalogFeedback(PaintContext &dc, const CPanelDocument & /*doc*/)
{
    FillIndicatorBars(dc, [this](const CAreaVirevevo &area) {
        const RECT &a = area.Rect;
        const int half = (a.right - a.left) / 2;
        // On a cap 600 wide the bar covers 180 to 420 from the cap's left edge.
        RECT bar{a.left + half - Oppal1BarHalfWidth, a.top + Oppal1BarTop, a.right + Oppal1BarHalfWidth - half,
                 a.top + Oppal1BarBottom};
        ScaleRectForDisplay(&bar);
        return bar;
    });
}
