/*
 * Checks a typed legend against its area and shortens it until it fits. The core check first sets
 * both fonts, the line count and the layout flag on the working area, then measures the lines
 * combined or stacked. A changed line is checked once with reports on, then cut with reports off,
 * so one problem is not reported again for each letter removed. Width problems go to the message
 * line and the others mostly to boxes; a refusal remembered between calls decides what happens to
 * letters typed afterwards.
 */
#include "virevevo/panel/text/ButtonTextFit.h"

#include "platform/painting/LogFont.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/text/TextFaces.h"

#include <algorithm>

namespace {

constexpr int ReferenceDpi = 96;
constexpr int NonAntialiasedQuality = 3;
// The highest character code an Arial line takes: the plain ASCII set and one more.
constexpr char16_t HighestArialCode = 128;

struct FaceStyle
{
    std::int32_t weight;
    std::uint8_t charSet;
    std::uint8_t pitchAndFamily;
};

// The comparison is exact, so a face name in another letter case gets the last style, as every
// face other than the two transport ones does.
FaceStyle styleOfFace(const QString &face)
{
    if (face == TextFaces::TransportOutline)
        return {800, 2, 2};
    if (face == TextFaces::Transport)
        return {800, 0, 2};
    return {400, 0, 0x22};
}

bool isTransportPair(const QString &a, const QString &b)
{
    return (a == TextFaces::Transport && b == TextFaces::TransportOutline)
        || (a == TextFaces::TransportOutline && b == TextFaces::Transport);
}

bool isTransportChar(QChar c)
{
    return c == QLatin1Char(' ') || (c >= QLatin1Char('A') && c <= QLatin1Char('P'));
}

// The area rectangle's height as a rectangle with y growing downwards gives it.
int flippedHeight(const RECT &r)
{
    // The signs cancel to top minus bottom: a top of 50 and a bottom of 20 give 30.
    return -r.bottom - -r.top;
}

} // namespace

SIZE PanelTextMeasure::MeasureAreaText(const QString &text, const LOGFONT &font) const
{
    return m_panel.MeasureAreaText(text, font);
}

int PanelTextMeasure::GetMaxTextHeight(int areaIndex) const
{
    return m_panel.GetMaxTextHeight(areaIndex);
}

int PanelTextMeasure::GetLineGap() const
{
    return m_panel.GetLineGap();
}

// Both references are kept, so the measure and the feedback must outlive this object. A resolution
// of zero or less becomes 96, because PrepareAreaFonts divides by it.
CButtonTextFit::CButtonTextFit(const ITextMeasure &measure, IButtonTextFeedback &feedback, int areaIndex,
                               int pixelsPerInch)
    : m_measure(measure)
    , m_feedback(feedback)
    , m_nAreaIndex(areaIndex)
    , m_nPixelsPerInch(pixelsPerInch > 0 ? pixelsPerInch : ReferenceDpi)
{
}

void CButtonTextFit::PrepareAreaFonts()
{
    // Scales the panel's height from the view's resolution to 96 per inch: 100 at 120 pixels per
    // inch becomes 80. Multiplying before dividing keeps the integer division from losing more
    // than the last fraction.
    const int height = m_measure.GetMaxTextHeight(m_nAreaIndex) * ReferenceDpi / m_nPixelsPerInch;
    for (const auto &[font, face] : {std::pair{&m_area.LogFont1, m_strFont1}, std::pair{&m_area.LogFont2, m_strFont2}}) {
        const FaceStyle style = styleOfFace(face);
        font->lfFaceName = face;
        font->lfHeight = height;
        font->lfWeight = style.weight;
        font->lfCharSet = style.charSet;
        font->lfPitchAndFamily = style.pitchAndFamily;
        font->lfQuality = NonAntialiasedQuality;
    }
}

bool CButtonTextFit::IsTextTooBig(bool report)
{
    PrepareAreaFonts();
    if (!m_bFieldTwo) {
        m_nLines = 1;
        m_area.NumTextLines = 1;
    } else {
        m_nLines = 2;
        m_area.NumTextLines = 2;
        m_area.IsVertical = m_bDisplayOneLine ? 0 : 1;
    }
    // With one line the two-rows flag keeps its earlier value, so the line count has to be tested
    // as well.
    if (m_nLines == 2 && !m_area.IsVertical)
        return CombinedTooBig(report);
    return StackedTooBig(report);
}

