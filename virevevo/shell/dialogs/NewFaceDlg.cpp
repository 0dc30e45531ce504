/*
 * Builds the new-panel dialog, fills it for its mode and decides what OK does. DoModal runs
 * OnInitDialog, which copies the document's records into members, before the modal loop starts, so
 * m_nMode must be set by then. The choices change those copies, whereas opening an existing layout
 * acts on the document at once, while the dialog is still up. In create mode OK is held back as
 * long as m_bNeedFinish says that no finish has been matched.
 */
#include "virevevo/shell/dialogs/NewFaceDlg.h"

#include "platform/FileChooser.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTests.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Left margin that sets the controls of each choice in beneath their radio button.
constexpr int kIndent = 24;

} // namespace

CNewFaceDlg::CNewFaceDlg(CVirevevoDoc &doc, bool firstFileNew, IFileChooser &files, QWidget *parent)
    : QDialog(parent)
    , m_doc(doc)
    , m_bFirstFileNew(firstFileNew)
    , m_files(files)
{
    setWindowTitle(QStringLiteral("Talvorin Dovizero"));
    CreateControls();
}

CNewFaceDlg::~CNewFaceDlg() = default;

void CNewFaceDlg::CreateControls()
{
    // The controls are made without a parent; the dialog becomes their owner when the layouts
    // holding them are joined to its main layout.
    m_pCreateNew = new QRadioButton(QStringLiteral("Create a new Dovizero file"));
    m_pModelPrompt = new QLabel(QStringLiteral("from the drop down menu:"));
    m_pModelPrompt->setObjectName(QStringLiteral("modelPrompt"));
    m_pModelCombo = new QComboBox;
    m_pModelCombo->setMinimumContentsLength(28);
    m_pDescription = new QLabel;
    m_pDescription->setWordWrap(true);
    m_pDescription->setMinimumHeight(m_pDescription->fontMetrics().height() * 2);
    m_pDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pOptions = new QGroupBox(QStringLiteral("Options"));
    m_pFinishLabel = new QLabel(QStringLiteral("Faceplate/Trim:"));
    m_pFinishCombo = new QComboBox;
    m_pFinishCombo->setMinimumContentsLength(28);
    m_pTextLabel = new QLabel(QStringLiteral("Text:"));
    m_pTextCapGroup = new QLabel;
    m_pButtonCapLabel = new QLabel(QStringLiteral("Button Cap:"));
    m_pButtonCapGroup = new QLabel;
    auto *options = new QFormLayout(m_pOptions);
    options->addRow(m_pFinishLabel, m_pFinishCombo);
    options->addRow(m_pTextLabel, m_pTextCapGroup);
    options->addRow(m_pButtonCapLabel, m_pButtonCapGroup);
    m_pShowDiscontinued = new QCheckBox(QStringLiteral("Show discontinued items and colors."));

    m_pOpenExisting = new QRadioButton(QStringLiteral("Open an existing Dovizero file"));
    m_pFilePath = new QLineEdit;
    m_pBrowse = new QPushButton(QStringLiteral("Browse..."));
    // Enter in the path field opens the layout typed there: it must never press Browse,
    // which a push button would become the default of by having had the focus.
    m_pBrowse->setAutoDefault(false);

    auto *buttons = new QDialogButtonBox;
    m_pOk = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_pCancel = buttons->addButton(QStringLiteral("Exit"), QDialogButtonBox::RejectRole);

    auto *createPart = new QVBoxLayout;
    createPart->setContentsMargins(kIndent, 0, 0, 0);
    createPart->addWidget(m_pModelPrompt);
    createPart->addWidget(m_pModelCombo);
    createPart->addWidget(m_pDescription);
    createPart->addWidget(m_pOptions);
    createPart->addWidget(m_pShowDiscontinued);

    auto *openPart = new QHBoxLayout;
    openPart->setContentsMargins(kIndent, 0, 0, 0);
    openPart->addWidget(m_pFilePath, 1);
    openPart->addWidget(m_pBrowse);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pCreateNew);
    layout->addLayout(createPart);
    layout->addSpacing(8);
    layout->addWidget(m_pOpenExisting);
    layout->addLayout(openPart);
    layout->addStretch(1);
    layout->addWidget(buttons);
    // Ties the dialog to its layout's size hint, so it shrinks when faceplate/trim mode hides the
    // open-file controls.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Only a button already in the dialog becomes the default it returns to.
    m_pOk->setDefault(true);

    // The activated and clicked signals come from the user, not from setCurrentIndex or
    // setChecked. Code that changes a selection must therefore call the handler itself, and
    // refilling a list does not set off a chain of handlers.
    connect(m_pModelCombo, &QComboBox::activated, this, [this] { OnSelchangeModel(); });
    connect(m_pFinishCombo, &QComboBox::activated, this, [this] { OnSelchangeFinish(); });
    connect(m_pCreateNew, &QRadioButton::clicked, this, [this] { OnRadioCreateNew(); });
    connect(m_pOpenExisting, &QRadioButton::clicked, this, [this] { OnRadioOpenExisting(); });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pShowDiscontinued, &QCheckBox::clicked, this, [this] { OnShowDiscontinued(); });
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CNewFaceDlg::DoModal()
{
    // A failed setup returns as cancelled without ever showing the dialog.
    if (!OnInitDialog() || m_bCloseAtOnce)
        return IDCANCEL;
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

bool CNewFaceDlg::OnInitDialog()
{
    // Starts as true and is cleared when SelectFinishEntry finds an entry, so a setup that finds
    // no finish leaves OK disabled in create mode.
    m_bNeedFinish = true;
    m_pOk->setEnabled(true);
    m_PanelInfo = m_doc.m_PanelInfo;
    m_LayoutInfo = m_doc.m_LayoutInfo;
    m_LayoutSettings = m_doc.m_LayoutControl;

    // New-layout mode needs at least one model to offer. It fills the models, applies the selected
    // one, which fills the finishes, and then moves the finish list to the finish now held in
    // m_PanelInfo.
    if (m_nMode == NewLayoutMode) {
        setWindowTitle(QStringLiteral("Choose Panel Type"));
        m_doc.BuildNewPanelModelList(&m_ModelList, 0);
        if (m_ModelList.isEmpty()) {
            ShowWarning(QStringLiteral("ZizadiviRed.mdb installation error!"));
            m_bCloseAtOnce = true;
            return false;
        }
        FillModelCombo();
        OnSelchangeModel();
        SelectCurrentFinish();
        if (!m_bFirstFileNew)
            m_pCancel->setText(QStringLiteral("Cancel"));
    } else if (m_nMode == FacePlateTrimMode) {
        setWindowTitle(QStringLiteral("Choose a Faceplate / Trim"));
        // The flag 1 is what the checked "Show discontinued" box passes too, so the list can hold
        // the current panel's model even when it is discontinued.
        m_doc.BuildNewPanelModelList(&m_ModelList, 1);
        FillModelCombo();
        SelectModelByName(ModelTests::ModelListName(m_PanelInfo.PanelName));
        OnSelchangeModel();
        // The model is fixed in this mode; only the finish may change.
        m_pModelCombo->setEnabled(false);
        m_pCancel->setText(QStringLiteral("Cancel"));
        for (QWidget *widget : {static_cast<QWidget *>(m_pOpenExisting), static_cast<QWidget *>(m_pFilePath),
                                static_cast<QWidget *>(m_pBrowse), static_cast<QWidget *>(m_pCreateNew)})
            widget->hide();
    }
    // Has to come after the model and finish are selected, because it reads the m_bNeedFinish they
    // leave behind.
    if (m_nMode == NewLayoutMode)
        OnRadioCreateNew();
    return true;
}

QList<QWidget *> CNewFaceDlg::CreateModeControls() const
{
    return {m_pFinishCombo, m_pDescription, m_pModelPrompt, m_pModelCombo, m_pOptions,
            m_pFinishLabel, m_pTextLabel, m_pButtonCapLabel, m_pTextCapGroup, m_pButtonCapGroup};
}

void CNewFaceDlg::ShowFileChoice(bool openExisting)
{
    // Both radios are set so that they agree with the choice when this is called from code as well
    // as after a click.
    m_pCreateNew->setChecked(!openExisting);
    m_pOpenExisting->setChecked(openExisting);
    m_pFilePath->setEnabled(openExisting);
    m_pBrowse->setEnabled(openExisting);
    for (QWidget *widget : CreateModeControls())
        widget->setEnabled(!openExisting);
    m_bOpenExisting = openExisting;
}

void CNewFaceDlg::OnRadioCreateNew()
{
    ShowFileChoice(false);
    // OK is only ever disabled here. With a finish already matched it stays as it was.
    if (m_bNeedFinish)
        m_pOk->setEnabled(false);
}

void CNewFaceDlg::OnRadioOpenExisting()
{
    ShowFileChoice(true);
    // Opening a file needs no finish. m_bNeedFinish is left alone, so going back to create mode
    // can disable OK again.
    m_pOk->setEnabled(true);
}

void CNewFaceDlg::OnBrowse()
{
    QString folder;
    m_doc.GetLastUsedPath(&folder);
    const QString path = m_files.openFile(QStringLiteral("Open"), folder, QStringLiteral("Dovizero Files (*.egr)"));
    // An empty path means the user cancelled the file dialog, and the earlier path stays.
    if (path.isEmpty())
        return;
    // Kept in the member as well as the field, because UpdateData(false) rewrites the field from
    // the member.
    m_strFilePath = path;
    m_pFilePath->setText(path);
}

void CNewFaceDlg::OnShowDiscontinued()
{
    m_ModelList.clear();
    m_doc.BuildNewPanelModelList(&m_ModelList, IncludeDiscontinued() ? 1 : 0);
    // With nothing to offer, the combo box keeps the entries it had.
    if (m_ModelList.isEmpty())
        return;
    FillModelCombo();
    OnSelchangeModel();
    SelectCurrentFinish();
}

void CNewFaceDlg::OnOK()
{
    // Fetches a path typed by hand, which no signal has stored.
    UpdateData(true);
    // A refused change of area count keeps the dialog open so that another finish can be picked.
    // Once accepted, this mode goes straight to accept: its setup checks neither radio, and the
    // finish was stored when it was picked.
    if (m_nMode == FacePlateTrimMode && !CheckAreaCountChange()) {
        UpdateData(false);
        return;
    }
    if (m_pOpenExisting->isChecked()) {
        if (m_strFilePath.isEmpty()) {
            WarningMessageBox(m_doc.Messages(), QStringLiteral("Please enter a filename."), true);
            return;
        }
        // The open's own messages have told the user why it failed: let them try again.
        if (!OpenExistingFile(m_strFilePath))
            return;
    } else if (m_pCreateNew->isChecked()) {
        if (m_pModelCombo->currentText().isEmpty()) {
            WarningMessageBox(m_doc.Messages(), QStringLiteral("Please select a panel"), true);
            return;
        }
        // Applies the finish on display once more, so that m_PanelInfo matches the list when the
        // caller takes it.
        m_nFinishIndex = m_pFinishCombo->currentIndex();
        SelectFinishByName(m_pFinishCombo->itemText(m_nFinishIndex));
    }
    accept();
}

bool CNewFaceDlg::OpenExistingFile(const QString &path)
{
    m_doc.m_bOpenRequested = true;
    const bool opened = m_doc.OnOpenDocument(path);
    // Success takes both a true result and a clear failure flag, since the document reports
    // failure in either way.
    return opened && !m_doc.m_bOpenFailed;
}

void CNewFaceDlg::UpdateData(bool saveAndValidate)
{
    // Only the path is read back; the other three texts are labels the user cannot edit.
    if (saveAndValidate) {
        m_strFilePath = m_pFilePath->text();
        return;
    }
    m_pFilePath->setText(m_strFilePath);
    m_pDescription->setText(m_strDescription);
    m_pTextCapGroup->setText(m_strTextCapGroup);
    m_pButtonCapGroup->setText(m_strButtonCapGroup);
}

bool CNewFaceDlg::IncludeDiscontinued() const
{
    return m_pShowDiscontinued->isChecked();
}

void CNewFaceDlg::ShowSelectionError(const QString &text)
{
    if (!m_doc.IsEmbedded())
        ShowWarning(text);
}

void CNewFaceDlg::ShowWarning(const QString &text)
{
    ShowMessageBox(m_doc.Messages(), text, true, MessageIcon::Warning);
}
