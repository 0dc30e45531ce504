/*
 * Edits a text of several lines on a working copy of the area and keeps the last text that fitted
 * beside the current one. Each change in the edit runs through CheckLines, which either records
 * the text as the new last good one or puts the old one back for the caller to show. The members
 * hold lines separated by "\r\n", the edit holds "\n", and the text is converted on each way
 * between them. OK checks once more before the panel's area is written and the host is asked.
 */
#include "virevevo/shell/textdialogs/MultiLineAreaTextDlg.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/dialogs/ErrorSound.h"
#include "virevevo/shell/textdialogs/AreaTextFont.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The area stores its lines separated as Windows separates them.
QString FromEdit(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString ToEdit(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

// The panel must have a current area: it is dereferenced here even when `areaIndex` names another
// one.
CMultiLineAreaTextDialog::CMultiLineAreaTextDialog(CPanelVirevevo &panel, int areaIndex, IErrorSound &errorSound,
                                                   QWidget *parent)
    : QDialog(parent)
    , m_panel(panel)
    , m_doc(panel.MutableDoc())
    , m_errorSound(errorSound)
    , m_area(*panel.GetCurrentArea())
    , m_nAreaIndex(areaIndex)
{
    setWindowTitle(tr("Multi Line Area Text"));
    const CAreaVirevevo *current = panel.GetCurrentArea();
    m_strText = m_strLastText = current->TextLine1;
    m_strInfo = QStringLiteral("**This area will accept %1 lines of text.").arg(current->MaxTextLines)
                + QStringLiteral("\r\n    Please press the Enter Key for a new line when text")
                + QStringLiteral("\r\n    has reached the end of each line");
    RefreshLinesLeft();

    // The working copy is of the area being edited, which the opener may name apart
    // from the current one.
    if (const CAreaVirevevo *edited = panel.Area(areaIndex)) {
        m_area = *edited;
        m_strText = m_strLastText = edited->TextLine1;
    }

    m_pEdit = new QPlainTextEdit(this);
    m_pEdit->setObjectName(QStringLiteral("text"));
    m_pEdit->setMinimumSize(280, 90);
    m_pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pInfo = new QLabel(ToEdit(m_strInfo), this);
    m_pInfo->setObjectName(QStringLiteral("info"));
    m_pInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pLinesLeft = new QLabel(this);
    m_pLinesLeft->setObjectName(QStringLiteral("linesLeft"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(m_pInfo);
    layout->addWidget(m_pLinesLeft);
    layout->addWidget(buttons);

    // The stored text is shown before the signal is connected, so opening the dialog does not
    // check it.
    ShowText();
    connect(m_pEdit, &QPlainTextEdit::textChanged, this, &CMultiLineAreaTextDialog::OnChangeText);
    m_pEdit->setFocus();
}

int CMultiLineAreaTextDialog::CountTextLines() const
{
    // Counts the carriage returns: an empty text is one line, "a\r\nb" is two.
    return 1 + int(m_strText.count(QLatin1Char('\r')));
}

void CMultiLineAreaTextDialog::RefreshLinesLeft()
{
    // With more lines than the area accepts, the line keeps what it said before.
    const int left = m_area.MaxTextLines - CountTextLines();
    if (left >= 0)
        m_strLinesLeft = QStringLiteral("Text Lines Left: %1").arg(left);
}

void CMultiLineAreaTextDialog::ShowText()
{
    // Without the blocker, setPlainText would run OnChangeText again from within itself. The
    // comparison spares an unchanged edit, as setPlainText resets the cursor and the undo history.
    const QSignalBlocker blocker(m_pEdit);
    if (m_pEdit->toPlainText() != ToEdit(m_strText))
        m_pEdit->setPlainText(ToEdit(m_strText));
    m_pLinesLeft->setText(m_strLinesLeft);
}

// A refusal restores only m_strText; the edit still shows the refused text until the caller runs
// ShowText.
bool CMultiLineAreaTextDialog::CheckLines()
{
    AreaTextFont::ApplyTextHeight(m_panel, *m_panel.GetCurrentArea(), &m_area);
    RefreshLinesLeft();
    ShowText();
    // An area of 3 lines refuses "a\r\nb\r\nc\r\n", which counts as 4: the Enter after the last
    // line is already too much.
    if (CountTextLines() > m_area.MaxTextLines) {
        m_strText = m_strLastText;
        return true;
    }
    for (QString line : m_strText.split(QLatin1Char('\n'))) {
        // The carriage return before a line feed adds no width.
        line.remove(QLatin1Char('\r'));
        if (AreaTextFont::IsWiderThanArea(m_panel, m_area, line)) {
            m_strText = m_strLastText;
            return true;
        }
    }
    // Reached only when the count and the width of each line passed, so m_strLastText is always
    // safe to go back to after a later refusal.
    m_strLastText = m_strText;
    return false;
}

void CMultiLineAreaTextDialog::OnChangeText()
{
    m_strText = FromEdit(m_pEdit->toPlainText());
    if (!CheckLines())
        return;
    // A line refused for its width may already have changed the count shown, so it is taken again
    // from the restored text.
    RefreshLinesLeft();
    ShowText();
    m_errorSound.play();
    m_pEdit->moveCursor(QTextCursor::End);
}

void CMultiLineAreaTextDialog::accept()
{
    m_strText = FromEdit(m_pEdit->toPlainText());
    // The style comes before CheckLines, so the width is measured in the font that will be stored.
    AreaTextFont::ApplyPlainStyle(&m_area);
    m_area.NumTextLines = 1;
    // Line breaks are spaces too, so empty lines at the end go as well: "a\r\n\r\n" becomes "a".
    while (!m_strText.isEmpty() && m_strText.back().isSpace())
        m_strText.chop(1);
    ShowText();
    // A refusal keeps the dialog open with the panel's area untouched.
    if (CheckLines())
        return;
    // The area takes the new font; the opener stores the text once the host agreed.
    if (CAreaVirevevo *area = m_panel.Area(m_nAreaIndex))
        *area = m_area;
    // The dialog closes whatever the host answers; the answer is only kept for TextAccepted().
    m_bTextAccepted = PanelEvents::FireTextChanged(m_doc, m_strText, QString(), m_nAreaIndex);
    QDialog::accept();
}
