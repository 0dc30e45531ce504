#pragma once

#include "platform/MessageService.h"
#include "virevevo/document/DocumentHost.h"
#include "virevevo/shell/app/AppCommandLine.h"
#include "virevevo/shell/app/DocumentShell.h"
#include "virevevo/shell/app/HostDialogOwner.h"
#include "virevevo/shell/app/RecentFileList.h"
#include "virevevo/shell/dialogs/DialogRunner.h"
#include "virevevo/shell/frame/AppOutputs.h"
#include "virevevo/shell/frame/FrameHost.h"

#include <QObject>

#include <memory>

class CAppAutomationShell;
class CAutomationEvents;
class CAutomationServer;
class CExcludeWarningPrompt;
class QDBusConnection;
class CMainFrame;
class CNewPanelDialogRunner;
class COrderInfoPrompt;
class CVirevevoDoc;
class IFileChooser;
class ILiveUpdateUi;
class INewPanelDialog;
class QWidget;

// The application: how a run starts (on its own, or for an embedding or automating
// host), the one document with its frame and view, the first File New with its
// new-panel dialog, File Open and the recent files, and the message box most messages
// go through. It works with the QApplication that main() made.
class CVirevevoApp : public QObject, public IDocumentHost, public IMessageService, public IFrameHost
{
    Q_OBJECT

public:
    explicit CVirevevoApp(QObject *parent = nullptr);
    ~CVirevevoApp() override;

    // ---- What tests replace: the windows a run would block on ----
    void SetMessageService(IMessageService *messages) { m_pMessages = messages; }
    void SetFileChooser(IFileChooser *files) { m_pFiles = files; }
    void SetNewPanelDialog(INewPanelDialog *dialog) { m_pNewPanelDialogOverride = dialog; }
    void SetLiveUpdateUi(ILiveUpdateUi *ui) { m_pLiveUpdateUi = ui; }
    // Runs the document's order and blank-button prompts; before InitInstance.
    void SetDialogRunner(IDialogRunner *runner) { m_pDialogRunner = runner; }
    // Before the first output command.
    void SetOutputWindows(const SOutputWindows &windows) { m_outputWindows = windows; }

    // Start-up; false when the run ends here (the message loop is not entered).
    bool InitInstance(const QStringList &arguments);
    // A run started by an embedding or automating host.
    bool IsHostRun() const { return m_commandLine.embedding || m_commandLine.automation; }
    // After InitInstance of a host's run: the document, its hidden window and the
    // automation server on `bus` under the name the command line gave (or the default);
    // the run ends when the last host leaves the bus. False, with the reason on standard
    // error, when the name is taken.
    bool StartAutomation(const QDBusConnection &bus);
    CAutomationServer *AutomationServer() const override { return m_pAutomationServer.get(); }
    // The code the run ends with.
    int ExitInstance(int code) const { return code; }

    // The message box: the caption "Dovizero" on its own; when embedded nothing is shown
    // (answer 0) unless `insist`, and then the box has no caption.
    int ShowMessageBox(const QString &text, bool insist, MessageIcon icon = MessageIcon::Warning,
                       MessageButtons buttons = MessageButtons::Ok) override;

    // ---- Commands ----
    // The first one of the run shows the frame, then makes the start-up live-update
    // check, then asks for the new panel.
    void OnFileNew() override;
    // The start-up check, or Help > Live Update when not `atStartup`.
    void RunLiveUpdate(bool atStartup) override;
    void OnFileOpen() override;
    // A layout named from outside the program (dropped on the window): the save-changes
    // question, then the layout; true when it opened.
    bool OpenDocumentFile(const QString &path) override;
    // Opens the recent file of `index` (0 = the newest); true when it opened.
    bool OnOpenRecentFile(int index) override;
    const QStringList &RecentFiles() const override { return m_recentFiles.Files(); }

    CVirevevoDoc *GetActiveDocument() const override { return m_pDoc.get(); }
    CMainFrame *GetMainFrame() const override { return m_pMainFrame.get(); }
    IFileChooser &FileChooser();
    CAppOutputs &Outputs() override;
    bool IsInitialized() const override { return m_bInitialized; }

    // ---- IDocumentHost ----
    bool isEmbedded() const override { return m_bEmbedded; }
    // No automation sinks are connected yet: no host consents.
    bool fireEvent(PanelEvent event, const SVirevevoEventInfo &info) override;

    // ---- IMessageService: the installed one, or a real box over the active window ----
    int show(const QString &text, const QString &caption, MessageIcon icon, MessageButtons buttons) override;
    void notify(const QString &text, const QString &caption, MessageIcon icon) override;

    // The host's window, which an automating host names: it owns the run's dialogs.
    void SetHostParent(qint32 handle);
    const CHostDialogOwner &HostDialogOwner() const { return m_hostDialogs; }
    bool m_bFirstFileNew = true;
    bool m_bEmbedded = false;
    bool m_bStartupFileOpened = false;
    bool m_bInitialized = false;
    QString m_strStartupFile;

private:
    // The class library's first File New or Open: the document, its frame and view, the
    // view's first update (which opens the command-line file) and the window shown.
    void CreateDocumentFrame();
    // After the shell command: the user left the first new-panel dialog without a panel
    // and no file was named.
    bool QuitTest() const;
    // A template layout of the device database: new layouts are made from it, so it is
    // no layout of the user's to reopen (and save over) from the recent files.
    bool IsSharedTemplate(const QString &path) const;
    // After an open: the canvas follows the layout.
    void RefreshViewAfterOpen();
    // The window a real message box is shown over.
    QWidget *MessageOwner() const;

    SAppCommandLine m_commandLine;
    CRecentFileList m_recentFiles;
    IMessageService *m_pMessages = nullptr;
    IFileChooser *m_pFiles = nullptr;
    std::unique_ptr<IFileChooser> m_pOwnFiles;
    INewPanelDialog *m_pNewPanelDialogOverride = nullptr;
    // Null: the live update's real windows.
    ILiveUpdateUi *m_pLiveUpdateUi = nullptr;
    CDocumentShell m_documentShell;
    std::unique_ptr<CNewPanelDialogRunner> m_pNewPanelDialog;
    ModalDialogRunner m_dialogRunner;
    IDialogRunner *m_pDialogRunner = &m_dialogRunner;
    std::unique_ptr<COrderInfoPrompt> m_pOrderInfoPrompt;
    std::unique_ptr<CExcludeWarningPrompt> m_pExcludeWarningPrompt;
    // The document's host in a host's run; it outlives the document.
    std::unique_ptr<CAutomationEvents> m_pAutomationEvents;
    std::unique_ptr<CAppAutomationShell> m_pAutomationShell;
    // Declared before the frame: the frame and its view go first.
    std::unique_ptr<CVirevevoDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    SOutputWindows m_outputWindows;
    std::unique_ptr<CAppOutputs> m_pOutputs;
    std::unique_ptr<CAutomationServer> m_pAutomationServer;
    CHostDialogOwner m_hostDialogs;
};
