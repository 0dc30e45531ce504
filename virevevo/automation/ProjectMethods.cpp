/*
 * Carries out the automation calls that deal with the project as a whole: creating, opening and
 * saving it, its order data, printing, panel-wide facts and the settings of the shell. Many calls
 * ask Ready() first and otherwise do nothing or return a plain value such as false, 0 or an empty
 * string. A successful ProjectNew or ProjectOpen sets m_bProjectReady, which the document keeps,
 * and then refreshes the snapshot through ShowNewProject. Changes to the order data mark the
 * document as modified, and redraws go through the view that viewOf finds.
 */
#include "virevevo/automation/AutomationMethods.h"

#include "virevevo/automation/AutomationShell.h"
#include "virevevo/document/InstalledVersions.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelContext.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/ModeSwitch.h"

#include <QFileInfo>

#include <utility>

namespace {

// Makes a panel context just to read its view pointer. The pointer can be null, so callers test it
// before use.
IPanelView *viewOf(CVirevevoDoc &doc)
{
    return doc.MakePanelContext().view;
}

} // namespace

// A busy project is refused before anything changes. After that point a failure is not neutral,
// unlike in ProjectOpen: an unknown model or a failed creation leaves m_bProjectReady false, even
// if a project was ready before the call.
bool CAutomationMethods::ProjectNew(const QString &model)
{
    if (IsProjectBusy())
        return false;
    // The lookup gets a pointer to this copy, so NewProjectForModel receives the name as the
    // lookup leaves it, and the caller's string is not touched.
    QString modelName = model;
    if (!m_doc.GetPanelNameFromNewName(&modelName)) {
        m_doc.m_bProjectReady = false;
        return false;
    }
    m_doc.m_bProjectReady = m_doc.NewProjectForModel(modelName);
    if (IPanelView *view = m_doc.m_bProjectReady ? viewOf(m_doc) : nullptr)
        view->RefreshButtonArea();
    const QString templateName = m_doc.m_PanelInfo.TemplateName;
    if (m_doc.m_bProjectReady && !templateName.isEmpty()) {
        // The two parts are joined without a separator, so m_strTemplatesFolder has to end with
        // one: "T/" and "a.x" give "T/a.x".
        const QString path = m_doc.m_strTemplatesFolder + templateName;
        if (m_doc.ReportMissingTemplate(path))
            m_doc.OpenLayoutFile(path);
    }
    return ShowNewProject(m_doc.m_bProjectReady);
}

// The file test comes before OpenLayoutFile, so an empty path, a folder or a missing file is
// turned down without the document being asked to load anything.
bool CAutomationMethods::ProjectOpen(const QString &path)
{
    if (IsProjectBusy())
        return false;
    // A refused open leaves the document as it was, and the host's calls answer for it:
    // the project stays ready when one was open, not ready when none was.
    if (!QFileInfo(path).isFile() || !m_doc.OpenLayoutFile(path))
        return false;
    m_doc.m_bProjectReady = true;
    return ShowNewProject(true);
}

// Shared last step of ProjectNew and ProjectOpen. It passes the flag through unchanged, so both
// can return its result directly, and the snapshot is refreshed only for a project that is ready.
bool CAutomationMethods::ShowNewProject(bool ready)
{
    if (ready)
        RefreshSnapshot();
    return ready;
}

// The mode is handed to the document before the view is refreshed, so that the redraw works with
// the new mode. Without a view the document still gets the mode and the call reports true.
bool CAutomationMethods::SetMode(int mode)
{
    m_doc.SetEngravingMode(mode);
    if (IPanelView *view = viewOf(m_doc)) {
        view->RefreshButtonArea();
        view->UpdateAllViews();
    }
    return true;
}

bool CAutomationMethods::SaveProject(const QString &path)
{
    // The document is asked to save only when there is a panel; otherwise the call returns false
    // without touching the path.
    return Panel() && m_doc.SaveLayout(path);
}

