/*
 * Both entry points run the same dialog through runDialog and differ only in the mode and in what
 * they copy out after OK. The dialog lives on the stack of runDialog, so the results have to be
 * copied before it returns.
 */
#include "virevevo/shell/app/NewPanelDialogRunner.h"

#include "platform/MessageService.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/dialogs/NewFaceDlg.h"
#include "virevevo/shell/frame/MainFrame.h"

namespace {

// Runs the dialog in `mode` and hands it to `takeChoice` after OK.
template <class TakeChoice>
bool runDialog(CVirevevoApp &app, const QString &caption, int mode, TakeChoice takeChoice)
{
    CVirevevoDoc *doc = app.GetActiveDocument();
    if (!doc)
        return false;
    CNewFaceDlg dialog(*doc, app.m_bFirstFileNew, app.FileChooser(), app.GetMainFrame());
    dialog.setWindowTitle(caption);
    // The mode is set before DoModal, so that it is in place while the dialog runs.
    dialog.m_nMode = mode;
    // On cancel the callback is not run: the caller's struct keeps its old values and the answer
    // is false.
    if (dialog.DoModal() != IDOK)
        return false;
    takeChoice(dialog);
    return true;
}

} // namespace

bool CNewPanelDialogRunner::exec(const QString &caption, int mode, SNewPanelChoice *choice)
{
    return runDialog(m_app, caption, mode, [choice](const CNewFaceDlg &dialog) {
        choice->panelInfo = dialog.m_PanelInfo;
        choice->layout = dialog.m_LayoutInfo;
        choice->layoutControl = dialog.m_LayoutSettings;
        choice->openExisting = dialog.m_bOpenExisting;
    });
}

bool CNewPanelDialogRunner::RunFacePlateTrim(const QString &caption, SPanelInfo *info)
{
    return runDialog(m_app, caption, CNewFaceDlg::FacePlateTrimMode,
                     [info](const CNewFaceDlg &dialog) { *info = dialog.m_PanelInfo; });
}
