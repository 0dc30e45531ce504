#pragma once

#include "platform/painting/RectTypes.h"
#include "virevevo/panel/areas/AreaVirevevo.h"

#include <QString>

class CPanelVirevevo;
struct LOGFONT;

// What the button-text check and the engraver's macro file measure with: the panel's own
// text measuring, so that a legend fits the dialog exactly when it fits the panel and is
// engraved where the panel shows it.
class ITextMeasure
{
public:
    virtual ~ITextMeasure() = default;
    // Width and height in the units of the area rectangle.
    virtual SIZE MeasureAreaText(const QString &text, const LOGFONT &font) const = 0;
    // In tenths of a point.
    virtual int GetMaxTextHeight(int areaIndex) const = 0;
    virtual int GetLineGap() const = 0;
};

// The measuring of a panel object.
class PanelTextMeasure : public ITextMeasure
{
public:
    explicit PanelTextMeasure(const CPanelVirevevo &panel) : m_panel(panel) {}
    SIZE MeasureAreaText(const QString &text, const LOGFONT &font) const override;
    int GetMaxTextHeight(int areaIndex) const override;
    int GetLineGap() const override;

private:
    const CPanelVirevevo &m_panel;
};

// Where the check's reports go. The message line is the check's own m_strMessage; the
// others are boxes and the error sound, which the dialog owns.
class IButtonTextFeedback
{
public:
    virtual ~IButtonTextFeedback() = default;
    // The application's warning box, shown even when the program runs embedded.
    virtual void ShowWarning(const QString &text) = 0;
    // The standard box with OK, Cancel and the question icon; the answer is not used.
    virtual void AskQuestion(const QString &text) = 0;
    // The message line has changed and the error sound is to play.
    virtual void PlayErrorSound() = 0;
};

// The typed legend of one area kept engravable: the two fonts set as the panel
// prescribes, the text measured against the area's rectangle, the two transport faces
// never mixed, characters a face cannot show removed, and a line cut from its end while
// it does not fit. The button-text dialog holds one and mirrors its controls into the
// members below; nothing here knows of widgets.
class CButtonTextFit
{
public:
    // `pixelsPerInch`: horizontal resolution of the view the text is shown in.
    CButtonTextFit(const ITextMeasure &measure, IButtonTextFeedback &feedback, int areaIndex, int pixelsPerInch);

    // The fonts of both lines from the chosen faces: the panel's height and the face's style.
    void PrepareAreaFonts();
    // True when the text does not fit or mixes the transport faces; `report` says whether
    // the problem is shown. Also sets the line count and the two-rows flag of m_area.
    bool IsTextTooBig(bool report);
    // A line (1 or 2) changed by typing or by its font: leading spaces and characters its
    // face cannot show are removed, and it is cut until it fits.
    void ProcessLineChange(int line);
    // A line is about to show changed text: cut it until it fits, or refuse what was typed
    // at an end that was full (m_bTextCut tells).
    void UpdateLine(int line);
    // Keeps only "A" to "P" and spaces: the characters of the transport faces.
    static void FilterTransportChars(QString &line);
    // Empties the message line, forgetting letters refused before.
    void ClearMessage();

    QString &Line(int line) { return line == 1 ? m_strLine1 : m_strLine2; }
    QString &Face(int line) { return line == 1 ? m_strFont1 : m_strFont2; }

    // The working copy of the area.
    CAreaVirevevo m_area;
    QString m_strLine1;
    QString m_strLine2;
    QString m_strFont1;
    QString m_strFont2;
    QString m_strMessage;
    // "Field Two" is on; "Display as One Line" is selected.
    bool m_bFieldTwo = false;
    bool m_bDisplayOneLine = false;
    int m_nLines = 1;
    // Set when the one-line display was chosen; the first combined wide report clears it.
    bool m_bOneLineChosen = false;
    // Set by UpdateLine when it had to cut the line.
    bool m_bTextCut = false;

private:
    bool CombinedTooBig(bool report);
    bool StackedTooBig(bool report);
    // Reports the transport pair; true when the lines mix the two transport faces.
    bool TransportPairTooBig(bool report);
    // The gap between two lines set side by side.
    int CombinedGap() const;
    void ReportOnMessageLine(bool report, const QString &text);
    void ReportWarning(bool report, const QString &text);
    // Removes the line's last characters until it fits or is empty; true when any went.
    bool CutUntilFits(int line);
    // Shows why letters of `line` went and keeps it there while the dealer types on.
    void ReportRefusal(int line, const QString &report);

    // The report of letters a line refused. It stays while the line only grows; deleting
    // from it, or editing the other line, ends it. Until then, once the line's end has
    // refused a letter, letters typed at that end are refused too, so that a legend never
    // skips one: a narrower letter after a refused one would fit.
    struct SRefusal
    {
        int line = 0;
        QString report;
        // The line as the dealer last saw it.
        QString kept;
        // Its end refused a letter, and the dealer has typed nowhere else in it since.
        bool endFull = false;
    };
    SRefusal m_refusal;

    const ITextMeasure &m_measure;
    IButtonTextFeedback &m_feedback;
    int m_nAreaIndex;
    int m_nPixelsPerInch;
};
