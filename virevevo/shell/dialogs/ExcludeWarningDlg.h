#pragma once

#include "virevevo/document/ExcludeWarningDialog.h"

#include <QDialog>

class CVirevevoDoc;
class IDialogRunner;
class QCheckBox;
class QLabel;

// "Warning Message": buttons of the order are blank or spacers (or all are excluded);
// how to exclude a button; and the switch that keeps the warning from showing again.
class CExcludeWarningDlg : public QDialog
{
    Q_OBJECT

public:
    // `showAgain`: the switch as stored.
    explicit CExcludeWarningDlg(bool showAgain, QWidget *parent = nullptr);

    void SetWarning(const QString &warning);
    // Whether the dialog tells how to exclude a button (shown at first).
    void ShowHowToExclude(bool shown);
    // OK stores the switch; closing otherwise stores nothing.
    void accept() override;

private:
    QLabel *m_labelWarning = nullptr;
    QLabel *m_labelHowTo = nullptr;
    QCheckBox *m_checkShowAgain = nullptr;
};

// The document's exclude warning: the dialog, opening with the stored switch.
class CExcludeWarningPrompt : public IExcludeWarningDialog
{
public:
    CExcludeWarningPrompt(const CVirevevoDoc &doc, IDialogRunner &runner, QWidget *parent = nullptr)
        : m_doc(doc), m_runner(runner), m_parent(parent)
    {
    }
    void exec(const QString &warning) override;

private:
    const CVirevevoDoc &m_doc;
    IDialogRunner &m_runner;
    QWidget *m_parent;
};
