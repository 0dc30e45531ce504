#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/text/TextFaces.h"

namespace {

// Saved fonts are set up as the engraver needs them.
constexpr std::uint8_t TrueTypeOnlyPrecision = 7;
constexpr std::uint8_t DefaultClipPrecision = 0;
constexpr std::uint8_t NonAntialiasedQuality = 3;
constexpr std::int32_t TransportWeight = 800;
constexpr std::uint8_t VariablePitch = 2;
constexpr std::uint8_t AnsiCharSet = 0;
constexpr std::uint8_t SymbolCharSet = 2;

// Only the space character: a leading tab is part of the text.
void trimSpaces(QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == QLatin1Char(' '))
        ++first;
    qsizetype end = text.size();
    while (end > first && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text = text.mid(first, end - first);
}

} // namespace

void CPanelVirevevo::TrimAreaText(CAreaVirevevo *area) const
{
    // Pellan labels are printed as typed, spaces and all.
    if (ModelTests::IsModuleStrip(Doc().m_PanelInfo))
        return;
    trimSpaces(area->TextLine1);
    trimSpaces(area->TextLine2);
}

bool CPanelVirevevo::CheckAreasHaveText() const
{
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (area.IsButton && area.IsVisible && !area.IsHidden
            && (!area.TextLine1.isEmpty() || !area.TextLine2.isEmpty()))
            return true;
    }
    return false;
}

void CPanelVirevevo::SetupAreaFonts(const std::vector<SSavedFontRow> &rows)
{
    for (const SSavedFontRow &row : rows) {
        const int n = row.PanelButtonNumber;
        CAreaVirevevo *area = n >= 1 && n <= LastAreaIndex() ? Area(n) : nullptr;
        if (!area || (row.LineNumber != 1 && row.LineNumber != 2))
            continue;
        const LOGFONT &saved = row.Font;
        LOGFONT &font = row.LineNumber == 1 ? area->LogFont1 : area->LogFont2;
        // The height the layout was saved with: the dealer's size, which a reopened layout
        // keeps; a row without one takes the largest the area allows.
        font.lfHeight = saved.lfHeight > 0 ? saved.lfHeight : GetMaxTextHeight(n);
        font.lfWidth = saved.lfWidth;
        font.lfEscapement = saved.lfEscapement;
        font.lfOrientation = saved.lfOrientation;
        font.lfWeight = saved.lfWeight;
        font.lfItalic = saved.lfItalic;
        font.lfUnderline = saved.lfUnderline;
        font.lfStrikeOut = saved.lfStrikeOut;
        font.lfCharSet = saved.lfCharSet;
        font.lfPitchAndFamily = saved.lfPitchAndFamily;
        font.lfOutPrecision = TrueTypeOnlyPrecision;
        font.lfClipPrecision = DefaultClipPrecision;
        font.lfQuality = NonAntialiasedQuality;
        if (TextFaces::IsTransport(saved.lfFaceName)) {
            font.lfFaceName = saved.lfFaceName;
            font.lfWeight = TransportWeight;
        } else {
            font.lfFaceName = TextFaces::Arial;
        }
    }
}

void CPanelVirevevo::ApplyTransportFontStyle(LOGFONT *font) const
{
    font->lfWeight = TransportWeight;
    font->lfPitchAndFamily = VariablePitch;
    font->lfCharSet = font->lfFaceName == TextFaces::Transport ? AnsiCharSet : SymbolCharSet;
}
