/*
 * Turns area texts into an engraving macro, either for the buttons or for the other areas. After
 * the header, each area goes to one of three layout methods, which measure its text and find start
 * points within its CutPath. All three end in WriteAreaEngraving, which writes a face line, a
 * position and the character itself for each character. The lines gather in memory and are handed
 * over for the file replacement in one call at the end.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/files/FileReplacement.h"
#include "virevevo/panel/order/MacroFile.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/text/ButtonTextFit.h"
#include "virevevo/panel/text/TextFaces.h"


namespace {

// Integer division drops the fraction: 7 gives 3, so a centred position can be off by a unit.
int half(int value)
{
    return value / 2;
}

// Arial with a height of 80 gives ";;Arial8".
QString fontLine(const QString &face, const LOGFONT &font)
{
    return QStringLiteral(";;%1%2").arg(TextFaces::IsTransport(face) ? QStringLiteral("Trans") : face)
        .arg(font.lfHeight / 10);
}

} // namespace

bool CPanelVirevevo::WriteMacroFile(const ITextMeasure &measure, bool buttons, const QString &path, QString *error)
{
    MacroFile file;
    WriteMacroHeader(file);
    for (int i = 1; i <= LastAreaIndex(); ++i) {
        // Works on a copy, so the height change below does not reach the layout's own area.
        CAreaVirevevo area = *m_ppAreas[static_cast<std::size_t>(i)];
        if (area.IsHidden || area.IsObsolete || bool(area.IsButton) != buttons)
            continue;
        if (area.NumTextLines == 1) {
            if (area.TextLine1.isEmpty())
                continue;
            // The offset is applied before the text is measured, so the centring uses the changed
            // height.
            if (area.TextLine1.size() == 1 && TextFaces::IsTransport(area.LogFont1.lfFaceName))
                area.LogFont1.lfHeight += GetSingleCharOffset();
            EngraveSingleLine(measure, file, area);
        } else if (area.NumTextLines == 2) {
            // A vertical area is stacked even when its second line is empty; otherwise an empty
            // second line makes it a single line, centred without a gap.
            if (area.IsVertical)
                EngraveStackedLines(measure, file, area);
            else if (area.TextLine2.isEmpty())
                EngraveSingleLine(measure, file, area);
            else
                EngraveSideBySideLines(measure, file, area);
        }
    }

    return FileReplacement::Replace(path, file.bytes(), error);
}

void CPanelVirevevo::WriteMacroHeader(MacroFile &file)
{
    const CPanelDocument &doc = Doc();
    // The last three lines have the shape of a character record: a face, a position and a
    // character, here a blank.
    for (const QString &line : {doc.m_PanelInfo.PanelName, doc.m_PanelInfo.BezelFinishName, doc.m_OrderInfo.DealerName,
                                doc.m_OrderInfo.TalvorinOrderNumber, QStringLiteral(";;RomanD8"),
                                QStringLiteral(".1, .1"), QStringLiteral(" ")})
        file.writeLine(line);
}

// With a cut path from 100 to 500 and a text 120 wide, x is 105 for justification 0, 375 for 2,
// and 100 + 200 - 60 = 240 otherwise. The text is trimmed before measuring so that the width
// belongs to what is written.
void CPanelVirevevo::EngraveSingleLine(const ITextMeasure &measure, MacroFile &file, CAreaVirevevo area)
{
    TrimAreaText(&area);
    const SIZE size = measure.MeasureAreaText(area.TextLine1, area.LogFont1);
    const RECT &cut = area.CutPath;
    int x = cut.left + half(cut.right - cut.left) - half(size.cx);
    if (area.JustificationHorz == 0)
        x = cut.left + 5;
    else if (area.JustificationHorz == 2)
        x = cut.right - size.cx - 5;
    const int mid = cut.top + half(cut.bottom - cut.top);
    WriteAreaEngraving(area.TextLine1, area.LogFont1, x, mid - half(size.cy), file);
}

void CPanelVirevevo::EngraveSideBySideLines(const ITextMeasure &measure, MacroFile &file, CAreaVirevevo area)
{
    TrimAreaText(&area);
    const SIZE first = measure.MeasureAreaText(area.TextLine1, area.LogFont1);
    const SIZE second = measure.MeasureAreaText(area.TextLine2, area.LogFont2);
    const int gap = GetSpaceAllowance(area, nullptr);
    const RECT &cut = area.CutPath;
    const int mid = cut.top + half(cut.bottom - cut.top);
    int x1 = 0;
    int x2 = 0;
    if (area.JustificationHorz == 0) {
        x1 = cut.left;
        x2 = cut.left + first.cx;
    } else if (area.JustificationHorz == 2) {
        x2 = cut.right - second.cx;
        x1 = cut.right - second.cx - first.cx;
    } else {
        x1 = cut.left + half(cut.right - cut.left + 1) - half(first.cx + second.cx);
        x2 = x1 + first.cx;
    }
    // Each text moves outwards by half the gap. Centred in 100 to 500 with widths 80 and 120 and a
    // gap of 20, x1 goes from 200 to 190 and x2 from 280 to 290; the first text ends at 270,
    // leaving 20 between them.
    x1 -= half(gap);
    x2 += half(gap);
    WriteAreaEngraving(area.TextLine1, area.LogFont1, x1, mid - half(first.cy), file);
    WriteAreaEngraving(area.TextLine2, area.LogFont2, x2, mid - half(second.cy), file);
}

void CPanelVirevevo::EngraveStackedLines(const ITextMeasure &measure, MacroFile &file, CAreaVirevevo area)
{
    TrimAreaText(&area);
    const SIZE first = measure.MeasureAreaText(area.TextLine1, area.LogFont1);
    const SIZE second = measure.MeasureAreaText(area.TextLine2, area.LogFont2);
    const int gap = measure.GetLineGap();
    const RECT &cut = area.CutPath;
    const int mid = cut.top + half(cut.bottom - cut.top);
    const int centre = cut.left + half(cut.right - cut.left);
    int x1 = cut.left + 5;
    int x2 = cut.left + 5;
    if (area.JustificationHorz == 1) {
        x1 = centre - half(first.cx);
        x2 = centre - half(second.cx);
    } else if (area.JustificationHorz == 2) {
        x1 = cut.right - first.cx - 5;
        x2 = cut.right - second.cx - 5;
    }
    WriteAreaEngraving(area.TextLine1, area.LogFont1, x1, mid - half(gap) - first.cy, file);
    WriteAreaEngraving(area.TextLine2, area.LogFont2, x2, mid + half(gap), file);
}

void CPanelVirevevo::WriteAreaEngraving(const QString &text, LOGFONT font, int x, int y, MacroFile &file)
{
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        LOGFONT charFont = font;
        if (!TextFaces::IsTransport(font.lfFaceName)) {
            const bool arialSign = c == QLatin1Char('@') || c == QLatin1Char('-') || c == QLatin1Char('+');
            // A transport face is kept for the whole text; in other faces these three signs are
            // written in Arial and the rest in the macro font.
            charFont.lfFaceName = arialSign ? QString(TextFaces::Arial) : GetMacroFontName();
        }
        WriteMacroFaceLine(file, charFont);
        WriteMacroPosition(file, x, y);
        WriteMacroCharacter(file, QString(c));
        // The width is measured in the face just written, since it can differ from one character
        // to the next. Extra spacing goes between characters, not after the last.
        x += MeasureCharWidth(c.toLatin1(), charFont);
        if (k + 1 < text.size())
            x += GetFontScale(charFont);
    }
}

void CPanelVirevevo::WriteMacroFaceLine(MacroFile &file, const LOGFONT &font)
{
    file.writeLine(fontLine(font.lfFaceName, font));
}

void CPanelVirevevo::WriteMacroFontLine(MacroFile &file, const LOGFONT &font)
{
    file.writeLine(fontLine(TextFaces::IsTransport(font.lfFaceName) ? font.lfFaceName : GetMacroFontName(), font));
}

void CPanelVirevevo::WriteMacroPosition(MacroFile &file, int x, int y)
{
    // 1250 and 50 are written as "1.250, .050".
    file.writeLine(MacroFile::Coordinate(x) + QStringLiteral(", ") + MacroFile::Coordinate(y));
}

void CPanelVirevevo::WriteMacroCharacter(MacroFile &file, const QString &character)
{
    file.writeLine(character);
}
