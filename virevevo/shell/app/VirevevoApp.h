#pragma once

#include "platform/MessageService.h"
#include "virevevo/document/DocumentHost.h"
#include "virevevo/shell/app/AppCommandLine.h"
#include "virevevo/shell/app/DocumentShell.h"
#include "virevevo/shell/app/RecentFileList.h"
#include "virevevo/shell/dialogs/DialogRunner.h"

#include <QObject>

#include <memory>

class CExcludeWarningPrompt;
class CMainFrame;
class CNewPanelDialogRunner;
class COrderInfoPrompt;
class CVirevevoDoc;
class IFileChooser;
class INewPanelDialog;

// The application: how a run starts (on its own, or for an embedding or automating
// host), the one document with its frame and view, the first File New with its
// new-panel dialog, File Open and the recent files, and the message box most messages
// go through. It works with the QApplication that main() made.
class CVirevevoApp : public QObject, public IDocumentHost, public IMessageService
{
    Q_OBJECT

public:
    explicit CVirevevoApp(QObject *parent = nullptr);
    ~CVirevevoApp() override;

    // ---- What tests replace: the windows a run would block on ----
    void SetMessageService(IMessageService *messages) { m_pMessages = messages; }
    void SetFileChooser(IFileChooser *files) { m_pFiles = files; }
    void SetNewPanelDialog(INewPanelDialog *dialog) { m_pNewPanelDialogOverride = dialog; }

    // Start-up; false when the run ends here (the message loop is not entered).
    bool InitInstance(const QStringList &arguments);
    // The code the run ends with.
    int ExitInstance(int code) const { return code; }

    // The message box: the caption "Dovizero" on its own; when embedded nothing is shown
    // (answer 0) unless `insist`, and then the box has no caption.
    int ShowMessageBox(const QString &text, bool insist, MessageIcon icon = MessageIcon::Warning,
                       MessageButtons buttons = MessageButtons::Ok);

    // ---- Commands ----
    void OnFileNew();
    void OnFileOpen();
    // A layout named from outside the program (dropped on the window): the save-changes
    // question, then the layout; true when it opened.
    bool OpenDocumentFile(const QString &path);
    // Opens the recent file of `index` (0 = the newest); true when it opened.
    bool OnOpenRecentFile(int index);
    const QStringList &RecentFiles() const { return m_recentFiles.Files(); }

    CVirevevoDoc *GetActiveDocument() const { return m_pDoc.get(); }
    CMainFrame *GetMainFrame() const { return m_pMainFrame.get(); }
    IFileChooser &FileChooser();

    // ---- IDocumentHost ----
    bool isEmbedded() const override { return m_bEmbedded; }
    // No automation sinks are connected yet: no host consents.
    bool fireEvent(const QString &name, const QVariantList &args) override;

    // ---- IMessageService: the installed one, or a real box over the active window ----
    int show(const QString &text, const QString &caption, MessageIcon icon, MessageButtons buttons) override;

    bool m_bAreaToolTips = true;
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

    SAppCommandLine m_commandLine;
    CRecentFileList m_recentFiles;
    IMessageService *m_pMessages = nullptr;
    IFileChooser *m_pFiles = nullptr;
    std::unique_ptr<IFileChooser> m_pOwnFiles;
    INewPanelDialog *m_pNewPanelDialogOverride = nullptr;
    CDocumentShell m_documentShell;
    std::unique_ptr<CNewPanelDialogRunner> m_pNewPanelDialog;
    ModalDialogRunner m_dialogRunner;
    std::unique_ptr<COrderInfoPrompt> m_pOrderInfoPrompt;
    std::unique_ptr<CExcludeWarningPrompt> m_pExcludeWarningPrompt;
    // Declared before the frame: the frame and its view go first.
    std::unique_ptr<CVirevevoDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