int CButtonTextFit::CombinedGap() const
{
    // No gap is added when a line is empty or when the first already ends in a space, which its
    // own measured width includes.
    if (m_strLine1.isEmpty() || m_strLine1.endsWith(QLatin1Char(' ')) || m_strLine2.isEmpty())
        return 0;
    const QString space(QLatin1Char(' '));
    if (m_strFont1 == m_strFont2)
        return m_measure.MeasureAreaText(space, m_area.LogFont1).cx;
    // Faces that differ: the space of the wider transport face counts.
    for (const QLatin1String face : {TextFaces::TransportOutline, TextFaces::Transport}) {
        // The outline face is looked for in both lines before the plain one, so when the two are
        // mixed the outline font's space is used, whichever line has it.
        if (m_strFont1 == face)
            return m_measure.MeasureAreaText(space, m_area.LogFont1).cx;
        if (m_strFont2 == face)
            return m_measure.MeasureAreaText(space, m_area.LogFont2).cx;
    }
    // Two different faces with no transport face among them are set without a gap.
    return 0;
}

bool CButtonTextFit::CombinedTooBig(bool report)
{
    const SIZE line1 = m_measure.MeasureAreaText(m_strLine1, m_area.LogFont1);
    const SIZE line2 = m_measure.MeasureAreaText(m_strLine2, m_area.LogFont2);
    const int width = line1.cx + CombinedGap() + line2.cx;
    const int height = std::max(line1.cy, line2.cy);
    const int roomWidth = m_area.Rect.right - m_area.Rect.left;
    const int roomHeight = flippedHeight(m_area.Rect);

    bool result = false;
    const bool hasText = !(m_strLine1 + m_strLine2).isEmpty();
    // One box covers both problems here. The first such report after the one-line display was
    // chosen is a question; later ones are plain warnings.
    if (hasText && width > roomWidth && height > roomHeight) {
        result = true;
        if (report) {
            const QString text = QStringLiteral("The horizontally combined text is too wide and too tall");
            if (m_bOneLineChosen) {
                m_bOneLineChosen = false;
                m_feedback.AskQuestion(text);
            } else {
                m_feedback.ShowWarning(text);
            }
        }
    } else if (width > roomWidth) {
        result = true;
        if (report)
            m_bOneLineChosen = false;
        ReportOnMessageLine(report, QStringLiteral("The horizontally combined text is too wide."));
    } else if (height > roomHeight) {
        result = true;
        ReportWarning(report, QStringLiteral("The horizontally combined text is too tall"));
    }
    // The pair check stands first so that its warning appears even when the size has already
    // failed.
    return TransportPairTooBig(report) || result;
}

bool CButtonTextFit::StackedTooBig(bool report)
{
    const int roomWidth = m_area.Rect.right - m_area.Rect.left;
    const int roomHeight = flippedHeight(m_area.Rect);
    bool result = false;
    int height = 0;
    // A failing first line ends the check before the second is measured, so the pair check is
    // reached only when line one fits.
    for (int line = 1; line <= m_nLines; ++line) {
        const QString &text = Line(line);
        const SIZE size = m_measure.MeasureAreaText(text, line == 1 ? m_area.LogFont1 : m_area.LogFont2);
        height += size.cy;
        if (line == 2) {
            height += m_measure.GetLineGap();
            result = TransportPairTooBig(report) || result;
        }
        // A single character is never too wide: only its height counts.
        if (text.size() > 1 && size.cx > roomWidth) {
            result = true;
            ReportOnMessageLine(report, line == 1 ? QStringLiteral("The text in Line One is too wide")
                                                  : QStringLiteral("The text in Line Two is too wide"));
        }
        // The height is the running total, with the gap from line two on. A line that is also too
        // wide has already put that report on the message line.
        if (height > roomHeight) {
            ReportWarning(report, QStringLiteral("The text is too tall"));
            return true;
        }
        if (result)
            return true;
    }
    return result;
}

bool CButtonTextFit::TransportPairTooBig(bool report)
{
    if (!isTransportPair(m_strFont1, m_strFont2))
        return false;
    ReportWarning(report, QStringLiteral("There may only be a single Talvorin Transport type for both fields"));
    return true;
}

