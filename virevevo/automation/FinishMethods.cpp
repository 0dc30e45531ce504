#include "virevevo/automation/AutomationMethods.h"

#include "mervoq/DeviceRecordsets.h"
#include "taskel/RecordAccess.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <functional>
#include <utility>

namespace {

using FinishRow = CRecset_PanelBezelFinishes;

// Takes the finish rows of the panel's group that `matches` accepts into the panel
// information (the last one wins) and turns the panel when the sideways flag changes.
// `copyNewName` also takes the newer of the two finish names.
bool selectFinish(CVirevevoDoc &doc, const std::function<bool(const FinishRow &)> &matches, bool copyNewName)
{
    CRecordList rows;
    if (!doc.GetPanelBezelFinishes(&rows, doc.m_PanelInfo.BezelFinishGroupId, false))
        return false;
    SPanelInfo &info = doc.m_PanelInfo;
    const bool wasSideways = info.IsSideway != 0;
    bool matched = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FinishRow &row = recordAt<FinishRow>(rows, i);
        if (!matches(row))
            continue;
        matched = true;
        info.BezelColorId = row.m_BezelColorId;
        info.BezelTextColorGroupId = row.m_BezelTextColorGroupId;
        info.InlayColorId = row.m_InlayColorId;
        info.InlayColorGroupId = row.m_InlayColorGroupId;
        info.CapColorId = row.m_CapColorId;
        info.ButtonCapColorGroupId = row.m_ButtonCapColorGroupId;
        info.TextCapColorGroupId = row.m_TextCapColorGroupId;
        info.TextColorId = row.m_TextColorId;
        info.PrintTextColorId = row.m_PrintTextColorId;
        info.AreaColorId = row.m_AreaColorId;
        info.ButtonGroupId = row.m_ButtonGroupId;
        info.BezelFinishName = row.m_BezelFinishName;
        if (copyNewName)
            info.NewBezelFinishName = row.m_New_BezelFinishName;
        info.ModelId = row.m_ModelId;
        info.NumButtons = row.m_NumButtons;
        info.BezelFinishId = row.m_BezelFinishId;
        info.IsEngraveLabel = row.m_IsEngraveLabel;
        info.IsSideway = row.m_IsSideway;
    }
    // Only a change of side turns the panel: a second sideways finish leaves it as it is.
    if (wasSideways != (info.IsSideway != 0))
        std::swap(info.PanelWidth, info.PanelHeight);
    if (matched) {
        doc.LoadPanelColors();
        doc.SetModifiedFlag(true);
    }
    return matched;
}

} // namespace

bool CAutomationMethods::SelectBezelFinishById(int finishId)
{
    const bool matched = selectFinish(
        m_doc, [&](const FinishRow &row) { return row.m_BezelFinishId == finishId; }, true);
    if (matched && Panel())
        Panel()->SetPanelBitmapId();
    return matched;
}

bool CAutomationMethods::SelectBezelFinishByName(const QString &finishName)
{
    return selectFinish(
        m_doc, [&](const FinishRow &row) { return row.m_BezelFinishName == finishName; }, false);
}

bool CAutomationMethods::SetBezelInlay(const QString &finishName)
{
    return Ready() && SelectBezelFinishByName(finishName);
}

bool CAutomationMethods::SetBezelInlayWithID(int finishId)
{
    return SelectBezelFinishById(finishId);
}

void CAutomationMethods::SelectPanelDefinition(const QString &model)
{
    CRecordList rows;
    if (!m_doc.GetAllPanelDefinitions(&rows, 1))
        return;
    SPanelInfo &info = m_doc.m_PanelInfo;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto &row = recordAt<CRecset_AllPanels>(rows, i);
        if (row.m_Panel_Name != model)
            continue;
        const int previousGroup = info.BezelFinishGroupId;
        info.PanelWidth = row.m_PanelWidth;
        info.PanelHeight = row.m_PanelHeight;
        info.PanelName = row.m_Panel_Name;
        info.BezelFinishGroupId = row.m_BezelFinishGroupId;
        info.BezelImageFileName = row.m_BezelImageFileName;
        info.BezelPrintImageFileName = row.m_BezelPrintImageFileName;
        info.ClassID = row.m_ClassID;
        info.CombinableSpacesAllowed = row.m_CombinableSpacesAllowed;
        info.AllowedCombinableButtons = row.m_AllowedCombinableButtons;
        info.AllowedEngravableText = row.m_AllowedEngravableText;
        info.PanelTypeId = row.m_Panel_ID;
        info.HasGroupTitle = row.m_HasGroupTitle;
        info.HasPanelLayout = row.m_HasPanelLayout;
        info.IsReadOnly = row.m_IsReadOnly;
        info.TemplateName = row.m_TemplateName;
        if (info.BezelFinishGroupId != previousGroup)
            m_doc.FillFinishFromGroup(&info);
        return;
    }
    ShowMessageBox(m_doc.Messages(), QStringLiteral("Panel ") + model + QStringLiteral(" selection error."), false,
                   MessageIcon::Warning);
}

bool CAutomationMethods::LoadColorGroups()
{
    SPanelInfo &info = m_doc.m_PanelInfo;
    if (!m_doc.GetColorGroupName(&info.TextCapColorGroupName, info.TextCapColorGroupId))
        return false;
    return m_doc.GetColorGroupName(&info.ButtonCapColorGroupName, info.ButtonCapColorGroupId);
}
