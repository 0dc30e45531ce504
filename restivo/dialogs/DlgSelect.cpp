/*
 * Offers the catalogue for selection and hands back the choice, the folder and the start-up
 * setting. SetFolder and SetDisplayAtStartup fill the widgets beforehand. While the dialog is
 * open, changes to marks and folder text stay in the widgets; GetUpdate copies them to the records
 * and m_strFolder, and done stores the check box. List lines carry catalogue positions, so the
 * catalogue must keep its size meanwhile.
 */
#include "restivo/dialogs/DlgSelect.h"

#include "restivo/LiveUpdate.h"
#include "restivo/core/LiveUpdateSettings.h"
#include "restivo/LiveUpdateUi.h"
#include "restivo/dialogs/DlgDetails.h"
#include "restivo/dialogs/FolderBrowser.h"
#include "restivo/dialogs/ProductCheckList.h"
#include "restivo/dialogs/ProductDetailsText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDlgSelect::CDlgSelect(CLiveUpdate *update, std::vector<CProductInfo> *catalogue, QWidget *parent)
    : QDialog(parent), m_pUpdate(update), m_pCatalogue(catalogue), m_list(new CProductCheckList(this)),
      m_details(NewDetailsBox(this)), m_folder(new QLineEdit(this)),
      m_startup(new QCheckBox(QStringLiteral("&Live Update at startup"), this))
{
    setWindowTitle(kLiveUpdateCaption);
    m_list->setObjectName(QStringLiteral("products"));
    m_folder->setObjectName(QStringLiteral("folder"));
    m_startup->setObjectName(QStringLiteral("startup"));
    auto *older = new QLabel(QStringLiteral("* This computer has an older version"), this);
    older->hide();

    auto *getUpdate = new QPushButton(QStringLiteral("&Get Update"), this);
    auto *selectAll = new QPushButton(QStringLiteral("Select &All"), this);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    auto *more = new QPushButton(QStringLiteral("More..."), this);
    auto *browse = new QPushButton(QStringLiteral("&Browse..."), this);
    getUpdate->setDefault(true);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {getUpdate, selectAll, close, more})
        buttons->addWidget(button);
    buttons->addStretch();

    auto *location = new QGroupBox(QStringLiteral("Download location"), this);
    auto *locationRow = new QHBoxLayout(location);
    locationRow->addWidget(m_folder);
    locationRow->addWidget(browse);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0);
    layout->addLayout(buttons, 0, 1, 2, 1);
    layout->addWidget(older, 1, 0);
    layout->addWidget(m_details, 2, 0, 1, 2);
    layout->addWidget(location, 3, 0, 1, 2);
    layout->addWidget(m_startup, 4, 0, 1, 2);

    for (int i = 0; i < static_cast<int>(m_pCatalogue->size()); ++i) {
        CProductInfo &info = (*m_pCatalogue)[static_cast<size_t>(i)];
        const bool newer = m_pUpdate->IsProductNew(&info) == 1;
        // A product that is not new loses its flag at once, so closing the dialog leaves no
        // earlier selection on it. A new one starts ticked, but its flag waits for GetUpdate.
        if (!newer)
            info.SetUpdate(false);
        m_list->AddLine(ProductLine(info, false, newer), i, newer);
    }

    connect(m_list, &QListWidget::itemSelectionChanged, this, &CDlgSelect::ShowDetails);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CDlgSelect::ShowMore);
    connect(selectAll, &QPushButton::clicked, this, &CDlgSelect::SelectAll);
    connect(more, &QPushButton::clicked, this, &CDlgSelect::ShowMore);
    connect(browse, &QPushButton::clicked, this, &CDlgSelect::Browse);
    connect(getUpdate, &QPushButton::clicked, this, &CDlgSelect::GetUpdate);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void CDlgSelect::SetDisplayAtStartup(bool display)
{
    // Sets both the field and the check box, since IsDisplayAtStartup reads the field, which done
    // refreshes from the box.
    m_bStartup = display;
    m_startup->setChecked(display);
}

void CDlgSelect::SetFolder(const QString &folder)
{
    m_strFolder = folder;
    m_folder->setText(folder);
}

void CDlgSelect::ShowDetails()
{
    m_details->clear();
    const int index = m_list->SelectedIndex();
    if (index >= 0)
        m_details->setPlainText(ProductDetailsText((*m_pCatalogue)[static_cast<size_t>(index)], 4));
}

void CDlgSelect::SelectAll()
{
    // Ticks products without a newer version too, so GetUpdate then flags them as well.
    for (int row = 0; row < m_list->count(); ++row)
        m_list->SetTicked(row, true);
}

void CDlgSelect::ShowMore()
{
    const int index = m_list->SelectedIndex();
    // With no line selected there is no record to show, and -1 would be no valid index for
    // CDlgDetails.
    if (index < 0)
        return;
    CDlgDetails details(m_pUpdate, m_pCatalogue, index, this);
    m_pUpdate->GetUserInterface().RunModal(details);
}

void CDlgSelect::Browse()
{
    QString folder = m_folder->text();
    // Changes just the edit field; GetFolder keeps its old answer until GetUpdate runs.
    if (BrowseForFolder(m_pUpdate->GetUserInterface(), this, folder))
        m_folder->setText(folder);
}

void CDlgSelect::GetUpdate()
{
    // The field is read here, so a typed folder counts as much as a browsed one.
    m_strFolder = m_folder->text();
    for (int row = 0; row < m_list->count(); ++row)
        (*m_pCatalogue)[static_cast<size_t>(m_list->IndexAt(row))].SetUpdate(m_list->IsTicked(row));
    accept();
}

void CDlgSelect::done(int result)
{
    // Accepting, rejecting and the close box all end in done, so this one place catches them.
    // Stored before the base call, the value is ready for handlers of the finished signal.
    m_bStartup = m_startup->isChecked();
    QDialog::done(result);
}
