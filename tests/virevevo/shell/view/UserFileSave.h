#pragma once

#include "../AppFixture.h"
#include "../dialogs/DialogFixture.h"

#include "virevevo/shell/dialogs/ExcludeWarningDlg.h"
#include "virevevo/shell/dialogs/OrderInfoDlg.h"
#include "virevevo/shell/frame/MainFrame.h"

// File Save as the user goes through it on the application's document: the order dialog
// filled in with a complete order, the warning that blank buttons are charged too
// accepted, and the file dialog answered with the path.
class UserFileSave
{
public:
    void operator()(CVirevevoApp &app, ScriptedFileChooser &files, const QString &path)
    {
        CVirevevoDoc &doc = *app.GetActiveDocument();
        COrderInfoPrompt orderPrompt(doc, orderRunner, app.GetMainFrame());
        doc.SetOrderInfoDialog(&orderPrompt);
        CExcludeWarningPrompt warningPrompt(doc, warningRunner, app.GetMainFrame());
        doc.SetExcludeWarningDialog(&warningPrompt);
        answerSaveDialogs(orderRunner, warningRunner);
        files.saveAnswer = path;
        doc.OnFileSave();
        doc.SetOrderInfoDialog(nullptr);
        doc.SetExcludeWarningDialog(nullptr);
    }

    ScriptedDialogRunner orderRunner;
    ScriptedDialogRunner warningRunner;
};
