#pragma once

#include <QDialog>

class IDialogRunner;
class QCheckBox;
class QLabel;

// The stored switch of the exclude warning ("ShowExcludeWarning" of the View settings);
// on while nothing is stored.
bool GetShowExcludeWarning();
void SetShowExcludeWarning(bool show);

// "Warning Message": buttons of the order are blank or spacers (or all are excluded);
// how to exclude a button; and the switch that keeps the warning from showing again.
class CExcludeWarningDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CExcludeWarningDlg(QWidget *parent = nullptr);

    void SetWarning(const QString &warning);
    // OK stores the switch; closing otherwise stores nothing.
    void accept() override;

private:
    QLabel *m_labelWarning = nullptr;
    QCheckBox *m_checkShowAgain = nullptr;
};

// Shows the warning while the switch is on.
void RunExcludeWarning(const QString &warning, QWidget *parent, IDialogRunner &runner);
