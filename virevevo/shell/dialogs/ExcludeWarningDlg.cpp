/*
 * Shows the exclude warning and keeps the user's choice about seeing it again. The prompt reads
 * the stored switch and the panel's exclude capability from the document, sets up a dialog that
 * lives for one call, and hands it to the runner. The dialog writes the switch back itself, so the
 * prompt has no result to carry.
 */
#include "virevevo/shell/dialogs/ExcludeWarningDlg.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/dialogs/DialogRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>

CExcludeWarningDlg::CExcludeWarningDlg(bool showAgain, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Warning Message"));
    auto *icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize, iconSize));
    m_labelWarning = new QLabel(this);
    m_labelWarning->setObjectName(QStringLiteral("warning"));
    m_labelWarning->setWordWrap(true);
    m_labelHowTo = new QLabel(QStringLiteral("To exclude a button from your order, right click on the button, and select "
                                            "'Exclude button from order'."),
                             this);
    m_labelHowTo->setObjectName(QStringLiteral("howTo"));
    m_labelHowTo->setWordWrap(true);
    m_checkShowAgain = new QCheckBox(QStringLiteral("Show this message in the future"), this);
    m_checkShowAgain->setObjectName(QStringLiteral("showAgain"));
    m_checkShowAgain->setChecked(showAgain);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // OK goes through this class's accept, which stores the switch; a connection to
    // QDialog::accept by name would skip that.
    connect(buttons, &QDialogButtonBox::accepted, this, &CExcludeWarningDlg::accept);

    auto *grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_labelWarning, 0, 1);
    grid->addWidget(m_labelHowTo, 1, 1);
    grid->addWidget(m_checkShowAgain, 2, 1);
    grid->addWidget(buttons, 3, 0, 1, 2);
    // Word-wrapped labels ask for little width of their own, so the column gives them a readable
    // line length.
    grid->setColumnMinimumWidth(1, 420);
}

void CExcludeWarningDlg::SetWarning(const QString &warning)
{
    m_labelWarning->setText(warning);
}

void CExcludeWarningDlg::ShowHowToExclude(bool shown)
{
    m_labelHowTo->setVisible(shown);
}

void CExcludeWarningDlg::accept()
{
    // The switch is stored before the base call, which hides the dialog and ends its modal loop.
    CVirevevoDoc::SetShowExcludeWarning(m_checkShowAgain->isChecked());
    QDialog::accept();
}

void CExcludeWarningPrompt::exec(const QString &warning)
{
    CExcludeWarningDlg dialog(m_doc.GetShowExcludeWarning(), m_parent);
    dialog.SetWarning(warning);
    // Where the panel's exclude command is greyed, its advice would send the dealer nowhere.
    dialog.ShowHowToExclude(m_doc.CanExcludeAreas(m_doc.m_PanelInfo.PanelTypeId));
    // The run's result is not needed, because accept has already stored the switch.
    m_runner.run(dialog);
}
