/*
 * Lets the user edit the text, fonts and alignment of one area on a copy held in m_fit, and offers
 * the copy as a result once the text fits. Opening loads the copy and sets the controls from it.
 * From then on most handlers follow one cycle: ReadControls takes the controls into m_fit, the
 * line is changed and checked there, and PushControls shows the outcome. The order matters,
 * because either exchange overwrites what the other side holds. OK moves the texts and choices
 * into the copy, runs the final fit check and closes only if that passes.
 */
#include "virevevo/shell/dialogs/ButtonInputDlg.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/text/TextFaces.h"
#include "virevevo/shell/dialogs/ButtonInputRules.h"
#include "virevevo/shell/dialogs/DialogRunner.h"
#include "virevevo/shell/dialogs/ErrorSound.h"
#include "virevevo/shell/dialogs/LetterPad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>
#include <array>

namespace {

// How far an enlarged area reaches beyond its normal size.
constexpr int EnlargeSize = 320;
constexpr int EnlargeToLeft = 1;

// The alignment codes of the items of the two alignment combos, in their order.
constexpr std::array<int, 3> HorizontalCodes{0, 1, 2};
constexpr std::array<int, 3> VerticalCodes{0, 4, 8};
constexpr int CenterItem = 1;

// Finds the combo item for a stored code: vertical code 8 is at index 2, the bottom item. A code
// that is not in the table selects the centre.
int itemOfCode(const std::array<int, 3> &codes, int code)
{
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == code)
            return static_cast<int>(i);
    }
    return CenterItem;
}

// A combo without a selection reports -1 and counts as centred: code 1 horizontally, 4 vertically.
int codeOfItem(const std::array<int, 3> &codes, int item)
{
    return codes.at(static_cast<std::size_t>(item < 0 ? CenterItem : item));
}

void selectText(QComboBox *combo, const QString &text)
{
    // findText gives -1 for a face that is not listed, which leaves the combo without a selection.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString selectedText(const QComboBox *combo)
{
    // No selection reads as an empty face.
    return combo->currentIndex() < 0 ? QString() : combo->currentText();
}

void removeTrailingSpaces(QString &line)
{
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
}

} // namespace

CButtonInputDlg::CButtonInputDlg(CVirevevoDoc &doc, int areaIndex, IErrorSound &sound, QWidget *parent)
    : QDialog(parent)
    , m_doc(doc)
    , m_sound(sound)
    , m_nAreaIndex(areaIndex)
    , m_measure(*doc.CurrentPanel())
    , m_fit(m_measure, *this, areaIndex, parent ? parent->logicalDpiX() : logicalDpiX())
{
    CreateControls();
    // textEdited, activated and clicked report only what the user does. The setText,
    // setCurrentIndex and setChecked calls of the handlers therefore do not start the handlers
    // again.
    connect(m_editLine1, &QLineEdit::textEdited, this, [this] { OnLineEdited(1); });
    connect(m_editLine2, &QLineEdit::textEdited, this, [this] { OnLineEdited(2); });
    connect(m_comboFont1, &QComboBox::activated, this, [this] { OnFontChosen(1); });
    connect(m_comboFont2, &QComboBox::activated, this, [this] { OnFontChosen(2); });
    connect(m_radioOneLine, &QRadioButton::clicked, this, &CButtonInputDlg::OnDisplayOneLine);
    connect(m_radioTwoLines, &QRadioButton::clicked, this, &CButtonInputDlg::OnDisplayTwoLines);
    connect(m_checkFieldTwo, &QCheckBox::clicked, this, &CButtonInputDlg::OnFieldTwo);
    connect(m_letters, &LetterPad::letterClicked, this, &CButtonInputDlg::InsertLetter);
    m_editLine1->installEventFilter(this);
    m_editLine2->installEventFilter(this);
    InitDialog();
}

CButtonInputDlg::~CButtonInputDlg() = default;

// ---- Opening ----

