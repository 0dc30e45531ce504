/*
 * Draws one line of text in its area, on screen or on paper. Both ways work out a layout
 * rectangle, an em, a face and a format, fill the box behind the text where the panel calls for
 * it, and pass the same values on to be drawn. The screen uses the rectangle scaled for display
 * under a mapping; paper uses the unscaled one with y made positive.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/TextBlock.h"
#include "virevevo/panel/text/AreaTextSetting.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/text/TextFaces.h"
#include "virevevo/panel/text/TextPlacement.h"

#include <QFont>

#include <cmath>

namespace {

constexpr float WidePanelPerInch = 1000.0f;

} // namespace

QRectF CPanelVirevevo::ScreenTextRect(const CAreaVirevevo *area) const
{
    // A copy, because the scaling changes the rectangle in place and the area must keep its own.
    RECT r = area->Rect;
    ScaleRectForDisplay(&r);
    return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QRectF CPanelVirevevo::PrintTextRect(const CAreaVirevevo *area)
{
    const RECT &r = area->Rect;
    // Area rectangles have y growing upwards, the layout downwards: a top of -200 and a bottom of
    // -500 give y 200 and height 300.
    return QRectF(r.left, std::abs(r.top), r.right - r.left, std::abs(r.bottom - r.top));
}

float CPanelVirevevo::ScreenEmPoints(const PaintContext &dc, const QString &face, const CAreaVirevevo *area) const
{
    return GetTextHeightMils(TextFaces::IsArial(face), area) * GetDpiScale(dc).second / TextPlacement::ScreenTextScale;
}

float CPanelVirevevo::PrintEmPoints(const PaintContext &dc, const QString &face, const CAreaVirevevo *area) const
{
    return GetTextHeightMils(TextFaces::IsArial(face), area) * GetDpiScale(dc).second * WidePanelFactor(dc);
}

float CPanelVirevevo::WidePanelFactor(const PaintContext &dc) const
{
    const CPanelDocument &doc = Doc();
    // A real-size panel is only as wide as it prints at 0.55.
    int width = doc.m_PanelInfo.PanelWidth;
    // Asked as for printing, since this factor enters only the printed em, and so that the width
    // test follows the same shrinking as the text.
    if (TextPassRulesFor(true).shrinksTo055)
        width = TextPlacement::ScaleBy055(width);
    if (!TextPlacement::UsesWidePanelRule(doc.IsPaperCutFinish(), doc.GetPrintMode(), width))
        return 1.0f;
    // Together with the DPI scale in PrintEmPoints the resolution cancels out: 96/dpi times
    // dpi/1000 leaves 0.096, so a text of 125 mils gets an em of 12 on any printer.
    return static_cast<float>(dc.dpiY()) / WidePanelPerInch;
}

void CPanelVirevevo::DrawTextLine(PaintContext &dc, const QString &text, const LOGFONT &font,
                                  const CAreaVirevevo *area, const QColor &color)
{
    // Held in a named object to the end of the method, so the box and the text are both drawn
    // under it.
    const MappingScope mapping(dc, AreaTextSetting::ScreenTextMapping(dc, Doc()));
    const QRectF layout = ScreenTextRect(area);
    const float em = ScreenEmPoints(dc, font.lfFaceName, area);
    const QFont face = TextBlockFace(font.lfFaceName);
    const QTextOption format = CreateStringFormat(area);
    if (FillsBoxesBehindText())
        FillTextBackground(dc, text, em, face, AreaTextSetting::EmUnits(dc, em), format, layout,
                           Doc().m_rgbBezel.toQColor());
    AreaTextSetting::Draw(dc, text, face, em, format, layout, color);
}

void CPanelVirevevo::DrawTextLinePrint(PaintContext &dc, const QString &text, const LOGFONT &font,
                                       const CAreaVirevevo *area, const QColor &color)
{
    const QRectF layout = PrintTextRect(area);
    const float em = PrintEmPoints(dc, font.lfFaceName, area);
    const QFont face = TextBlockFace(font.lfFaceName);
    const QTextOption format = CreateStringFormat(area);
    // On paper the box is centred as though it were as tall as the text is meant to be.
    if (FillsBoxesBehindText())
        FillTextBackground(dc, text, GetTextHeightMils(TextFaces::IsArial(font.lfFaceName), area), face,
                           AreaTextSetting::EmUnits(dc, em), format, layout, Qt::white);
    AreaTextSetting::Draw(dc, text, face, em, format, layout, color);
}
