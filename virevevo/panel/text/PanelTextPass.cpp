/*
 * Draws the text of the button areas in one pass. DrawAreasText picks the areas, AreaAsDrawn makes
 * a copy of each that is aligned, shrunk and sized by the rules of the pass, and DrawArea chooses
 * the drawing method from the line count, the lines that hold text, the vertical flag and whether
 * the context prints. Working on copies leaves the live areas unchanged, so a print pass cannot
 * alter what the screen shows next.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/text/TextFaces.h"
#include "virevevo/panel/text/TextPlacement.h"

namespace {

// Device databases after this one carry a colour of their own for printed text.
const QString LastVersionWithoutPrintTextColor = QStringLiteral("2.007.002");

// The excluded mark reaches beyond the area: wider at each side and, y growing upwards,
// taller at each end.
constexpr int ExcludedMarkInflation = 50;

RECT inflatedForMark(const RECT &r)
{
    // Left 100, top 500, right 300, bottom 400 become 50, 550, 350 and 350.
    return {r.left - ExcludedMarkInflation, r.top + ExcludedMarkInflation, r.right + ExcludedMarkInflation,
            r.bottom - ExcludedMarkInflation};
}

bool hasText(const CAreaVirevevo &area)
{
    return !area.TextLine1.isEmpty() || !area.TextLine2.isEmpty();
}

bool isSingleTransportSymbol(const CAreaVirevevo &area)
{
    return area.NumTextLines == 1 && area.TextLine1.size() == 1 && TextFaces::IsTransport(area.LogFont1.lfFaceName);
}

bool isLaserMode(int mode)
{
    return mode == EngravingMode::LaserRasters || mode == EngravingMode::LaserVectors
        || mode == EngravingMode::LaserBoth;
}

void trimLines(CAreaVirevevo &area)
{
    // A line of nothing but white space ends up empty and then counts as missing when the drawing
    // method is chosen.
    area.TextLine1 = area.TextLine1.trimmed();
    area.TextLine2 = area.TextLine2.trimmed();
}

void drawOneLine(CPanelVirevevo &panel, PaintContext &dc, const QString &text, const LOGFONT &font,
                 const CAreaVirevevo &area, const QColor &color)
{
    if (dc.isPrinting())
        panel.DrawTextLinePrint(dc, text, font, &area, color);
    else
        panel.DrawTextLine(dc, text, font, &area, color);
}

} // namespace

// The first matching case wins: a newer device database decides alone, and the model tests matter
// only for printing with older ones. Printed text that matches no case keeps the default colour.
QColor CPanelVirevevo::GetTextColor(bool printing) const
{
    const CPanelDocument &doc = Doc();
    const SPanelInfo &info = doc.m_PanelInfo;
    static const RgbColor black;
    const RgbColor *color = &black;
    if (doc.CompareDeviceDbVersion(LastVersionWithoutPrintTextColor) == 1)
        color = printing ? &doc.m_rgbPrintText : &doc.m_rgbText;
    else if (!printing)
        color = &doc.m_rgbText;
    else if (doc.IsPaperCutFinish())
        color = ModelTests::PrintsTextInBezelColourOnPaperCut(info) ? &doc.m_rgbBezel : &doc.m_rgbText;
    else if (ModelTests::PrintsTextInBezelColour(info))
        color = &doc.m_rgbBezel;
    else if (ModelTests::PrintsTextInTextColour(info))
        color = &doc.m_rgbText;
    return color->toQColor();
}

// This colour is set on the context for the whole pass, whereas the line methods are handed the
// result of GetTextColor as an argument.
QColor CPanelVirevevo::FamilyTextColor(bool printing) const
{
    const CPanelDocument &doc = Doc();
    if (printing && !IsPrintableModel())
        return ModelTests::IsRowsOfThreeKeypad(doc.m_PanelInfo) ? Qt::white : Qt::black;
    return doc.m_rgbText.toQColor();
}

CPanelVirevevo::TextPassRules CPanelVirevevo::TextPassRulesFor(bool printing) const
{
    const CPanelDocument &doc = Doc();
    // All three conditions must hold: the screen and the LaserRasters print mode keep full size,
    // as does a model that is not real-size. WidePanelFactor asks for the same rules, so the two
    // must stay in agreement.
    return {.alignsByTabOrder = ModelTests::IsModuleStrip(doc.m_PanelInfo),
            .shrinksTo055 = printing && doc.GetPrintMode() != PrintMode::LaserRasters && IsRealSizeModel()};
}

CAreaVirevevo CPanelVirevevo::AreaAsDrawn(const CAreaVirevevo &live, const TextPassRules &rules) const
{
    CAreaVirevevo area = live;
    if (rules.alignsByTabOrder)
        area.JustificationHorz = TextPlacement::PellanJustification(area.TabOrder, area.JustificationHorz);
    if (rules.shrinksTo055) {
        // Rectangle, font heights and line height have to shrink together, or the text would no
        // longer fit its area as it does at full size.
        area.Rect = TextPlacement::ScaleRectBy055(area.Rect);
        area.LogFont1.lfHeight = TextPlacement::ScaleBy055(area.LogFont1.lfHeight);
        area.LogFont2.lfHeight = TextPlacement::ScaleBy055(area.LogFont2.lfHeight);
        // The lines are set in the area's own text heights, not in its fonts' sizes: these
        // shrink too, or the proof would show the legends larger for their caps than the
        // screen does.
        const double scale = TextPlacement::RealSizePrintScale;
        area.ArialFontHeightMM = scale * TextPlacement::TextHeightMM(area.ArialFontHeightMM);
        area.TalvorinFontHeightMM = scale * TextPlacement::TextHeightMM(area.TalvorinFontHeightMM);
        area.LineHeightIN *= scale;
    }
    // Comes last, so that the fitting and the symbol offset start from the shrunk heights.
    SizeFontsAsDrawn(area);
    return area;
}

void CPanelVirevevo::SizeFontsAsDrawn(CAreaVirevevo &area) const
{
    // This goes by the document's engraving mode, not its print mode, and so applies on screen as
    // well.
    if (isLaserMode(Doc().m_nMode))
        Doc().ScaleFontsToExtent(&area);
    // The offset is added after any fitting, which would otherwise take it into account.
    if (isSingleTransportSymbol(area))
        area.LogFont1.lfHeight += GetSingleCharOffset();
}

void CPanelVirevevo::DrawAreasText(PaintContext &dc, RECT update)
{
    const bool printing = dc.isPrinting();
    // The previous colour is kept and put back after the loop, so the caller's context is left as
    // it came.
    const QColor previousText = dc.setTextColor(FamilyTextColor(printing));
    const bool rasters = Doc().GetPrintMode() == PrintMode::LaserRasters;
    const TextPassRules rules = TextPassRulesFor(printing);
    for (const CAreaVirevevo &live : ButtonAreas()) {
        // An area is passed over only if it is neither counted in the mode nor visible.
        if (!live.IsCountedInMode() && !live.IsVisible)
            continue;
        // The scaled rectangle serves only the test against the update region. The area handed on
        // stays unscaled, because ScreenTextRect scales it itself and would otherwise do so twice.
        RECT shown = live.Rect;
        ScaleRectForDisplay(&shown);
        // Printing ignores the update region and draws each area that has text.
        if ((printing || shown.intersects(update)) && hasText(live))
            DrawArea(dc, AreaAsDrawn(live, rules));
        // An obsolete area is marked only if it has text; a hidden one that is still visible is
        // marked even when blank. In the LaserRasters print mode no mark is drawn.
        const bool excluded = (live.IsObsolete && hasText(live)) || (live.IsHidden && live.IsVisible);
        if (excluded && !rasters)
            DrawExcludedMark(dc, inflatedForMark(live.Rect));
    }
    dc.setTextColor(previousText);
}

void CPanelVirevevo::DrawArea(PaintContext &dc, CAreaVirevevo area)
{
    const bool printing = dc.isPrinting();
    const QColor color = GetTextColor(printing);
    trimLines(area);
    // Taken after trimming, so these flags can be false for an area that passed the text test on
    // its untrimmed lines.
    const bool has1 = !area.TextLine1.isEmpty();
    const bool has2 = !area.TextLine2.isEmpty();
    // A one-line area never shows its second line, even if that holds text.
    if (area.NumTextLines == 1) {
        if (has1)
            drawOneLine(*this, dc, area.TextLine1, area.LogFont1, area, color);
        return;
    }
    if (area.NumTextLines != 2)
        return;
    // Only a pair of filled lines needs the two-line methods, and the vertical flag matters only
    // here.
    if (has1 && has2 && area.IsVertical) {
        if (printing)
            DrawTwoSeparateLinesPrint(dc, color, &area);
        else
            DrawTwoSeparateLines(dc, color, &area);
    } else if (has1 && has2) {
        if (printing)
            DrawTwoLinesPrint(dc, color, &area);
        else
            DrawTwoLines(dc, color, &area);
    } else if (has2) {
        // A lone line of a two-line area is set as if it were the only one, in the whole rectangle
        // but with its own font.
        drawOneLine(*this, dc, area.TextLine2, area.LogFont2, area, color);
    } else if (has1) {
        drawOneLine(*this, dc, area.TextLine1, area.LogFont1, area, color);
    }
}

// Covers two cases: a one-line area with text and, on screen only, a two-line area that is not
// vertical and has just its second line. Other areas draw nothing here. The area is taken as
// given, so any shrinking or font sizing must be done beforehand.
void CPanelVirevevo::DrawAreasTextGdip(PaintContext &dc, CAreaVirevevo area, int, int)
{
    const QColor color = GetTextColor(dc.isPrinting());
    trimLines(area);
    if (area.NumTextLines == 1 && !area.TextLine1.isEmpty()) {
        drawOneLine(*this, dc, area.TextLine1, area.LogFont1, area, color);
    } else if (area.NumTextLines == 2 && !area.IsVertical && area.TextLine1.isEmpty() && !area.TextLine2.isEmpty()
               && !dc.isPrinting()) {
        DrawTextLine(dc, area.TextLine2, area.LogFont2, &area, color);
    }
}
