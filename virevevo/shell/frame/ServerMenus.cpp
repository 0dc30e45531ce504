#include "virevevo/automation/AutomationServer.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/commands/ServerCommandIds.h"
#include "virevevo/shell/frame/FrameHost.h"
#include "virevevo/shell/frame/InPlaceCommands.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"


// The window of a document served to a host: the server's menu bar and keys, and the
// in-place commands of the view's context menu.
void CMainFrame::CreateServerMenus()
{
    using namespace CommandId;
    using namespace ServerCommandId;
    const auto always = std::function<void(QAction &)>();
    const auto hasPanel = [this](QAction &action) { action.setEnabled(m_doc.m_pPanel != nullptr); };
    // The class library greys a command that nothing handles.
    const auto unhandled = [](QAction &action) { action.setEnabled(false); };

    // Only the server's keys are in force.
    for (QAction *action : actions())
        action->setShortcuts({});
    const QList<SCommand> commands{
        // The host has no copy of the layout to refresh, only its picture: it is told the
        // picture changed and keeps the layout through its own SaveProject.
        {.id = FileUpdate, .text = QStringLiteral("&Update\tCtrl+S"),
         .statusTip = QStringLiteral("Update the container to show any changes"),
         .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_S)}, .update = always,
         .handler =
             [this] {
                 if (CAutomationServer *automation = m_app.AutomationServer())
                     automation->Methods().UpdateItem();
             }},
        // The user is done with the window: the host gets the picture of the panel as
        // it is now, as when it ends the editing itself.
        {.id = CancelEditSrvr, .shortcuts = {QKeySequence(Qt::Key_Escape)}, .update = always,
         .handler =
             [this] {
                 if (CAutomationServer *automation = m_app.AutomationServer())
                     automation->Methods().OnDeactivate();
             }},
        // A copy elsewhere; the document stays the host's, under its name and unsaved state.
        {.id = FileSaveCopyAs, .text = QStringLiteral("Save Copy &As..."),
         .statusTip = QStringLiteral("Save a copy of the active document with a new name"), .update = hasPanel,
         .handler = [this] { QString path; if (m_doc.ShowSaveAsDialog(&path)) m_doc.SaveLayoutCopy(path); }},
        {.id = EditUndo, .text = QStringLiteral("&Undo\tCtrl+Z"), .statusTip = QStringLiteral("Undo the last action"),
         .update = unhandled},
        {.id = EditCut, .text = QStringLiteral("Cu&t\tCtrl+X"),
         .statusTip = QStringLiteral("Cut the selection and put it on the Clipboard"), .update = unhandled},
        {.id = EditCopy, .text = QStringLiteral("&Copy\tCtrl+C"),
         .statusTip = QStringLiteral("Copy the selection and put it on the Clipboard"), .update = unhandled},
        {.id = EditPaste, .text = QStringLiteral("&Paste\tCtrl+V"),
         .statusTip = QStringLiteral("Insert Clipboard contents"), .update = unhandled},
    };
    for (const SCommand &command : commands)
        addAction(m_commands.Add(command));
    QAction *print = m_commands.Action(FilePrint);
    print->setText(QStringLiteral("&Print\tCtrl+P"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    AddMenu(QStringLiteral("&File"),
            {FileUpdate, FileSaveCopyAs, 0, FilePrint, FilePrintPreview, FilePrintSetup, 0, AppExit});
    AddMenu(QStringLiteral("&Edit"), {EditUndo, 0, EditCut, EditCopy, EditPaste});
    AddMenu(QStringLiteral("&View"), {ViewToolbar, ViewStatusBar});
    AddMenu(QStringLiteral("&Help"), {AppAbout});

    m_pView->Input().SetInPlaceCommands(new CInPlaceCommands(
        *this, m_commands,
        [this] {
            if (CAutomationServer *automation = m_app.AutomationServer())
                automation->Methods().PrintPanel();
        },
        this));
}
