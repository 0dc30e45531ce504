/*
 * Reads and changes the texts, fonts and cues of panel areas for automation calls. Getters that
 * return a value give a default when the area is missing. The setters store the lines, set the
 * document's modified flag and raise the panel's SetTextEvent; they differ in whether text is
 * stored without a width check, fitted with a rollback, or shortened to the area's width. Font
 * codes translate to face names and back, and IsEngravable guards the way to the input dialog.
 */
#include "virevevo/automation/AutomationMethods.h"

#include "virevevo/automation/AutomationEvents.h"
#include "virevevo/automation/AutomationShell.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/ModeSwitch.h"
#include "virevevo/panel/capabilities/SingleRowPositions.h"

namespace {

// These names are both written to fonts and compared by GetAreaFontLong, so a change here also
// affects recognising faces already stored in areas.
const QString kTransport = QStringLiteral("Talvorin Transport");
const QString kTransportOutline = QStringLiteral("Talvorin Transport Outline");

// The font of an interface font code: 0 Arial, 1 the transport face, any other its outline.
void applyFontCode(LOGFONT *font, int code)
{
    if (code == 0) {
        font->lfFaceName = QStringLiteral("Arial");
        font->lfWeight = 400;
        font->lfCharSet = 0;
        font->lfPitchAndFamily = 0x22;
    } else if (code == 1) {
        font->lfFaceName = kTransport;
        font->lfWeight = 800;
        font->lfCharSet = 0;
        font->lfPitchAndFamily = 2;
    } else {
        font->lfFaceName = kTransportOutline;
        font->lfWeight = 800;
        font->lfCharSet = 2;
        font->lfPitchAndFamily = 2;
    }
}

QString lineText(const CAreaVirevevo *area, int line)
{
    if (!area)
        return {};
    // A line number other than 1 or 2 gives an empty string, as a missing area does.
    return line == 1 ? area->TextLine1 : line == 2 ? area->TextLine2 : QString();
}

QString lineFace(const CAreaVirevevo *area, int line)
{
    if (!area)
        return {};
    return line == 1 ? area->LogFont1.lfFaceName : line == 2 ? area->LogFont2.lfFaceName : QString();
}

} // namespace

QString CAutomationMethods::FontCodeToName(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("Arial");
    case 1:
        return kTransport;
    default:
        // The same face SetAreaText gives every other code.
        return kTransportOutline;
    }
}

int CAutomationMethods::GetPanelAreaNumber(const QString &outputCue)
{
    // 0 stands for no area, which IsEngravable and PopInputDialog test for before going on.
    return Ready() && Panel() ? Panel()->FindAreaByCues(outputCue, QString()) : 0;
}

int CAutomationMethods::FindAreaByInputCue(const QString &inputCue)
{
    return Panel() ? Panel()->FindAreaByCues(QString(), inputCue) : 0;
}

void CAutomationMethods::GetSelectedTextAndFont(QString *line1, QString *line2, QString *font1, QString *font2)
{
    // Without a selected area the four strings keep what the caller put in them.
    const CAreaVirevevo *area = ReadyArea(m_doc.m_nSelectedArea);
    if (!area)
        return;
    *line1 = area->TextLine1;
    *line2 = area->TextLine2;
    *font1 = area->LogFont1.lfFaceName;
    *font2 = area->LogFont2.lfFaceName;
}

void CAutomationMethods::GetSelectButtonCues(QString *inputCue, QString *outputCue)
{
    const CAreaVirevevo *area = ReadyArea(m_doc.m_nSelectedArea);
    if (!area || !area->IsButton)
        return;
    // Asks HitTestArea at the centre of the button, so the cues are those a click there would
    // report, including the short cap on a long cap. A miss empties both strings, whereas the
    // return above leaves them untouched.
    RECT r = Panel()->HitRectOf(*area);
    Panel()->ScaleRectForDisplay(&r);
    int buttonFlag = 0;
    m_events.HitTestArea(r.right - (r.right - r.left) / 2, r.bottom - (r.bottom - r.top) / 2, *inputCue, *outputCue,
                         buttonFlag);
}

void CAutomationMethods::SetSelectedArea(int area)
{
    const CAreaVirevevo *selected = ReadyArea(area);
    if (!selected)
        return;
    // Copied before OnAreaSelected runs, so the click goes to where the area was when the call
    // came in.
    RECT r = selected->Rect;
    if (IModeSwitch *modes = As<IModeSwitch>(Panel()))
        modes->OnAreaSelected(area);
    Panel()->ScaleRectForDisplay(&r);
    // As a click at the area's centre.
    Panel()->OnButtonUp(0, (r.left + r.right) / 2, (r.top + r.bottom) / 2, nullptr);
}

int CAutomationMethods::GetNumTextLines(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    return a ? a->NumTextLines : 1;
}

QString CAutomationMethods::GetAreaText(int area, int line)
{
    return lineText(TextArea(area), line);
}