void CButtonInputDlg::InitDialog()
{
    m_nCurLine = 1;
    m_fit.m_bOneLineChosen = false;
    m_fit.m_strMessage.clear();
    LoadAreaCopy();
    ShowAlignment();

    CAreaVirevevo &area = m_fit.m_area;
    // Settled before the branch below, which picks the radio button from IsVertical.
    if (ButtonInputRules::OpensSideBySide(m_doc.m_PanelInfo, area))
        area.IsVertical = 0;
    if (area.IsVertical)
        OnDisplayTwoLines();
    else
        OnDisplayOneLine();

    // The texts are taken over only after the layout is chosen, because OnDisplayOneLine already
    // exchanges the controls with m_fit and checks line two.
    m_fit.m_strLine1 = area.TextLine1;
    m_fit.m_strLine2 = area.TextLine2;
    m_checkFieldTwo->setChecked(area.NumTextLines == 2);
    // setChecked emits no clicked signal, so the handler is called by hand. It reads the check box
    // and the radios and has to follow both.
    OnFieldTwo();

    const SPanelInfo &info = m_doc.m_PanelInfo;
    // Hidden combos keep the area's codes through OK.
    m_labelVert->setVisible(ButtonInputRules::OffersVerticalAlignment(info));
    m_comboVert->setVisible(ButtonInputRules::OffersVerticalAlignment(info));
    m_labelHorz->setVisible(ButtonInputRules::OffersHorizontalAlignment(info));
    m_comboHorz->setVisible(ButtonInputRules::OffersHorizontalAlignment(info));

    ShowStrikeAround();
    FillFontCombos();
    m_letters->setLettersEnabled(false);
    PushControls();
}

void CButtonInputDlg::LoadAreaCopy()
{
    const CPanelVirevevo &panel = *m_doc.CurrentPanel();
    const CAreaVirevevo &own = *panel.Area(m_nAreaIndex);
    m_fit.m_area = own;
    // 0 leaves the dialog its own count.
    if (const int lines = panel.SetInputDlgLineCount(m_fit.m_area))
        m_nMaxLines = lines;
    // A model may clear the stacked-lines flag of a cap too low for two lines; the copy
    // follows, or it would open with two lines and OK would set the flag again.
    m_fit.m_area.IsVertical = own.IsVertical;
    // Two lines a cap already holds stacked stay on offer, whatever the model's count.
    if (ButtonInputRules::HoldsStackedLines(m_fit.m_area))
        m_nMaxLines = std::max(m_nMaxLines, 2);
}

void CButtonInputDlg::ShowAlignment()
{
    const CAreaVirevevo &area = m_fit.m_area;
    m_comboHorz->setCurrentIndex(itemOfCode(HorizontalCodes, area.JustificationHorz));
    m_comboVert->setCurrentIndex(itemOfCode(VerticalCodes, area.JustificationVert));
    if (area.NumTextLines == 2)
        m_comboVert->setEnabled(false);
}

void CButtonInputDlg::ShowStrikeAround()
{
    const SPanelInfo &info = m_doc.m_PanelInfo;
    // The order is that of FamilyValues: 0 top, 1 right, 2 bottom, 3 left. ReadStrikeAround relies
    // on the same order.
    const std::array<QCheckBox *, 4> sides{m_strikeTop, m_strikeRight, m_strikeBottom, m_strikeLeft};
    const int partner = m_nAreaIndex + ButtonInputRules::PairedAreaOffset;
    // The partner's index is checked against the button count before the panel is asked for it;
    // beyond the count the area is unpaired.
    const CAreaVirevevo *paired = partner <= info.NumButtons ? m_doc.CurrentPanel()->Area(partner) : nullptr;
    const bool isPaired = paired && paired->IsButton;
    const bool secondSet = ButtonInputRules::IsSecondSetAreaId(m_nAreaIndex);
    const auto &flags = m_fit.m_area.FamilyValues;

    const bool shown = ButtonInputRules::HasStrikeAround(info) && (isPaired || secondSet);
    m_strikeAround->setVisible(shown);
    if (!shown)
        return;
    for (std::size_t side = 0; side < sides.size(); ++side) {
        // A second-set text area without a partner can be struck only along its top.
        sides[side]->setVisible(isPaired || side == 0);
        // An area without a partner takes over its top flag alone. With a partner, a first-set
        // area shows its four flags and a second-set area opens with no side ticked.
        const bool fromArea = isPaired ? !secondSet : side == 0;
        sides[side]->setChecked(fromArea && flags[side] != 0);
    }
}

