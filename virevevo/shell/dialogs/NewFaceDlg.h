#pragma once

#include "virevevo/records/LayoutControlSettings.h"
#include "virevevo/records/PanelInfo.h"
#include "virevevo/records/PanelLayoutInfo.h"

#include <QDialog>
#include <QStringList>

class CVirevevoDoc;
class IFileChooser;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The new-panel dialog. In its new-layout mode the user chooses a panel model and a
// faceplate/trim finish from the device database, or names an existing layout to open;
// in its faceplate/trim mode only the finish of the current panel changes. It works on
// a copy of the document's panel information, which the caller takes after OK.
class CNewFaceDlg : public QDialog
{
    Q_OBJECT

public:
    enum Mode { FacePlateTrimMode = 1, NewLayoutMode = 2 };

    // `firstFileNew`: the program's first File New, whose cancel button reads "Exit".
    CNewFaceDlg(CVirevevoDoc &doc, bool firstFileNew, IFileChooser &files, QWidget *parent = nullptr);
    ~CNewFaceDlg() override;

    // Initialises and runs the dialog: 1 (OK) or 2 (cancelled).
    int DoModal();
    // False when the dialog closes at once, as if cancelled.
    bool OnInitDialog();

    void OnSelchangeModel();
    void OnSelchangeFinish();
    void OnRadioCreateNew();
    void OnRadioOpenExisting();
    void OnBrowse();
    void OnShowDiscontinued();
    void OnOK();

    void FillModelCombo();
    void FillFinishCombo();
    void FillFinishNameList(bool includeDiscontinued);
    void SelectModel(const QString &modelName);
    void SelectFinishEntry(const QString &finishName, const QString &modelId);
    void SelectFinishByName(const QString &displayText);
    void SelectCurrentFinish();
    void SelectModelByName(const QString &name);
    void UpdateColorTexts();
    bool CheckAreaCountChange();
    bool OpenExistingFile(const QString &path);

    // ---- The controls, for whoever drives the dialog ----
    QComboBox *ModelCombo() const { return m_pModelCombo; }
    QComboBox *FinishCombo() const { return m_pFinishCombo; }
    QRadioButton *CreateNewRadio() const { return m_pCreateNew; }
    QRadioButton *OpenExistingRadio() const { return m_pOpenExisting; }
    QLineEdit *FilePathEdit() const { return m_pFilePath; }
    QPushButton *BrowseButton() const { return m_pBrowse; }
    QPushButton *OkButton() const { return m_pOk; }
    QPushButton *CancelButton() const { return m_pCancel; }
    QCheckBox *ShowDiscontinuedBox() const { return m_pShowDiscontinued; }

    SPanelInfo m_PanelInfo;
    SPanelLayoutInfo m_LayoutInfo;
    SLayoutControlSettings m_LayoutSettings;
    bool m_bOpenExisting = false;
    int m_nMode = NewLayoutMode;
    int m_nFinishIndex = 0;
    QStringList m_ModelList;
    QStringList m_FinishList;
    // The panel information under the model name the dialog chose, for the model tests.
    SPanelInfo ChosenModel() const;
    QString m_strModelName;
    bool m_bNeedFinish = false;
    QString m_strButtonCapGroup;
    QString m_strTextCapGroup;
    QString m_strFilePath;
    QString m_strDescription;

private:
    void CreateControls();
    // Moves the members into the controls (false) or the controls into the members.
    void UpdateData(bool saveAndValidate);
    // The selection errors; an embedded run shows none of them.
    void ShowSelectionError(const QString &text);
    void ShowWarning(const QString &text);
    bool IncludeDiscontinued() const;
    // The create-mode controls, enabled in create mode and disabled in open mode.
    QList<QWidget *> CreateModeControls() const;
    // Checks the radio of the choice and enables the controls of that mode only.
    void ShowFileChoice(bool openExisting);

    CVirevevoDoc &m_doc;
    bool m_bFirstFileNew;
    IFileChooser &m_files;
    bool m_bCloseAtOnce = false;

    QRadioButton *m_pCreateNew = nullptr;
    QRadioButton *m_pOpenExisting = nullptr;
    QLabel *m_pModelPrompt = nullptr;
    QComboBox *m_pModelCombo = nullptr;
    QLabel *m_pDescription = nullptr;
    QGroupBox *m_pOptions = nullptr;
    QLabel *m_pFinishLabel = nullptr;
    QComboBox *m_pFinishCombo = nullptr;
    QLabel *m_pTextLabel = nullptr;
    QLabel *m_pTextCapGroup = nullptr;
    QLabel *m_pButtonCapLabel = nullptr;
    QLabel *m_pButtonCapGroup = nullptr;
    QCheckBox *m_pShowDiscontinued = nullptr;
    QLineEdit *m_pFilePath = nullptr;
    QPushButton *m_pBrowse = nullptr;
    QPushButton *m_pOk = nullptr;
    QPushButton *m_pCancel = nullptr;
};
