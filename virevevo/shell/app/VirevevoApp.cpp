/*
 * Starts the run, builds the one document with its frame, and serves as message service and
 * default host to the rest. InitInstance reads the command line and either leaves a host's run
 * without a document or goes through OnFileNew or CreateDocumentFrame. CreateDocumentFrame wires
 * the document to its prompts, file shell and view, and does its work once. The message service
 * and file chooser use an installed replacement when there is one, and otherwise real windows over
 * the active window.
 */
#include "virevevo/shell/app/VirevevoApp.h"

#include "platform/QtFileChooser.h"
#include "virevevo/automation/AutomationEvents.h"
#include "virevevo/automation/AutomationServer.h"
#include "virevevo/automation/ExtentRules.h"
#include "platform/QtMessageService.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/app/AppAutomationShell.h"
#include "virevevo/shell/app/LiveUpdateCheck.h"
#include "virevevo/shell/app/NewPanelDialogRunner.h"
#include "virevevo/shell/dialogs/ExcludeWarningDlg.h"
#include "virevevo/shell/dialogs/OrderInfoDlg.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

CVirevevoApp::CVirevevoApp(QObject *parent)
    : QObject(parent)
    , m_documentShell(*this)
    , m_pNewPanelDialog(std::make_unique<CNewPanelDialogRunner>(*this))
{
}

CVirevevoApp::~CVirevevoApp()
{
    // The outputs were built on the document and the frame, so they are released before either.
    m_pAutomationServer.reset();
    m_pOutputs.reset();
    if (m_pDoc) {
        // The prompts were given the frame as their window; the document lets go of them before
        // the frame is destroyed.
        m_pDoc->SetOrderInfoDialog(nullptr);
        m_pDoc->SetExcludeWarningDialog(nullptr);
    }
    // The panel object hooks the view's events, and the frame and its view refer to the
    // document: the panel goes first, then the frame.
    if (m_pDoc)
        m_pDoc->m_pPanel.reset();
    m_pMainFrame.reset();
    m_pDoc.reset();
}

bool CVirevevoApp::InitInstance(const QStringList &arguments)
{
    m_bFirstFileNew = true;
    m_recentFiles.ReadList();
    m_commandLine = SAppCommandLine::Parse(arguments);
    if (m_commandLine.embedding) {
        // The host drives the document; no window is shown and no File New runs.
        m_bEmbedded = true;
        return true;
    }
    // This run also stops here without a document, but m_bEmbedded stays false, so isEmbedded()
    // answers false.
    if (m_commandLine.automation)
        return true;

    m_strStartupFile = m_commandLine.file;
    // A named file skips OnFileNew, so m_bFirstFileNew stays true and the start-up update check
    // waits for the user's first File New.
    if (m_strStartupFile.isEmpty())
        OnFileNew();
    else
        CreateDocumentFrame();
    if (QuitTest())
        return false;
    m_pMainFrame->setAcceptDrops(true);
    m_bInitialized = true;
    return true;
}

bool CVirevevoApp::IsSharedTemplate(const QString &path) const
{
    // Only files directly in the folder match: with /data/templates, /data/templates/a.egr does
    // and /data/templates/sub/a.egr does not. An empty folder setting is ruled out first, since
    // QDir would take it for the current folder.
    const QString templates = m_pDoc->m_strTemplatesFolder;
    return !templates.isEmpty()
           && QFileInfo(path).absolutePath() + QLatin1Char('/') == QDir(templates).absolutePath() + QLatin1Char('/');
}

bool CVirevevoApp::QuitTest() const
{
    const SPanelInfo &info = m_pDoc->m_PanelInfo;
    // All three conditions must hold, so a run with a named file goes on whatever its panel holds.
    // The document must exist by now.
    return info.BezelColorId == 0 && info.BezelFinishGroupId != -1 && m_strStartupFile.isEmpty();
}

