/*
 * Edits one line of text on a copy of the area, with the caller's area written only at the end of
 * a successful OK. Each change in the edit is put in capitals where the model asks for it, then
 * cut from the end until it fits. OK applies the stored style, trims and measures again, asks the
 * host, and only then copies the result back and passes it to a group title.
 */
#include "virevevo/shell/textdialogs/PaperAreaTextDlg.h"

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/GroupTitles.h"
#include "virevevo/shell/dialogs/ErrorSound.h"
#include "virevevo/shell/textdialogs/AreaTextFont.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

} // namespace

// The index must name an existing area, since the pointer is dereferenced unchecked.
CPaperAreaTextDialog::CPaperAreaTextDialog(CPanelVirevevo &panel, int areaIndex, IErrorSound &errorSound,
                                           QWidget *parent)
    : CPaperAreaTextDialog(panel, *panel.Area(areaIndex), areaIndex, errorSound, parent)
{
}

// The dialog keeps a reference to `area`, which must outlive it.
CPaperAreaTextDialog::CPaperAreaTextDialog(CPanelVirevevo &panel, CAreaVirevevo &area, int areaIndex,
                                           IErrorSound &errorSound, QWidget *parent)
    : QDialog(parent)
    , m_panel(panel)
    , m_doc(panel.MutableDoc())
    , m_errorSound(errorSound)
    , m_area(area)
    , m_copy(area)
    , m_nAreaIndex(areaIndex)
    , m_strText(area.TextLine1)
{
    setWindowTitle(tr("Area Text"));
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("text"));
    m_pEdit->setMinimumWidth(520);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(buttons);

    ShowText();
    connect(m_pEdit, &QLineEdit::textChanged, this, &CPaperAreaTextDialog::OnChangeText);
    m_pEdit->setFocus();
}

void CPaperAreaTextDialog::ShowText()
{
    // Keeps setText from calling OnChangeText again while that method is correcting the text.
    const QSignalBlocker blocker(m_pEdit);
    if (m_pEdit->text() != m_strText)
        m_pEdit->setText(m_strText);
}

bool CPaperAreaTextDialog::IsTooWide()
{
    // The copy serves as both the area asked about and the one that takes the height.
    AreaTextFont::ApplyTextHeight(m_panel, m_copy, &m_copy);
    return m_strText.size() > 1 && AreaTextFont::IsWiderThanArea(m_panel, m_copy, m_strText);
}

void CPaperAreaTextDialog::OnChangeText()
{
    m_strText = m_pEdit->text();
    if (ModelTests::TypesTitlesInCapitals(m_doc.m_PanelInfo) && m_strText != m_strText.toUpper()) {
        // setText moves the cursor to the end, so its place is put back for someone typing in the
        // middle of the text.
        const int cursor = m_pEdit->cursorPosition();
        m_strText = m_strText.toUpper();
        ShowText();
        m_pEdit->setCursorPosition(cursor);
    }
    if (m_strText.isEmpty() || !IsTooWide())
        return;
    // If only "AB" of "ABCD" fits, D and then C go. The loop stops at one character at the latest,
    // as IsTooWide accepts that at any width.
    while (!m_strText.isEmpty() && IsTooWide())
        m_strText.chop(1);
    ShowText();
    m_errorSound.play();
    m_pEdit->end(false);
}

void CPaperAreaTextDialog::accept()
{
    m_strText = m_pEdit->text();
    // The style can change the width, so it is set before the measuring below.
    AreaTextFont::ApplyPlainStyle(&m_copy);
    while (!m_strText.isEmpty() && m_strText.back().isSpace())
        m_strText.chop(1);
    m_copy.TextLine1 = m_strText;
    m_copy.NumTextLines = 1;
    ShowText();
    // The dialog stays open and only the copy has changed.
    if (IsTooWide())
        return;
    // The host is asked while the caller's area still holds its old text; the area then takes the
    // copy whatever the answer.
    m_bTextAccepted = PanelEvents::FireTextChanged(m_doc, m_strText, QString(), m_nAreaIndex);
    m_area = m_copy;
    // A group title shows its text in the title too; the panel knows which area is one.
    if (auto *titles = As<IGroupTitles>(&m_panel))
        titles->SetGroupTitleText(&m_area, m_strText);
    QDialog::accept();
}
