/*
 * Small services of the document around the current panel: message boxes, programmable button rows
 * and the refresh of the stored layout data. The Read methods pass the ids held in m_PanelInfo to
 * the device database readers, so these ids must be up to date before the call.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/DeviceRecordsets.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "taskel/RecordAccess.h"

namespace {

// The values are placed by position and must keep the order in which SProgButtonRow declares its
// members.
SProgButtonRow plainProgButtonRow(const CRecset_GetProgButtons &r)
{
    return {r.m_ButtonNumber,          r.m_InputCue,   r.m_OutputCue,         r.m_LocalLogic,
            r.m_ButtonModelExclusions, r.m_ButtonName, r.m_DefaultButtonModel};
}

} // namespace

void CVirevevoDoc::ShowWarning(const QString &text) const
{
    WarningMessageBox(Messages(), text, false);
}

void CVirevevoDoc::ShowImageMessage(const QString &text) const
{
    if (IsEmbedded())
        WarningMessageBox(Messages(), text, true);
    else
        ShowPlainMessageBox(Messages(), text, MessageIcon::None, MessageButtons::Ok);
}

// False also covers a panel without programmable buttons, for which GetProgButtons shows no
// message.
bool CVirevevoDoc::GetProgButtonRows(std::vector<SProgButtonRow> *rows, int panelId)
{
    CRecordList list;
    if (GetProgButtons(&list, panelId) == 0)
        return false;
    for (const auto &record : list)
        rows->push_back(plainProgButtonRow(recordAs<CRecset_GetProgButtons>(record)));
    return true;
}

void CVirevevoDoc::ReloadPanelColors()
{
    LoadPanelColors();
}

// The result is not looked at: when the settings are not read, m_LayoutControl may still hold
// those of the panel before.
void CVirevevoDoc::ReadLayoutControlSettings()
{
    GetPanelButtonLayoutControlSettings(&m_LayoutControl, m_PanelInfo.PanelTypeId);
}

// A missing table or a failed query leads to the same reset as a missing layout. The new struct is
// built completely before it is assigned, so the two kept members are still the old ones when they
// are read.
void CVirevevoDoc::ReadPanelButtonLayout(int layoutId)
{
    if (GetPanelButtonLayout(&m_LayoutInfo, m_PanelInfo.BezelFinishId, layoutId, false))
        return;
    // A finish without this layout draws no picture of another finish's layout; the id and
    // the keys stay, for a finish that has the layout again.
    m_LayoutInfo = SPanelLayoutInfo{.LayoutId = m_LayoutInfo.LayoutId,
                                    .LayoutButtonIdVisible = m_LayoutInfo.LayoutButtonIdVisible};
}

// The document keeps ownership; the pointer is null while there is no panel.
CPanelVirevevo *CVirevevoDoc::CurrentPanel() const
{
    return m_pPanel.get();
}
