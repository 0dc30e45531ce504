#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/app/AboutDlg.h"
#include "virevevo/shell/app/EngravingRequest.h"
#include "virevevo/shell/app/HelpCommand.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"

void CMainFrame::CreateHelpCommands()
{
    using namespace CommandId;
    const auto always = std::function<void(QAction &)>();
    const QList<SCommand> commands{
        {HelpContents, QStringLiteral("&Help Contents"), QStringLiteral("Contents of help file"), {}, false, always,
         [this] { ShowHelpContents(m_app, *m_pUrlOpener); }},
        {HelpLiveUpdate, QStringLiteral("&Live Update..."), QStringLiteral("Get product updates"), {}, false, always,
         [this] { m_app.RunLiveUpdate(false); }},
        {AppAbout, QStringLiteral("&About Dovizero..."),
         QStringLiteral("Display program information, version number and copyright"), {}, false, always,
         [this] { CAboutDlg(this).exec(); }},
        // On the toolbar only.
        {EmailDocument, QString(), QStringLiteral("e-mail Dovizero document to Talvorin"), {}, false,
         [this](QAction &action) { action.setEnabled(EngravingRequest::CanSend(m_app.m_bInitialized, &m_doc)); },
         [this] { EngravingRequest::Send(m_app, *m_pUrlOpener); }},
    };
    for (const SCommand &command : commands)
        addAction(m_commands.Add(command));
}