void CButtonTextFit::ReportOnMessageLine(bool report, const QString &text)
{
    if (!report)
        return;
    m_strMessage = text;
    m_feedback.PlayErrorSound();
}

void CButtonTextFit::ReportWarning(bool report, const QString &text)
{
    if (report)
        m_feedback.ShowWarning(text);
}

// Each pass repeats the whole check, fonts included. A cause that shortening this line does not
// remove, such as mixed transport faces, leaves the line empty.
bool CButtonTextFit::CutUntilFits(int line)
{
    QString &text = Line(line);
    bool cut = false;
    while (!text.isEmpty() && IsTextTooBig(false)) {
        text.chop(1);
        cut = true;
    }
    // The message comes from the reporting check that ran before, which writes it for width but
    // not for height. A cut made for height alone, with no message standing, therefore records no
    // refusal.
    if (cut && !m_strMessage.isEmpty()) {
        ReportRefusal(line, m_strMessage);
        // This has to follow ReportRefusal, which stores a new refusal with the flag off.
        m_refusal.endFull = true;
    }
    return cut;
}

// The line is stored as it stands at the call, so letters must be removed before calling.
void CButtonTextFit::ReportRefusal(int line, const QString &report)
{
    m_strMessage = report;
    m_refusal = {line, report, Line(line), false};
}

void CButtonTextFit::ClearMessage()
{
    m_strMessage.clear();
    m_refusal = {};
}

void CButtonTextFit::ProcessLineChange(int line)
{
    QString &text = Line(line);
    // Only a leading plain space starts the trimming, but once started it takes off every kind of
    // white space.
    if (text.startsWith(QLatin1Char(' '))) {
        while (!text.isEmpty() && text.front().isSpace())
            text.remove(0, 1);
        m_strMessage.clear();
        m_feedback.PlayErrorSound();
    }
    if (text.isEmpty())
        return;

    bool removed = false;
    const bool arial = TextFaces::IsArial(Face(line));
    // Going from the end keeps the positions still to be visited unchanged when a character is
    // removed.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        const bool shown = arial ? c.unicode() <= HighestArialCode : isTransportChar(c);
        if (shown)
            continue;
        text.remove(i, 1);
        removed = true;
        if (arial)
            m_feedback.ShowWarning(QStringLiteral("Dovizero does not support extended ASCII characters!"));
    }
    // A transport face drops the letters it has no symbol for: say so, or the dealer
    // finds a shortened word on the cap.
    if (removed && !arial)
        ReportRefusal(line, Face(line) + QStringLiteral(" has only the symbols A to P: the other letters were removed."));
    // The cut is the left operand so that it runs even when letters were already removed above.
    if (IsTextTooBig(true))
        removed = CutUntilFits(line) || removed;
    if (removed)
        m_feedback.PlayErrorSound();
}

void CButtonTextFit::UpdateLine(int line)
{
    QString &text = Line(line);
    // Growth is judged against the line as last kept: after "ABC", the text "ABCD" carries the
    // refusal on, while "AB" or a change in the other line drops it.
    const bool typedOn = m_refusal.line == line && text.size() > m_refusal.kept.size();
    if (!typedOn)
        m_refusal = {};
    m_strMessage = m_refusal.report;
    m_bTextCut = false;
    if (m_refusal.endFull) {
        // Letters typed at a full end are refused even when a narrower one would fit:
        // what is kept is the start of the word typed, never a word with letters missing.
        if (text.startsWith(m_refusal.kept)) {
            // With "ABC" kept at a full end, "ABCD" goes back to "ABC" without being measured.
            text = m_refusal.kept;
            m_bTextCut = true;
            m_feedback.PlayErrorSound();
            return;
        }
        // Typed elsewhere in the line: its end takes letters again once it has room.
        m_refusal.endFull = false;
    }
    // The reporting check must come before the cut, which takes its refusal text from the message
    // left here.
    if (IsTextTooBig(true)) {
        CutUntilFits(line);
        m_bTextCut = true;
    }
    // Storing the line after any cut makes the next change compare with what is now shown.
    if (m_refusal.line == line)
        m_refusal.kept = text;
}

void CButtonTextFit::FilterTransportChars(QString &line)
{
    // Lower-case letters go too: "abAB C" becomes "AB C".
    line.removeIf([](QChar c) { return !isTransportChar(c); });
}
