#pragma once

#include "virevevo/panel/text/ButtonTextEdit.h"
#include "virevevo/panel/text/ButtonTextFit.h"

#include <QDialog>

#include <optional>

class CVirevevoDoc;
class IDialogRunner;
class IErrorSound;
class LetterPad;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// "Enter Text Area Label": the legend of one button cap or text area, one or two lines
// of upper-case text with the font of each line, how two lines stand (stacked or side by
// side) and, for a few models, the alignment and the strike-around sides. It works on a
// copy of the area; OK hands the copy back only once the text fits the area, and the
// panel writes it after the host agreed.
class CButtonInputDlg : public QDialog, private IButtonTextFeedback
{
    Q_OBJECT

public:
    // The document's current panel must hold the area.
    CButtonInputDlg(CVirevevoDoc &doc, int areaIndex, IErrorSound &sound, QWidget *parent = nullptr);
    ~CButtonInputDlg() override;

    // The edited copy, once OK was accepted.
    const std::optional<SButtonTextEdit> &Result() const { return m_result; }
    // The number of lines the area allows the user.
    int MaxLines() const { return m_nMaxLines; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowWarning(const QString &text) override;
    void AskQuestion(const QString &text) override;
    void PlayErrorSound() override;

    // ---- Controls (ButtonInputLayout.cpp) ----
    void CreateControls();
    QWidget *CreateStrikeAroundPicture();

    // ---- Opening ----
    void InitDialog();
    void LoadAreaCopy();
    void ShowAlignment();
    void ShowStrikeAround();
    void FillFontCombos();

    // ---- Exchange between the controls and the members ----
    void ReadControls();
    void PushControls();

    // ---- Handlers ----
    void OnLineEdited(int line);
    void OnFontChosen(int line);
    void OnSelEndOkFont(int line);
    void OnDisplayOneLine();
    void OnDisplayTwoLines();
    void OnFieldTwo();
    void OnLineFocus(int line);
    void InsertLetter(QChar letter);
    // After a line changed: the edit shows the line with its caret at `caret`, or at the
    // end when the line had to be cut.
    void ShowLine(int line, int caret);

    // ---- OK ----
    void ApplyEnlarge();
    void ReadAlignment();
    void ReadStrikeAround();

    QLineEdit *LineEdit(int line) const;
    QComboBox *FontCombo(int line) const;
    void EnableLettersFor(int line);

    CVirevevoDoc &m_doc;
    IErrorSound &m_sound;
    int m_nAreaIndex;
    int m_nMaxLines = 0;
    int m_nCurLine = 1;
    PanelTextMeasure m_measure;
    CButtonTextFit m_fit;
    std::optional<SButtonTextEdit> m_result;

    QLineEdit *m_editLine1 = nullptr;
    QLineEdit *m_editLine2 = nullptr;
    QComboBox *m_comboFont1 = nullptr;
    QComboBox *m_comboFont2 = nullptr;
    QCheckBox *m_checkFieldTwo = nullptr;
    QRadioButton *m_radioOneLine = nullptr;
    QRadioButton *m_radioTwoLines = nullptr;
    LetterPad *m_letters = nullptr;
    QLabel *m_labelHorz = nullptr;
    QComboBox *m_comboHorz = nullptr;
    QLabel *m_labelVert = nullptr;
    QComboBox *m_comboVert = nullptr;
    QWidget *m_strikeAround = nullptr;
    QCheckBox *m_strikeTop = nullptr;
    QCheckBox *m_strikeRight = nullptr;
    QCheckBox *m_strikeBottom = nullptr;
    QCheckBox *m_strikeLeft = nullptr;
    QLabel *m_messageLine = nullptr;
};

// Runs the dialog on area `areaIndex` of the document's current panel: the edited copy
// on OK, nothing on Cancel. The view answers IPanelView::RunButtonTextDialog with it.
std::optional<SButtonTextEdit> RunButtonInputDialog(CVirevevoDoc &doc, int areaIndex, QWidget *parent,
                                                    IDialogRunner &runner, IErrorSound &sound);