void CVirevevoApp::CreateDocumentFrame()
{
    // Makes repeated calls harmless, such as a first File New after a start with a named file.
    if (m_pMainFrame)
        return;
    // The host is handed over at construction, so the automation events must exist before this
    // point to receive the document's events.
    IDocumentHost *host = m_pAutomationEvents ? static_cast<IDocumentHost *>(m_pAutomationEvents.get()) : this;
    m_pDoc = std::make_unique<CVirevevoDoc>(host, this);
    m_pDoc->SetLayoutFileShell(&m_documentShell);
    // A replacement dialog serves new layouts only; the faceplate/trim dialog is still the
    // built-in one.
    m_pDoc->SetNewPanelDialog(m_pNewPanelDialogOverride ? m_pNewPanelDialogOverride : m_pNewPanelDialog.get());
    m_pDoc->SetFacePlateTrimDialog(m_pNewPanelDialog.get());
    connect(m_pDoc.get(), &CVirevevoDoc::pathNameChanged, this, [this](const QString &path, bool addToRecentFiles) {
        if (addToRecentFiles && !IsSharedTemplate(path))
            m_recentFiles.Add(path);
    });
    m_pDoc->OnNewDocument();
    m_pMainFrame = std::make_unique<CMainFrame>(*this, *m_pDoc);
    // A panel that places a mode push-button sizes the extent to its width: through the
    // automation when it serves the document, else by the same rule on the view.
    m_pMainFrame->GetActiveView().SetWidthRule([this](int width, bool keepProportions) {
        // Checked on each call, not when the rule is installed, because the server may be created
        // after the frame.
        if (m_pAutomationServer) {
            m_pAutomationServer->Methods().SetWidth(width, keepProportions);
            return;
        }
        if (!m_pAutomationShell)
            m_pAutomationShell = std::make_unique<CAppAutomationShell>(*this);
        const SIZE device = ExtentRules::ForWidth(*m_pDoc, *m_pAutomationShell, width, keepProportions);
        // The rule works in device pixels, while the document keeps its extent in HIMETRIC,
        // hundredths of a millimetre.
        m_pDoc->m_sizeExtent = ExtentRules::DeviceToHimetric(device, *m_pAutomationShell);
    });
    // Made after the frame, which they take as their window.
    m_pOrderInfoPrompt = std::make_unique<COrderInfoPrompt>(*m_pDoc, *m_pDialogRunner, m_pMainFrame.get());
    m_pDoc->SetOrderInfoDialog(m_pOrderInfoPrompt.get());
    m_pExcludeWarningPrompt = std::make_unique<CExcludeWarningPrompt>(*m_pDoc, *m_pDialogRunner, m_pMainFrame.get());
    m_pDoc->SetExcludeWarningDialog(m_pExcludeWarningPrompt.get());
    m_pMainFrame->InitialUpdateFrame();
    // A host's run shows no window of its own.
    if (!IsHostRun())
        m_pMainFrame->ActivateFrame();
    if (!m_strStartupFile.isEmpty() && !m_bStartupFileOpened) {
        // Opened here, once, now that the window is there to show it and its messages.
        m_bStartupFileOpened = true;
        m_pDoc->OnOpenDocument(m_strStartupFile);
        RefreshViewAfterOpen();
    }
}

void CVirevevoApp::RefreshViewAfterOpen()
{
    if (m_pMainFrame)
        m_pMainFrame->GetActiveView().RefreshButtonArea();
}

void CVirevevoApp::OnFileNew()
{
    if (m_bFirstFileNew) {
        CreateDocumentFrame();
        // A host's run shows no windows of its own, and its user did not start us.
        if (!IsHostRun())
            RunLiveUpdate(true);
    }
    // Runs while m_bFirstFileNew is still true, because the new-panel dialog is given that flag;
    // it is cleared only afterwards.
    m_pDoc->StartNewLayout();
    m_bFirstFileNew = false;
}

void CVirevevoApp::RunLiveUpdate(bool atStartup)
{
    ::RunLiveUpdate(atStartup, m_pLiveUpdateUi);
}

int CVirevevoApp::ShowMessageBox(const QString &text, bool insist, MessageIcon icon, MessageButtons buttons)
{
    return ::ShowMessageBox(MessageSink{this, this}, text, insist, icon, buttons);
}

bool CVirevevoApp::fireEvent(PanelEvent /*event*/, const SVirevevoEventInfo & /*info*/)
{
    // Used when the application itself is the document's host and there is no automation to ask.
    return false;
}

QWidget *CVirevevoApp::MessageOwner() const
{
    // Falls back to the main frame, which is null until CreateDocumentFrame has made it; the box
    // then has no owner.
    QWidget *owner = QApplication::activeWindow();
    return owner ? owner : m_pMainFrame.get();
}

int CVirevevoApp::show(const QString &text, const QString &caption, MessageIcon icon, MessageButtons buttons)
{
    if (m_pMessages)
        return m_pMessages->show(text, caption, icon, buttons);
    return QtMessageService(MessageOwner()).show(text, caption, icon, buttons);
}

void CVirevevoApp::notify(const QString &text, const QString &caption, MessageIcon icon)
{
    if (m_pMessages)
        m_pMessages->notify(text, caption, icon);
    else
        QtMessageService(MessageOwner()).notify(text, caption, icon);
}

IFileChooser &CVirevevoApp::FileChooser()
{
    if (m_pFiles)
        return *m_pFiles;
    QWidget *owner = QApplication::activeWindow();
    if (!m_pOwnFiles)
        m_pOwnFiles = std::make_unique<QtFileChooser>(owner);
    // The chooser is kept between calls but the active window changes, so its parent is set anew
    // each time.
    static_cast<QtFileChooser &>(*m_pOwnFiles).setParent(owner ? owner : m_pMainFrame.get());
    return *m_pOwnFiles;
}

CAppOutputs &CVirevevoApp::Outputs()
{
    // Built at first use from the document, the frame and the output windows set so far, so the
    // document must already exist.
    if (!m_pOutputs)
        m_pOutputs = std::make_unique<CAppOutputs>(*m_pDoc, m_outputWindows, m_pMainFrame.get());
    return *m_pOutputs;
}
