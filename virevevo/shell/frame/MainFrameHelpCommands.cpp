/*
 * Creates the help, update and About commands and the e-mail request, and hands each one to a
 * dialog, the host or the URL opener. None of them changes the panel.
 */
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/AboutDlg.h"
#include "virevevo/shell/frame/EngravingRequest.h"
#include "virevevo/shell/frame/FrameHost.h"
#include "virevevo/shell/frame/HelpCommand.h"
#include "virevevo/shell/frame/MainFrame.h"

void CMainFrame::CreateHelpCommands()
{
    using namespace CommandId;
    // An empty function: the commands given it have no rule that could grey them.
    const auto always = std::function<void(QAction &)>();
    // The handlers read m_pUrlOpener when they run, so an opener set after the commands were
    // created is still the one used. The About dialog is a temporary that lives until exec
    // returns.
    const QList<SCommand> commands{
        {.id = HelpContents, .text = QStringLiteral("&Help Contents"),
         .statusTip = QStringLiteral("Contents of help file"), .update = always,
         .handler = [this] { ShowHelpContents(m_app, *m_pUrlOpener); }},
        {.id = HelpLiveUpdate, .text = QStringLiteral("&Live Update..."),
         .statusTip = QStringLiteral("Get product updates"), .update = always,
         .handler = [this] { m_app.RunLiveUpdate(false); }},
        {.id = AppAbout, .text = QStringLiteral("&About Dovizero..."),
         .statusTip = QStringLiteral("Display program information, version number and copyright"), .update = always,
         .handler = [this] { CAboutDlg(this).exec(); }},
        // On the toolbar only.
        {.id = EmailDocument, .statusTip = QStringLiteral("e-mail Dovizero document to Talvorin"),
         .update =
             [this](QAction &action) { action.setEnabled(EngravingRequest::CanSend(m_app.IsInitialized(), &m_doc)); },
         .handler = [this] { EngravingRequest::Send(m_app, *m_pUrlOpener); }},
    };
    for (const SCommand &command : commands)
        addAction(m_commands.Add(command));
}
