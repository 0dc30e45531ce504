/*
 * Starts an untitled layout for a model given by name, without the new-panel dialog.
 * NewProjectForModel resets the order and panel information, has SelectPanelDefinition copy the
 * model's definition into m_PanelInfo, then makes the panel object from it or hands over to the
 * template path. Each step reads what the one before left in m_PanelInfo, so their order matters.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/DeviceRecordsets.h"
#include "taskel/RecordAccess.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/LayoutFileShell.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelContext.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"

#include <utility>

namespace {

const QString kNoDealerName = QStringLiteral("<Dealer Name>");

} // namespace

// Unlike NewLayout, this restores nothing on failure: when it returns false, the previous order
// and panel information are already gone.
bool CVirevevoDoc::NewProjectForModel(const QString &model)
{
    m_OrderInfo = SOrderInfo{};
    // Also forgets the selected and edited areas.
    ResetPanelInfo();
    LoadDealerInfoFromRegistry();
    if (m_OrderInfo.DealerName.isEmpty())
        m_OrderInfo.DealerName = kNoDealerName;
    m_PanelInfo.FilePath = kUntitledPath;
    if (m_pLayoutShell)
        m_pLayoutShell->UpdateTitle(false);

    SelectPanelDefinition(model);
    // Without a definition the panel information still names the previous layout's
    // class, which must not be made for a model the device database does not list.
    if (m_PanelInfo.PanelName != model)
        return false;
    // The answer is ignored on purpose of flow: a color group without a name does not keep the
    // layout from being made.
    LoadColorGroups();
    // A template layout returns here, so the steps below do not run for it;
    // CreateLayoutFromTemplate does its own title, view and color updates.
    if (ModelTests::StartsFromTemplate(model))
        return CreateLayoutFromTemplate(model) && m_pPanel;
    if (CreateNamedPanel() != PanelFactory::Result::Created)
        return false;
    if (!m_pPanel->InitNewLayout()) {
        // What could not be made is no layout to show, edit or save.
        m_pPanel.reset();
        return false;
    }
    // The definition gives the panel upright; a sideways finish turns it, as a new
    // layout from the dialog is turned.
    if (m_PanelInfo.IsSideway)
        std::swap(m_PanelInfo.PanelWidth, m_PanelInfo.PanelHeight);
    GetPanelFontUsage(&m_PanelInfo);
    GetPanelPrintOptions(&m_PanelInfo);
    if (m_pPanelView)
        m_pPanelView->UpdateAllViews();
    SetEngravingMode(EngravingMode::Plain);
    // Cleared before the check, because CheckPanelImage stays silent about a missing image while
    // the flag is set.
    m_bImageMissingReported = false;
    CheckPanelImage();
    return true;
}

void CVirevevoDoc::SetEngravingMode(int mode)
{
    m_nMode = mode;
    // Raised after m_nMode is stored, so a listener that reads the mode finds the new one.
    SetModeEvent.raise(1);
    if (auto *positions = As<IConfigurablePositions>(m_pPanel.get()))
        positions->SetMode(mode);
}

// Takes the first definition whose name equals the model exactly. Without one, m_PanelInfo stays
// unchanged and the caller notices by its PanelName.
void CVirevevoDoc::SelectPanelDefinition(const QString &model)
{
    CRecordList definitions;
    if (!GetAllPanelDefinitions(&definitions, 1, model))
        return;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const auto &definition = recordAt<CRecset_AllPanels>(definitions, i);
        if (definition.m_Panel_Name != model)
            continue;
        SPanelInfo &info = m_PanelInfo;
        const int finishGroup = info.BezelFinishGroupId;
        info.PanelWidth = definition.m_PanelWidth;
        info.PanelHeight = definition.m_PanelHeight;
        info.PanelName = definition.m_Panel_Name;
        info.BezelFinishGroupId = definition.m_BezelFinishGroupId;
        info.BezelImageFileName = definition.m_BezelImageFileName;
        info.BezelPrintImageFileName = definition.m_BezelPrintImageFileName;
        info.ClassID = definition.m_ClassID;
        info.CombinableSpacesAllowed = definition.m_CombinableSpacesAllowed;
        info.AllowedCombinableButtons = definition.m_AllowedCombinableButtons;
        info.AllowedEngravableText = definition.m_AllowedEngravableText;
        info.PanelTypeId = definition.m_Panel_ID;
        info.HasGroupTitle = definition.m_HasGroupTitle;
        info.HasPanelLayout = definition.m_HasPanelLayout;
        info.IsReadOnly = definition.m_IsReadOnly;
        info.TemplateName = definition.m_TemplateName;
        // The finish is read again only when the group differs: going from group 3 to 3 keeps the
        // current finish, 3 to 5 loads the default of 5. It must follow the assignments above,
        // since it reads the new group id and the finish's image names replace those of the
        // definition.
        if (info.BezelFinishGroupId != finishGroup)
            FillFinishFromGroup(&info);
        return;
    }
    ShowMessageBox(Messages(), QStringLiteral("Panel ") + model + QStringLiteral(" selection error."), false);
}

// Stops at the first name that cannot be read, leaving the button cap name as it was.
bool CVirevevoDoc::LoadColorGroups()
{
    return GetColorGroupName(&m_PanelInfo.TextCapColorGroupName, m_PanelInfo.TextCapColorGroupId) != 0
           && GetColorGroupName(&m_PanelInfo.ButtonCapColorGroupName, m_PanelInfo.ButtonCapColorGroupId) != 0;
}
