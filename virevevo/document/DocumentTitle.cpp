#include "virevevo/document/VirevevoDoc.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/panel/PanelContext.h"
#include "virevevo/panel/PanelVirevevo.h"

void CVirevevoDoc::UpdateTitle(bool addToRecentFiles)
{
    const QString &path = m_PanelInfo.FilePath;
    if (!m_pPanel || path.isEmpty())
        return;
    SetPathName(path, addToRecentFiles);
    SetTitle(m_PanelInfo.NewPanelName + QStringLiteral(" - ") + path);
}

void CVirevevoDoc::SetPathName(const QString &path, bool addToRecentFiles)
{
    m_strPathName = path;
    emit pathNameChanged(path, addToRecentFiles);
}

void CVirevevoDoc::SetTitle(const QString &title)
{
    m_strTitle = title;
    emit titleChanged(title);
}

bool CVirevevoDoc::OnNewDocument()
{
    // The layout itself is made by NewLayout once the user has chosen a panel; until then
    // the document is an empty, unmodified one.
    SetModifiedFlag(false);
    return true;
}

bool CVirevevoDoc::SaveModified()
{
    if (!IsModified())
        return true;
    const QString name = m_strPathName.isEmpty() || m_strPathName == kUntitledPath ? m_strTitle : m_strPathName;
    const QString question = QStringLiteral("Save changes to %1?").arg(name.isEmpty() ? kUntitledPath : name);
    switch (ShowMessageBox(Messages(), question, true, MessageIcon::Warning, MessageButtons::YesNoCancel)) {
    case IDNO:
        return true;
    case IDYES:
        OnFileSave();
        // A save that failed or was cancelled leaves the document modified: keep it.
        return !IsModified();
    default:
        return false;
    }
}

void CVirevevoDoc::StartNewLayout()
{
    if (!SaveModified()) {
        UpdateTitle(false);
        return;
    }
    UpdateTitle(false);
    NewLayout();
    if (m_pPanelView)
        m_pPanelView->UpdateAllViews();
}

void CVirevevoDoc::OnOptionsFaceplateColor()
{
    if (m_pPanel)
        m_pPanel->ChooseFacePlateTrim();
}