void CButtonInputDlg::FillFontCombos()
{
    const SPanelInfo &info = m_doc.m_PanelInfo;
    QStringList faces;
    if (info.Arial)
        faces << TextFaces::Arial;
    if (info.TalvorinTransport)
        faces << TextFaces::Transport;
    if (info.TalvorinTransportOutline)
        faces << TextFaces::TransportOutline;
    // Sorted before the combos are filled, so the prefix search in showEvent takes the
    // alphabetically first match.
    faces.sort();
    for (QComboBox *combo : {m_comboFont1, m_comboFont2}) {
        combo->addItems(faces);
        // Adding items to an empty combo selects the first one. This undoes it, so that no face
        // seems chosen before showEvent looks up the line's own.
        combo->setCurrentIndex(-1);
    }
}

void CButtonInputDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored. Going on would replace the faces chosen since with those the area was opened with.
    if (event->spontaneous())
        return;
    // The first face that begins with the line's face; none leaves the face empty.
    const std::array<std::pair<QComboBox *, QString>, 2> lines{
        {{m_comboFont1, m_fit.m_area.LogFont1.lfFaceName}, {m_comboFont2, m_fit.m_area.LogFont2.lfFaceName}}};
    for (const auto &[combo, face] : lines)
        combo->setCurrentIndex(combo->findText(face, Qt::MatchStartsWith | Qt::MatchCaseSensitive));
    m_nCurLine = 1;
    // Brings the faces just selected into m_fit. The letter pad stays off until a line gets the
    // focus or a face is chosen.
    ReadControls();
    m_letters->setLettersEnabled(false);
}

// ---- Exchange between the controls and the members ----

void CButtonInputDlg::ReadControls()
{
    m_fit.m_strLine1 = m_editLine1->text();
    m_fit.m_strLine2 = m_editLine2->text();
    m_fit.m_strFont1 = selectedText(m_comboFont1);
    m_fit.m_strFont2 = selectedText(m_comboFont2);
    m_fit.m_bFieldTwo = m_checkFieldTwo->isChecked();
    m_fit.m_bDisplayOneLine = m_radioOneLine->isChecked();
}

void CButtonInputDlg::PushControls()
{
    for (int line : {1, 2}) {
        // Written only when different: setText moves the caret to the end and drops the undo
        // history, even for the same text.
        if (LineEdit(line)->text() != m_fit.Line(line))
            LineEdit(line)->setText(m_fit.Line(line));
        if (selectedText(FontCombo(line)) != m_fit.Face(line))
            selectText(FontCombo(line), m_fit.Face(line));
    }
    m_messageLine->setText(m_fit.m_strMessage);
}

// ---- What the fit check reports ----

void CButtonInputDlg::ShowWarning(const QString &text)
{
    WarningMessageBox(m_doc.Messages(), text, true);
}

void CButtonInputDlg::AskQuestion(const QString &text)
{
    ShowPlainMessageBox(m_doc.Messages(), text, MessageIcon::Question, MessageButtons::OkCancel);
}

void CButtonInputDlg::PlayErrorSound()
{
    // Shown at once, so that the reason is on screen with the sound and does not wait for the next
    // PushControls.
    m_messageLine->setText(m_fit.m_strMessage);
    m_sound.play();
}

// ---- Handlers ----

QLineEdit *CButtonInputDlg::LineEdit(int line) const
{
    return line == 1 ? m_editLine1 : m_editLine2;
}

QComboBox *CButtonInputDlg::FontCombo(int line) const
{
    return line == 1 ? m_comboFont1 : m_comboFont2;
}

void CButtonInputDlg::EnableLettersFor(int line)
{
    const QString &face = m_fit.Face(line);
    // The letter buttons need a chosen face other than Arial; an empty face turns them off as
    // well.
    m_letters->setLettersEnabled(!face.isEmpty() && !TextFaces::IsArial(face));
}

bool CButtonInputDlg::eventFilter(QObject *watched, QEvent *event)
{
    const int line = watched == m_editLine1 ? 1 : watched == m_editLine2 ? 2 : 0;
    if (line != 0 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The letter buttons write into the line the user was typing in.
        m_nCurLine = line;
        // Losing the focus leaves the letter pad as it is, so that it can still be clicked for the
        // line just left.
        if (event->type() == QEvent::FocusIn)
            OnLineFocus(line);
    }
    return QDialog::eventFilter(watched, event);
}

void CButtonInputDlg::OnLineFocus(int line)
{
    ReadControls();
    EnableLettersFor(line);
}