bool CAutomationMethods::ExportBitmap(const QString &path)
{
    // The export adds the extension to the name it is given.
    QString baseName = path;
    // "plan.JPG" becomes "plan", since the test ignores case and the 4 is the length of ".jpg".
    // Other endings, such as ".jpeg", are left in the name.
    if (baseName.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
        baseName.chop(4);
    return m_doc.ExportBitmap(&baseName);
}

bool CAutomationMethods::RefreshPanel()
{
    if (!Ready())
        return false;
    GetEmbeddedItem();
    if (m_doc.m_PanelInfo.BezelColorId != 0)
        RefreshSnapshot();
    if (IModeSwitch *modes = As<IModeSwitch>(Panel()))
        modes->PositionModeButton();
    // The callback comes last, so whoever it informs finds the snapshot and the mode button
    // already updated.
    if (onItemChanged)
        onItemChanged();
    return true;
}

void CAutomationMethods::PrintInPlainMode(bool direct)
{
    // The mode has to be read before SetMode replaces it. Setting it back right after the call
    // relies on PrintPanel having finished with the mode when it returns. Both SetMode calls also
    // refresh the view, if there is one.
    const int mode = m_doc.m_nMode;
    SetMode(EngravingMode::Plain);
    m_pShell->PrintPanel(direct);
    SetMode(mode);
}

void CAutomationMethods::PrintPanel()
{
    PrintInPlainMode(false);
}

void CAutomationMethods::PrintPanelDirect()
{
    PrintInPlainMode(true);
}

bool CAutomationMethods::PreparePrinting()
{
    m_pShell->RunPrintSetup();
    return true;
}

QString CAutomationMethods::GetComments()
{
    return Ready() ? m_doc.m_OrderInfo.OrderDescription : QString();
}

void CAutomationMethods::SetComments(const QString &text)
{
    if (!Ready())
        return;
    m_doc.m_OrderInfo.OrderDescription = text;
    m_doc.SetModifiedFlag(true);
}

QString CAutomationMethods::GetVirevevoVersion()
{
    return GetInstalledVirevevoVersion();
}

bool CAutomationMethods::ActivateVirevevo()
{
    GetEmbeddedItem();
    m_pShell->ActivateItem();
    return true;
}

int CAutomationMethods::GetEgrHwnd()
{
    return m_pShell->MainWindowHandle();
}

void CAutomationMethods::SetDealerInfo(const QString &name, const QString &line1, const QString &line2,
                                       const QString &line3, const QString &dealerOrderNumber,
                                       const QString &makerOrderNumber, int quantity)
{
    if (!Ready())
        return;
    SOrderInfo &order = m_doc.m_OrderInfo;
    order.TalvorinOrderNumber = makerOrderNumber;
    order.DealerAddressLine1 = line1;
    order.DealerAddressLine2 = line2;
    order.DealerAddressLine3 = line3;
    order.DealerName = name;
    order.DealerOrderNumber = dealerOrderNumber;
    order.Quantity = quantity;
    // The call takes no arguments, so what it saves has to come from the document; the order
    // fields must therefore be filled in before it.
    m_doc.SaveDealerInfoToRegistry();
    m_doc.SetModifiedFlag(true);
}

bool CAutomationMethods::GetExcludeWarningCheckState()
{
    return m_pShell->GetShowExcludeWarning();
}

void CAutomationMethods::SetExcludeWarningCheckState(bool show)
{
    m_pShell->SetShowExcludeWarning(show);
}

bool CAutomationMethods::SetParent(int handle)
{
    m_pShell->SetHostParent(handle);
    return true;
}

void CAutomationMethods::ActivateAreaToolTips(bool on)
{
    m_pShell->SetAreaToolTips(on);
}

int CAutomationMethods::GetMode()
{
    return m_doc.m_nMode;
}

int CAutomationMethods::GetSelectedAreaNum()
{
    return m_doc.m_nSelectedArea;
}

void CAutomationMethods::RedrawActivePanel()
{
    if (IPanelView *view = viewOf(m_doc))
        view->UpdateAllViews();
}

QString CAutomationMethods::GetPanelName()
{
    return Ready() ? m_doc.m_PanelInfo.PanelName : QString();
}

QString CAutomationMethods::GetBezelInlay()
{
    return Ready() ? m_doc.m_PanelInfo.BezelFinishName : QString();
}

bool CAutomationMethods::IsEngravablePanel()
{
    return Ready() && !m_doc.IsProgrammableOnlyPanel(m_doc.m_PanelInfo.PanelTypeId);
}

bool CAutomationMethods::IsCuttablePanel()
{
    // The answer is the panel's IsPrintableModel(), so this call treats cuttable and printable as
    // the same property.
    return Ready() && Panel() && Panel()->IsPrintableModel();
}

int CAutomationMethods::GetBezelInlayID()
{
    return Ready() ? m_doc.m_PanelInfo.BezelFinishId : 0;
}

bool CAutomationMethods::IsProgrammablePanel()
{
    return Ready() && Panel() && Panel()->AnyAreaBlank();
}

QString CAutomationMethods::GetRelatedProgrammableAreas(int area)
{
    return Ready() && Panel() ? Panel()->GetRelatedProgrammableAreas(area) : QString();
}

QString CAutomationMethods::GetBOMItems()
{
    if (!Ready())
        return QStringLiteral("Test");
    return Panel() ? Panel()->GetPartsSummary() : QString();
}

bool CAutomationMethods::IsEngraveOnBezelOnly()
{
    return m_doc.IsEngraveOnBezelOnlyFinish();
}

void CAutomationMethods::SetProjectInfo(const QString &name, const QString &location, const QString &description)
{
    if (!Ready())
        return;
    m_doc.m_OrderInfo.ProjectName = name;
    m_doc.m_OrderInfo.ProjectLocation = location;
    m_doc.m_OrderInfo.ProjectDescription = description;
    m_doc.SetModifiedFlag(true);
}

// A panel with a layout takes its configuration from m_LayoutInfo, even when a panel object could
// also give a code. Without a layout the panel object is asked, and 0 is returned if there is
// none.
int CAutomationMethods::GetButtonConfig()
{
    if (!Ready())
        return 0;
    if (m_doc.m_PanelInfo.HasPanelLayout)
        return m_doc.m_LayoutInfo.LayoutConfiguration;
    return Panel() ? Panel()->GetConfigurationCode() : 0;
}

// The face must match exactly, including case, so "arial" gives 0. A flag that is not zero is
// reported as 1, whatever its value. A result of 0 does not tell an unused font from an unknown
// one or from a project that is not ready.
int CAutomationMethods::PanelHasFont(const QString &face)
{
    if (!Ready())
        return 0;
    const SPanelInfo &info = m_doc.m_PanelInfo;
    const std::pair<const char *, std::int32_t> usage[] = {
        {"Arial", info.Arial},
        {"Talvorin Transport", info.TalvorinTransport},
        {"Talvorin Transport Outline", info.TalvorinTransportOutline},
    };
    for (const auto &[name, used] : usage) {
        if (face == QLatin1String(name))
            return used ? 1 : 0;
    }
    return 0;
}

bool CAutomationMethods::SetPanelLayoutViewVisibility(bool visible)
{
    if (!Ready())
        return false;
    m_doc.m_LayoutControl.Visible = visible;
    return true;
}

bool CAutomationMethods::PanelHasLayoutView()
{
    return Ready() && m_doc.m_PanelInfo.HasPanelLayout;
}

bool CAutomationMethods::SetLocalMode(bool mode)
{
    if (!Ready())
        return false;
    m_doc.m_PanelInfo.LocalMode = mode;
    return true;
}

bool CAutomationMethods::SelLocalModeCheckBoxVisibility(bool visible)
{
    if (!Ready())
        return false;
    // True is stored as 1, the value GetHeight tests for before it adds the legend height in
    // LaserRasters mode.
    m_doc.m_PanelInfo.LocalModeCheckBoxVisible = visible;
    return true;
}

bool CAutomationMethods::PanelHasTemplate()
{
    return Ready() && !m_doc.m_PanelInfo.TemplateName.isEmpty();
}

bool CAutomationMethods::PanelIsReadOnly()
{
    return Ready() && m_doc.m_PanelInfo.IsReadOnly;
}