QString CAutomationMethods::GetAreaFont(int area, int line)
{
    return lineFace(ReadyArea(area), line);
}

int CAutomationMethods::GetAreaFontLong(int area, int line)
{
    const QString face = lineFace(ReadyArea(area), line);
    // Reverses the font codes: a code other than 0 or 1 was stored as the outline face and reads
    // back as 2, while an unknown face or a missing area gives 0.
    return face == kTransport ? 1 : face == kTransportOutline ? 2 : 0;
}

bool CAutomationMethods::IsTwoSeperateLines(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    return a ? a->IsVertical != 0 : true;
}

QString CAutomationMethods::GetInputCue(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    return a ? a->InputCue : QString();
}

QString CAutomationMethods::GetOutputCue(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    return a ? a->OutputCue : QString();
}

bool CAutomationMethods::HasLocalLogic(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    return a && a->LocalLogic;
}

QString CAutomationMethods::GetButtonModelExclusions(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    return a ? a->ButtonModelExclusions : QString();
}

QString CAutomationMethods::GetButtonName(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    return a ? a->ButtonName : QString();
}

int CAutomationMethods::GetDefaultButtonModel(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    return a ? a->DefaultButtonModel : 0;
}

int CAutomationMethods::GetMaxTextLines(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    return a ? a->MaxTextLines : 0;
}

void CAutomationMethods::WriteAreaText(int area, CAreaVirevevo &a, const QString &line1, const QString &line2, int lines,
                                       bool twoSeparate, int font1, int font2)
{
    a.TextLine1 = line1.toUpper();
    a.TextLine2 = line2.toUpper();
    a.IsVertical = twoSeparate;
    a.NumTextLines = lines;
    applyFontCode(&a.LogFont1, font1);
    applyFontCode(&a.LogFont2, font2);
    // Converts the height to 96 dots per inch: 20 at 192 gives 20 * 96 / 192 = 10. Multiplying
    // first matters, because integer 96 / 192 would be 0. Needs a shell whose LogPixelsX is above
    // 0.
    const int height = Panel()->GetMaxTextHeight(area) * 96 / m_pShell->LogPixelsX();
    a.LogFont1.lfHeight = height;
    a.LogFont2.lfHeight = height;
    m_doc.SetModifiedFlag(true);
}

void CAutomationMethods::SetAreaText(int area, const QString &line1, const QString &line2, int lines,
                                     bool twoSeparate, int font1, int font2)
{
    CAreaVirevevo *a = TextArea(area);
    if (!a)
        return;
    WriteAreaText(area, *a, line1, line2, lines, twoSeparate, font1, font2);
    // The panel learns that a text changed: a model with fixed legends restores them.
    Panel()->SetTextEvent.raise();
}

int CAutomationMethods::SetAreaTextLong(int area, const QString &line1, const QString &line2, int lines,
                                        bool twoSeparate, int font1, int font2)
{
    CAreaVirevevo *a = TextArea(area);
    if (!a)
        return 0;
    // Keeps texts, fonts and line settings, since WriteAreaText overwrites them before the fit is
    // known.
    const CAreaVirevevo kept = *a;
    WriteAreaText(area, *a, line1, line2, lines, twoSeparate, font1, font2);
    // The area is the selected one while the text is fitted; afterwards nothing is selected,
    // whatever was selected before.
    m_doc.m_nSelectedArea = area;
    const int fit = a->FitTextToArea();
    m_doc.m_nSelectedArea = 0;
    // A positive result puts the old contents back; the caller still gets the number.
    if (fit > 0)
        *a = kept;
    Panel()->SetTextEvent.raise();
    return fit;
}

