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
    // Set in the area's text height, as a line alone is, and a blank of line one's apart,
    // as the proof sets the pair on one line: the pair is as tall and as far apart as on
    // the proof, whatever size the fonts were saved with and whatever the printer's
    // resolution. (A blank of a fixed point size measured at the printer's resolution
    // narrowed to a hairline on an engraver of 300 dpi.)
    const LOGFONT font1 = AreaHeightPointFont(area.LogFont1, area);
    const LOGFONT font2 = AreaHeightPointFont(area.LogFont2, area);
    const int width1 = dc.textExtent(area.TextLine1, font1);
    const int blank = dc.textExtent(area.TextLine1 + QLatin1Char(' '), font1) - width1;
    const int width2 = dc.textExtent(area.TextLine2, font2);
    const RECT &r = area.Rect;
    const auto spans = TextPlacement::PlaceSpans(area.JustificationHorz, r.left, r.right, width1 + blank, width2);
    const unsigned flags = static_cast<unsigned>(area.JustificationVert) | DrawTextFlags::Center
        | DrawTextFlags::SingleLine | DrawTextFlags::NoClip | DrawTextFlags::NoPrefix;
    drawPointFontText(dc, {spans.left1, r.top, spans.right1 - blank, r.bottom}, area.TextLine1, font1, flags);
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
