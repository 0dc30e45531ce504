#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/DrawTextFlags.h"
#include "platform/painting/GdiFont.h"
#include "platform/painting/PaintContext.h"
#include "platform/painting/WholeUnits.h"
#include "virevevo/panel/text/TextFaces.h"
#include "virevevo/panel/text/TextPlacement.h"

namespace {

constexpr int BoldWeight = 700;
constexpr std::uint8_t SwissFamily = 0x20;
// The space between a side-by-side pair is measured in an 8-point font, its height
// worked out in the device's pixels.
constexpr int SpaceFontPoints = 8;
constexpr int PointsPerInch = 72;

void drawPointFontText(PaintContext &dc, const RECT &rc, const QString &text, const LOGFONT &font, unsigned flags)
{
    dc.drawText(rc, text, GdiFont(font), dc.pointFontEm(font.lfHeight), flags);
}

} // namespace

LOGFONT CPanelVirevevo::AreaHeightPointFont(const LOGFONT &font, const CAreaVirevevo &area) const
{
    LOGFONT sized = font;
    sized.lfHeight = WholeUnits::truncated(GetTextHeightMils(TextFaces::IsArial(font.lfFaceName), &area));
    return sized;
}

void CPanelVirevevo::DrawAreaTextGdi(PaintContext &dc, CAreaVirevevo area, unsigned flags)
{
    drawPointFontText(dc, area.Rect, area.TextLine1, AreaHeightPointFont(area.LogFont1, area),
                      flags | DrawTextFlags::NoPrefix);
}

void CPanelVirevevo::DrawLinesSideBySide(PaintContext &dc, CAreaVirevevo area)
{
    TrimAreaText(&area);
    LOGFONT spaceFont = DefaultLogFont();
    spaceFont.lfHeight = SpaceFontPoints * static_cast<int>(dc.dpiY()) / PointsPerInch;
    const int space = dc.textExtent(QStringLiteral(" "), spaceFont);
    // Set in the area's text height, as a line alone is: the pair is as tall as the
    // legends around it, whatever size the fonts were saved with.
    const LOGFONT font1 = AreaHeightPointFont(area.LogFont1, area);
    const LOGFONT font2 = AreaHeightPointFont(area.LogFont2, area);
    const int width1 = dc.textExtent(area.TextLine1, font1);
    const int width2 = dc.textExtent(area.TextLine2, font2);
    const RECT &r = area.Rect;
    const auto spans = TextPlacement::PlaceSpans(area.JustificationHorz, r.left, r.right, width1, width2, space);
    const unsigned flags = static_cast<unsigned>(area.JustificationVert) | DrawTextFlags::Center
        | DrawTextFlags::SingleLine | DrawTextFlags::NoClip | DrawTextFlags::NoPrefix;
    drawPointFontText(dc, {spans.left1, r.top, spans.right1, r.bottom}, area.TextLine1, font1, flags);
    drawPointFontText(dc, {spans.left2, r.top, spans.right2, r.bottom}, area.TextLine2, font2, flags);
}

void CPanelVirevevo::DrawBoldArialText(const QString &text, PaintContext &dc, int x, int y, int height, bool italic)
{
    LOGFONT font;
    font.lfFaceName = TextFaces::Arial;
    font.lfWeight = BoldWeight;
    font.lfItalic = italic ? 1 : 0;
    font.lfPitchAndFamily = SwissFamily;
    // A character height, not a point size: the em in logical units.
    dc.textOut({x, y}, text, GdiFont(font), height);
}