int CAutomationMethods::SetAreaTextLines(int area, QString *line1, int font1, QString *line2, int font2,
                                         bool twoSeparate)
{
    CAreaVirevevo *a = TextArea(area);
    if (!a)
        return 0;
    const CPanelVirevevo &panel = *Panel();
    QString t1 = *line1;
    QString t2 = *line2;
    const float width = float(a->Rect.right - a->Rect.left);
    // Shortens the text in place, so the size before and after tells whether anything was cut.
    const auto shorten = [&](QString &text, const LOGFONT &font, float maxWidth) {
        panel.TruncateTextToWidth(a, text, font, maxWidth);
    };
    bool changed = false;

    // Two separate lines do not fit an area with MaxTextLines below 2, so the first text is
    // dropped and the next branch stores the second alone, with NumTextLines 1.
    if (!t1.isEmpty() && !t2.isEmpty() && twoSeparate && a->MaxTextLines < 2)
        t1.clear();
    if (t1.isEmpty() && !t2.isEmpty()) {
        // The face is set before shortening because the cut is worked out with this font.
        a->LogFont2.lfFaceName = FontCodeToName(font2);
        shorten(t2, a->LogFont2, width);
        a->TextLine2 = t2;
        a->TextLine1.clear();
        a->NumTextLines = 1;
        a->IsVertical = 0;
        changed = true;
    } else if (!t1.isEmpty() && t2.isEmpty()) {
        a->LogFont1.lfFaceName = FontCodeToName(font1);
        shorten(t1, a->LogFont1, width);
        a->TextLine1 = t1;
        a->TextLine2.clear();
        a->NumTextLines = 1;
        a->IsVertical = 0;
        changed = true;
    } else if (!t1.isEmpty() && !twoSeparate) {
        // One shared line: the second text gives way to the first.
        a->LogFont1.lfFaceName = FontCodeToName(font1);
        const qsizetype length = t1.size();
        shorten(t1, a->LogFont1, width);
        a->TextLine1 = t1;
        // The second text gets a place only if the first fitted uncut.
        if (t1.size() == length) {
            a->LogFont2.lfFaceName = FontCodeToName(font2);
            // The added space keeps a gap between the texts. With width 100, w1 60 and w2 55, the
            // sum of 115 is too wide and the second text is cut to the remaining 40.
            const float w1 = float(panel.MeasureTextWithFont(a, t1 + QLatin1Char(' '), a->LogFont1).cx);
            float w2 = float(panel.MeasureTextWithFont(a, t2, a->LogFont2).cx);
            // Stops once the second text is gone, even when the first leaves no room.
            while (!t2.isEmpty() && width < w1 + w2) {
                const qsizetype before = t2.size();
                shorten(t2, a->LogFont2, width - w1);
                // When truncation takes nothing off, one character is removed by hand, so the loop
                // still moves towards its end.
                if (t2.size() == before)
                    t2.chop(1);
                w2 = float(panel.MeasureTextWithFont(a, t2, a->LogFont2).cx);
            }
            a->TextLine2 = t2;
        } else {
            a->TextLine2.clear();
        }
        // Two texts with IsVertical 0 share one line; the branch below uses 1 for separate lines,
        // where each text may take the full width.
        a->NumTextLines = 2;
        a->IsVertical = 0;
        changed = true;
    } else if (!t1.isEmpty()) {
        a->LogFont2.lfFaceName = FontCodeToName(font2);
        shorten(t2, a->LogFont2, width);
        a->TextLine2 = t2;
        a->LogFont1.lfFaceName = FontCodeToName(font1);
        shorten(t1, a->LogFont1, width);
        a->TextLine1 = t1;
        a->NumTextLines = 2;
        a->IsVertical = 1;
        changed = true;
    }
    *line1 = t1;
    *line2 = t2;
    // Two empty texts match no branch: the area stays as it was, no event is raised and the result
    // is 0.
    if (changed) {
        m_doc.SetModifiedFlag(true);
        Panel()->SetTextEvent.raise();
    }
    return changed ? 1 : 0;
}

bool CAutomationMethods::IsEngravable(const QString &outputCue)
{
    int n = GetPanelAreaNumber(outputCue);
    if (n <= 0)
        return false;
    const SPanelInfo &info = m_doc.m_PanelInfo;
    // The programming face's areas stand for the front face's.
    if (ModelTests::HasProgrammingFace(info) && n > 90)
        n -= 90;
    const CAreaVirevevo *area = Panel()->Area(n);
    if (!area)
        return false;
    // On a single-row keypad this answer is final; the area's width and text limits below are not
    // consulted.
    if (const ISingleRowPositions *keypad = SingleRowPositions())
        return keypad->IsEngravableProgrammingArea(n);
    const bool engravable = area->Rect.right - area->Rect.left > 0 && area->PanelButtonNumber != 0
                            && area->MaxTextLines != 0 && area->IsHidden == 0;
    return engravable && Panel()->IsEngravableModel();
}

void CAutomationMethods::PopInputDialog(const QString &outputCue)
{
    if (!Ready() || !Panel())
        return;
    CPanelVirevevo &panel = *Panel();
    const SPanelInfo &info = m_doc.m_PanelInfo;
    int n = 0;
    const CAreaVirevevo *copy = nullptr;
    if (ModelTests::IsConfigurableKeypad(info) || (ModelTests::IsPicturePanel(info) && info.HasPanelLayout)) {
        n = GetPanelAreaNumber(outputCue);
        copy = panel.Area(n);
    } else {
        // There is no early exit: with visible areas 4 and 9 sharing the cue, n stays at 4 while
        // copy ends as area 9.
        for (int i = 1; i <= panel.LastAreaIndex(); ++i) {
            const CAreaVirevevo *area = panel.Area(i);
            if (!area->IsVisible || area->OutputCue != outputCue)
                continue;
            copy = area;
            if (!n)
                n = i;
        }
    }
    if (!copy || n == 0 || !IsEngravable(copy->OutputCue))
        return;
    // A two-column keypad is given the area index n, other panels the button number held by copy.
    panel.ShowInputDialog(ModelTests::IsTwoColumnKeypad(info) ? n : copy->PanelButtonNumber);
}
