#include "virevevo/document/VirevevoDoc.h"

#include "platform/files/TemporaryPrivateFolder.h"
#include "platform/files/FileDataCopy.h"
#include "taskel/BaseDbObj.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/LayoutFileShell.h"
#include "virevevo/document/NewPanelDialog.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelContext.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QFile>

#include <utility>

namespace {

constexpr int kNewLayoutMode = 2;

// The folders of the templates' working copies in the folder for temporary files.
const QByteArray kWorkingCopyMark = "dovizero-template-";

// Messages about a missing part of the installation are shown even when embedded.
void showInstallationMessage(const MessageSink &sink, bool embedded, const QString &text)
{
    if (embedded)
        ShowMessageBox(sink, text, true);
    else
        ShowPlainMessageBox(sink, text, MessageIcon::None, MessageButtons::Ok);
}

} // namespace

void CVirevevoDoc::NewLayout()
{
    const QString panelKind = m_strPanelKind;
    SNewPanelChoice choice;
    if (!m_pNewPanelDialog
        || !m_pNewPanelDialog->exec(QStringLiteral("Choose a Talvorin panel type"), kNewLayoutMode, &choice)) {
        m_strPanelKind = panelKind;
        return;
    }
    // The dialog has opened the dealer's file itself: the model it names may start new
    // layouts from a template, but this layout is the file as it was saved.
    if (choice.openExisting) {
        m_nEditedArea = 0;
        m_nSelectedArea = 0;
        return;
    }
    if (!choice.panelInfo.TemplateName.isEmpty()) {
        const QString path = m_strTemplatesFolder + choice.panelInfo.TemplateName;
        if (ReportMissingTemplate(path)) {
            OpenTemplateAsUntitled(path);
            return;
        }
    }
    // What a model that cannot be made must leave as it was: the current layout stays.
    const SPanelInfo keptPanelInfo = m_PanelInfo;
    const SPanelLayoutInfo keptLayoutInfo = m_LayoutInfo;
    const SLayoutControlSettings keptLayoutControl = m_LayoutControl;
    const SOrderInfo keptOrderInfo = m_OrderInfo;
    const int keptEditedArea = m_nEditedArea;
    const int keptSelectedArea = m_nSelectedArea;

    m_OrderInfo = SOrderInfo{};
    m_nEditedArea = 0;
    m_nSelectedArea = 0;

    m_PanelInfo = choice.panelInfo;
    m_LayoutInfo = choice.layout;
    m_LayoutControl = choice.layoutControl;
    LoadDealerInfoFromRegistry();
    m_PanelInfo.FilePath = kUntitledPath;
    const QString model = m_PanelInfo.PanelName;
    if (ModelTests::StartsFromTemplate(model)) {
        CreateLayoutFromTemplate(model);
        return;
    }
    if (CreateNamedPanel() != PanelFactory::Result::Created) {
        m_PanelInfo = keptPanelInfo;
        m_LayoutInfo = keptLayoutInfo;
        m_LayoutControl = keptLayoutControl;
        m_OrderInfo = keptOrderInfo;
        m_nEditedArea = keptEditedArea;
        m_nSelectedArea = keptSelectedArea;
        ShowMessageBox(Messages(), QStringLiteral("The panel model ") + model
                                       + QStringLiteral(" cannot be designed with this version of Dovizero."),
                       false);
        return;
    }
    if (!m_pPanel->InitNewLayout()) {
        // The messages said why; what could not be made is no layout to edit or save.
        m_pPanel.reset();
        return;
    }
    if (m_pLayoutShell)
        m_pLayoutShell->UpdateTitle(false);
    if (m_PanelInfo.IsSideway)
        std::swap(m_PanelInfo.PanelWidth, m_PanelInfo.PanelHeight);
    m_bImageMissingReported = false;
    CheckPanelImage();
    // The dealer has changed nothing yet, whatever the layout it replaced held.
    SetModifiedFlag(false);
}

bool CVirevevoDoc::OpenTemplateAsUntitled(const QString &path)
{
    // The template is shared by every layout made from it: the new layout gets no path,
    // so a later Save asks for one instead of writing over the template.
    if (!OpenLayoutFile(path, false))
        return false;
    m_PanelInfo.FilePath = kUntitledPath;
    m_pLayoutDb.reset();
    if (m_pLayoutShell)
        m_pLayoutShell->UpdateTitle(false);
    return true;
}

bool CVirevevoDoc::CreateLayoutFromTemplate(const QString &model)
{
    if (!ModelTests::StartsFromTemplate(model))
        return true;
    const SPanelInfo chosen = m_PanelInfo;
    const QString templatePath = m_strProgramFolder + QStringLiteral("Template/") + model + QStringLiteral(".egr");
    // A folder of this run only: no other program or user shares the working copy.
    const QString copyName = model + QStringLiteral(".egr");
    const TemporaryPrivateFolder work(kWorkingCopyMark, {QFile::encodeName(copyName)});
    QString why = work.error();
    if (why.isEmpty())
        why = CopyFileInto(templatePath, work.descriptor(), QFile::encodeName(copyName));
    if (!why.isEmpty()) {
        // The headline, then the reason, as the save shows its own.
        const QString message =
            QStringLiteral("Template file ") + templatePath + QStringLiteral(" copy error!\n\n") + why;
        showInstallationMessage(Messages(), IsEmbedded(), message);
        return false;
    }
    OpenLayoutFile(work.filePath(copyName), false);
    m_OrderInfo.DateSaved = DateSavedText();
    m_PanelInfo = chosen;
    ReloadDeviceFacts();
    m_pLayoutDb.reset();
    // Titled as every new layout is, from the model's name and the path "Untitled".
    if (m_pLayoutShell)
        m_pLayoutShell->UpdateTitle(false);
    if (m_pPanelView)
        m_pPanelView->UpdateAllViews();
    if (m_pPanel) {
        if (m_PanelInfo.NumButtons > 0)
            m_pPanel->LoadButtonGroups();
        m_pPanel->SetPanelBitmapId();
    }
    LoadPanelColors();
    // The layout is the template with the chosen model's finish put over it: modified at
    // once, and a host is told so.
    SetModifiedFlag(true);
    return true;
}

bool CVirevevoDoc::ReportMissingTemplate(const QString &path)
{
    if (QFile::exists(path))
        return true;
    const QString message = QStringLiteral("Template could not be loaded!\r\n\r\nFile Not Found: ") + path
                            + QStringLiteral("\r\n\r\nPlease install the latest version of the Device Database!");
    showInstallationMessage(Messages(), IsEmbedded(), message);
    return false;
}

void CVirevevoDoc::CheckPanelImage()
{
    const QString image = m_PanelInfo.BezelImageFileName;
    if (image.isEmpty() || QFile::exists(m_strImagesFolder + image)) {
        m_bImageMissingReported = true;
        return;
    }
    if (m_bImageMissingReported)
        return;
    const QString message = QStringLiteral("Image ") + m_strImagesFolder + image
                            + QStringLiteral(" Not Found!\r\n\r\nPlease install the latest version of the Device Database!");
    showInstallationMessage(Messages(), IsEmbedded(), message);
    m_bImageMissingReported = true;
}
