#pragma once

#include "ShellFixture.h"
#include "dialogs/DialogFixture.h"

#include "virevevo/document/NewPanelDialog.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/dialogs/NewFaceDlg.h"
#include "virevevo/shell/frame/MainFrame.h"

#include <QComboBox>
#include <QTest>

#include <functional>

// Stands in for the new-panel dialog: drives the real dialog on the document as a user
// picking `model` and pressing OK would, or choosing "Open an existing Dovizero file"
// with `openPath` when it is set, or leaves it as Exit does. `onShown` runs first, while
// the dialog would be on screen.
class DrivenNewPanelDialog : public INewPanelDialog
{
public:
    bool exec(const QString &, int mode, SNewPanelChoice *choice) override
    {
        ++shown;
        if (onShown)
            onShown();
        if (model.isEmpty() && openPath.isEmpty())
            return false;
        CNewFaceDlg dialog(*app->GetActiveDocument(), app->m_bFirstFileNew, app->FileChooser());
        dialog.m_nMode = mode;
        if (!dialog.OnInitDialog())
            return false;
        if (openPath.isEmpty()) {
            dialog.ModelCombo()->setCurrentIndex(dialog.ModelCombo()->findText(model));
            dialog.OnSelchangeModel();
        } else {
            dialog.OnRadioOpenExisting();
            dialog.FilePathEdit()->setText(openPath);
        }
        dialog.OnOK();
        if (dialog.result() != QDialog::Accepted)
            return false;
        choice->panelInfo = dialog.m_PanelInfo;
        choice->layout = dialog.m_LayoutInfo;
        choice->layoutControl = dialog.m_LayoutSettings;
        choice->openExisting = dialog.m_bOpenExisting;
        return true;
    }

    CVirevevoApp *app = nullptr;
    QString model;
    QString openPath;
    int shown = 0;
    std::function<void()> onShown;
};


// The application with scripted message boxes, file dialogs and prompts, and the driven
// dialog. A prompt the test does not answer is cancelled, so that no test waits on it.
class AppTest : public ShellTest
{
protected:
    AppTest()
    {
        app.SetMessageService(&messages);
        app.SetFileChooser(&files);
        app.SetNewPanelDialog(&dialog);
        app.SetDialogRunner(&prompts);
        dialog.app = &app;
    }

    bool start(const QStringList &arguments = {})
    {
        return app.InitInstance(QStringList{QStringLiteral("dovizero")} + arguments);
    }

    // Starts on a new layout of `model` in the main window shown at `size`, the panel at
    // display scale; false when the program did not start or the window is not on screen.
    bool startShown(const QString &model, QSize size = QSize(900, 800))
    {
        dialog.model = model;
        if (!start())
            return false;
        CMainFrame &frame = *app.GetMainFrame();
        frame.resize(size);
        frame.show();
        return QTest::qWaitForWindowExposed(&frame);
    }

    // Saves the layout at `path` as the dealer does: the order completed, the warnings
    // of the save accepted.
    bool saveCompleted(const QString &path)
    {
        prompts.user = [](QDialog &d) {
            if (d.findChild<QLineEdit *>(QStringLiteral("dealerName")))
                enterCompleteOrder(d);
            else
                d.accept();
        };
        return app.GetActiveDocument()->SaveLayout(path);
    }

    ScriptedDialogRunner prompts;
    CVirevevoApp app;
    DrivenNewPanelDialog dialog;
};
