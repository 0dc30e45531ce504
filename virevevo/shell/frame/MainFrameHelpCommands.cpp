#include "virevevo/shell/app/AboutDlg.h"
#include "virevevo/shell/app/HelpCommand.h"
#include "virevevo/shell/app/LiveUpdateCheck.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"

#include <QMenuBar>

void CMainFrame::CreateHelpCommands()
{
    using namespace CommandId;
    const auto always = std::function<void(QAction &)>();
    const QList<SCommand> commands{
        {HelpContents, QStringLiteral("&Help Contents"), QStringLiteral("Contents of help file"), {}, false, always,
         [this] { ShowHelpContents(m_app, m_urlOpener); }},
        {HelpLiveUpdate, QStringLiteral("&Live Update..."), QStringLiteral("Get product updates"), {}, false, always,
         [] { RunLiveUpdate(false); }},
        {AppAbout, QStringLiteral("&About Dovizero..."),
         QStringLiteral("Display program information, version number and copyright"), {}, false, always,
         [this] { CAboutDlg(this).exec(); }},
    };
    for (const SCommand &command : commands)
        addAction(m_commands.Add(command));
}