void CButtonInputDlg::ShowLine(int line, int caret)
{
    // Has to come before the caret is placed, since a changed text puts the caret at the end.
    PushControls();
    QLineEdit *edit = LineEdit(line);
    edit->setCursorPosition(m_fit.m_bTextCut ? static_cast<int>(edit->text().size()) : caret);
}

void CButtonInputDlg::OnLineEdited(int line)
{
    QLineEdit *edit = LineEdit(line);
    // Saved before the text is written back. Typing "b" between the letters of "AC" gives "AbC"
    // with the caret at 2; the edit is then set to "ABC", and without the saved value the caret
    // would jump to 3.
    const int caret = edit->cursorPosition();
    // Reads both lines as typed. Done after the next step, it would put the lower-case letters
    // back.
    ReadControls();
    // The edits take upper case only.
    m_fit.Line(line) = edit->text().toUpper();
    m_fit.UpdateLine(line);
    m_fit.ProcessLineChange(line);
    ShowLine(line, caret);
}

void CButtonInputDlg::OnFontChosen(int line)
{
    // The message line is cleared before the line is measured in the new face, not after:
    // a face that cuts the line reports it there, and the dealer reads why letters went.
    ReadControls();
    m_fit.ClearMessage();
    m_fit.ProcessLineChange(line);
    PushControls();
    OnSelEndOkFont(line);
}

void CButtonInputDlg::OnSelEndOkFont(int line)
{
    m_nCurLine = line;
    ReadControls();
    QString &face = m_fit.Face(line);
    // 3 - line is the other line: 2 for 1, and 1 for 2.
    const QString &other = m_fit.Face(3 - line);
    // Arial goes with either transport face; the two transport faces never share a button.
    if (TextFaces::IsTransport(other) && face != other && !TextFaces::IsArial(face)) {
        // With the plain transport face on line one, choosing the outline one for line two ends
        // here: line two gets the plain face as well, and the message says why. Since face is a
        // reference into m_fit, the PushControls below also corrects the combo.
        face = other;
        m_fit.m_strMessage = line == 1
            ? QStringLiteral("Only one type of Talvorin Font can be selected on single button.")
            : QStringLiteral("Only one type of Talvorin Font can be selected in same button.");
        PlayErrorSound();
    }
    PushControls();
    // Tests the face after a possible correction. The filter runs before the line is checked, so
    // the check works on the text that remains.
    if (TextFaces::IsTransport(face))
        CButtonTextFit::FilterTransportChars(m_fit.Line(line));
    m_fit.ProcessLineChange(line);
    PushControls();
    EnableLettersFor(line);
}

void CButtonInputDlg::OnDisplayOneLine()
{
    m_fit.m_bOneLineChosen = true;
    m_radioOneLine->setChecked(true);
    m_radioTwoLines->setChecked(false);
    m_comboVert->setEnabled(true);
    // Pushing first keeps the read that follows from replacing newer values in m_fit with old
    // control contents. The read then picks up the radio state set above, so that line two is
    // checked under the new layout.
    PushControls();
    ReadControls();
    m_fit.ProcessLineChange(2);
    PushControls();
}

void CButtonInputDlg::OnDisplayTwoLines()
{
    // Only the controls change here. m_fit learns of the layout at the next ReadControls, and no
    // line is checked.
    m_radioTwoLines->setChecked(true);
    m_radioOneLine->setChecked(false);
    m_comboVert->setEnabled(false);
}

void CButtonInputDlg::OnFieldTwo()
{
    const bool on = m_checkFieldTwo->isChecked();
    m_editLine2->setEnabled(on);
    m_comboFont2->setEnabled(on);
    m_radioOneLine->setEnabled(on);
    // An area limited to one line keeps this radio disabled even while field two is on.
    m_radioTwoLines->setEnabled(on && m_nMaxLines > 1);
    // Vertical alignment is offered while the text takes a single row: field two is off, or both
    // lines stand side by side.
    m_comboVert->setEnabled(!on || m_radioOneLine->isChecked());
}

void CButtonInputDlg::InsertLetter(QChar letter)
{
    // Brings the line in m_fit level with the edit, since the caret position below refers to the
    // edit's text.
    ReadControls();
    const int line = m_nCurLine == 1 ? 1 : 2;
    QLineEdit *edit = LineEdit(line);
    const int caret = edit->cursorPosition();
    m_fit.Line(line).insert(caret, letter);
    m_fit.UpdateLine(line);
    m_fit.ProcessLineChange(line);
    edit->setFocus();
    ShowLine(line, caret + 1);
}

