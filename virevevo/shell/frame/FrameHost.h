#pragma once

#include "platform/MessageService.h"

#include <QStringList>

class CAppOutputs;
class CAutomationServer;
class CMainFrame;
class CVirevevoDoc;

// What the main window and its commands ask of the application that made it: the file
// commands, the recent files, the message box, the outputs of the one document and, in a
// host's run, the automation server. The application implements it, so the window's
// folder never includes the application's.
class IFrameHost
{
public:
    virtual ~IFrameHost() = default;

    virtual void OnFileNew() = 0;
    virtual void OnFileOpen() = 0;
    // True when the layout opened.
    virtual bool OnOpenRecentFile(int index) = 0;
    virtual bool OpenDocumentFile(const QString &path) = 0;
    virtual const QStringList &RecentFiles() const = 0;
    // Help > Live Update when not `atStartup`.
    virtual void RunLiveUpdate(bool atStartup) = 0;

    virtual bool isEmbedded() const = 0;
    // Start-up has ended: the first File New or the host's first call is behind.
    virtual bool IsInitialized() const = 0;
    virtual int ShowMessageBox(const QString &text, bool insist, MessageIcon icon = MessageIcon::Warning,
                               MessageButtons buttons = MessageButtons::Ok) = 0;

    virtual CVirevevoDoc *GetActiveDocument() const = 0;
    virtual CMainFrame *GetMainFrame() const = 0;
    // The printer, the print controller and the engraver commands of the document.
    virtual CAppOutputs &Outputs() = 0;
    // Null unless a host's run serves the document.
    virtual CAutomationServer *AutomationServer() const = 0;
};
