#include "virevevo/automation/AutomationServer.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/CommandIds.h"
#include "virevevo/shell/frame/InPlaceCommands.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/frame/ServerCommandIds.h"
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
        {FileUpdate, QStringLiteral("&Update\tCtrl+S"), QStringLiteral("Update the container to show any changes"),
         {QKeySequence(Qt::CTRL | Qt::Key_S)}, false, always,
         [this] {
             if (CAutomationServer *automation = m_app.AutomationServer())
                 automation->Methods().UpdateItem();
         }},
        // A copy elsewhere; the document stays the host's, under its name and unsaved state.
        {FileSaveCopyAs, QStringLiteral("Save Copy &As..."),
         QStringLiteral("Save a copy of the active document with a new name"), {}, false, hasPanel,
         [this] {
             QString path;
             if (m_doc.ShowSaveAsDialog(&path))
                 m_doc.SaveLayoutCopy(path);
         }},
        {EditUndo, QStringLiteral("&Undo\tCtrl+Z"), QStringLiteral("Undo the last action"), {}, false, unhandled, {}},
        {EditCut, QStringLiteral("Cu&t\tCtrl+X"), QStringLiteral("Cut the selection and put it on the Clipboard"), {},
         false, unhandled, {}},
        {EditCopy, QStringLiteral("&Copy\tCtrl+C"), QStringLiteral("Copy the selection and put it on the Clipboard"),
         {}, false, unhandled, {}},
        {EditPaste, QStringLiteral("&Paste\tCtrl+V"), QStringLiteral("Insert Clipboard contents"), {}, false,
         unhandled, {}},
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
