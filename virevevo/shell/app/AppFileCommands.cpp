#include "virevevo/shell/app/VirevevoApp.h"

#include "platform/FileChooser.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

namespace {

const QString kReplaceLayout = QStringLiteral(
    "You are about to load a saved panel.  All unsaved changes will be lost.  Do you wish to continue?");
const QString kLayoutFilter = QStringLiteral("Dovizero Files (*.egr)");

// Before a saved layout replaces unsaved changes: true when the user lets it. The
// document remembers a refusal as a failed open.
bool confirmReplacingChanges(CVirevevoApp &app, CVirevevoDoc &doc, MessageButtons buttons)
{
    if (!doc.IsModified())
        return true;
    const bool replace = app.ShowMessageBox(kReplaceLayout, true, MessageIcon::Warning, buttons) == IDYES;
    doc.m_bOpenFailed = !replace;
    return replace;
}

} // namespace

void CVirevevoApp::OnFileOpen()
{
    CVirevevoDoc *doc = GetActiveDocument();
    if (!doc || !m_pMainFrame)
        return;
    if (!confirmReplacingChanges(*this, *doc, MessageButtons::YesNo))
        return;
    QString folder;
    doc->GetLastUsedPath(&folder);
    const QString path = FileChooser().openFile(QStringLiteral("Open"), folder, kLayoutFilter);
    if (path.isEmpty())
        return;
    doc->OnOpenDocument(path);
    RefreshViewAfterOpen();
}

bool CVirevevoApp::OnOpenRecentFile(int index)
{
    CVirevevoDoc *doc = GetActiveDocument();
    if (!doc || index < 0 || index >= m_recentFiles.Files().size())
        return false;
    if (!confirmReplacingChanges(*this, *doc, MessageButtons::YesNoCancel))
        return false;
    // The entry the user chose is opened, the first one too; an entry that cannot be
    // opened leaves the list.
    const QString path = m_recentFiles.Files().at(index);
    const bool opened = doc->OnOpenDocument(path);
    if (!opened)
        m_recentFiles.Remove(index);
    doc->UpdateTitle(true);
    RefreshViewAfterOpen();
    return opened;
}

bool CVirevevoApp::OpenDocumentFile(const QString &path)
{
    CVirevevoDoc *doc = GetActiveDocument();
    if (!doc || !doc->SaveModified())
        return false;
    const bool opened = doc->OnOpenDocument(path);
    RefreshViewAfterOpen();
    return opened;
}