// ---- OK ----

void CButtonInputDlg::accept()
{
    ReadControls();
    m_fit.PrepareAreaFonts();
    CAreaVirevevo &area = m_fit.m_area;
    if (m_fit.m_bFieldTwo) {
        m_fit.m_nLines = 2;
        area.NumTextLines = 2;
        // Set only with field two on; a single line leaves the stacked flag as it was loaded.
        area.IsVertical = m_fit.m_bDisplayOneLine ? 0 : 1;
    } else {
        m_fit.m_nLines = 1;
        area.NumTextLines = 1;
    }
    if (area.IsEnlargable)
        ApplyEnlarge();
    ReadAlignment();
    // With a uniform font, line two takes over line one's font whatever its own combo says.
    if (area.IsUniformFont)
        area.LogFont2 = area.LogFont1;
    // Trimmed before the fit check, so that trailing spaces cannot make a text too big.
    removeTrailingSpaces(m_fit.m_strLine1);
    removeTrailingSpaces(m_fit.m_strLine2);
    PushControls();
    area.TextLine1 = m_fit.m_strLine1;
    area.TextLine2 = m_fit.m_strLine2;

    // A text that does not fit keeps the dialog open with its controls up to date. The copy keeps
    // the changes made above, and the next OK goes through all the steps again.
    if (m_fit.IsTextTooBig(true)) {
        PushControls();
        return;
    }
    // This default goes straight into the document and not through the result, so it waits until
    // the fit check has passed.
    if (m_fit.m_bFieldTwo && m_fit.m_bDisplayOneLine)
        m_doc.m_PanelInfo.DefaultLogFont2 = area.LogFont1;
    ReadStrikeAround();
    m_result = SButtonTextEdit{area};
    QDialog::accept();
}

void CButtonInputDlg::ApplyEnlarge()
{
    // The dialog never keeps an area enlarged: OK gives it back its normal size. The
    // panel repaints the area once it has taken the text.
    CAreaVirevevo &area = m_fit.m_area;
    // OK can run again after a failed fit check. The flag is 0 by then, so the size is taken back
    // only once.
    if (!area.IsEnlarged)
        return;
    // The three rectangles shrink together on the side they had grown to. Enlarged to the left, a
    // left edge of 100 returns to 420; otherwise a right edge of 900 returns to 580.
    for (RECT *r : {&area.Rect, &area.UpperRect, &area.LowerRect}) {
        if (area.EnlargeTo == EnlargeToLeft)
            r->left += EnlargeSize;
        else
            r->right -= EnlargeSize;
    }
    area.IsEnlarged = 0;
}

void CButtonInputDlg::ReadAlignment()
{
    m_fit.m_area.JustificationHorz = codeOfItem(HorizontalCodes, m_comboHorz->currentIndex());
    m_fit.m_area.JustificationVert = codeOfItem(VerticalCodes, m_comboVert->currentIndex());
}

void CButtonInputDlg::ReadStrikeAround()
{
    // Without strike-around the flags in the copy stay as they were loaded.
    if (!ButtonInputRules::HasStrikeAround(m_doc.m_PanelInfo))
        return;
    const std::array<QCheckBox *, 4> sides{m_strikeTop, m_strikeRight, m_strikeBottom, m_strikeLeft};
    for (std::size_t side = 0; side < sides.size(); ++side)
        m_fit.m_area.FamilyValues[side] = sides[side]->isChecked() ? 1 : 0;
}

std::optional<SButtonTextEdit> RunButtonInputDialog(CVirevevoDoc &doc, int areaIndex, QWidget *parent,
                                                    IDialogRunner &runner, IErrorSound &sound)
{
    // Checked before the dialog is built, because its constructor dereferences the current panel
    // and the area.
    if (!doc.CurrentPanel() || !doc.CurrentPanel()->IsButtonIndex(areaIndex))
        return std::nullopt;
    CButtonInputDlg dialog(doc, areaIndex, sound, parent);
    if (runner.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    // Result gives a reference into the dialog; returning by value copies the edit before the
    // dialog is destroyed.
    return dialog.Result();
}
