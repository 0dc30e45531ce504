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

} // namespace

void CVirevevoApp::OnFileOpen()
{
    CVirevevoDoc *doc = GetActiveDocument();
    if (!doc || !m_pMainFrame)
        return;
    if (doc->IsModified()) {
        if (ShowMessageBox(kReplaceLayout, true, MessageIcon::Warning, MessageButtons::YesNo) != IDYES) {
            doc->m_bOpenFailed = true;
            return;
        }
        doc->m_bOpenFailed = false;
    }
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
    if (doc->IsModified()) {
        const int answer = ShowMessageBox(kReplaceLayout, true, MessageIcon::Warning, MessageButtons::YesNoCancel);
        doc->m_bOpenFailed = false;
        if (answer != IDYES) {
            doc->m_bOpenFailed = true;
            return false;
        }
    }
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
