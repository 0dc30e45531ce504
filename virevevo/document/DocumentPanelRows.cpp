/*
 * Gives panels the document's data and messages without exposing recordsets to them. The row
 * readers fetch records into a local list and copy them into plain structures, while the Read
 * functions refresh the document's own members from the ids in m_PanelInfo. Those ids must
 * therefore be set before the Read functions are called.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/DeviceRecordsets.h"
#include "virevevo/document/DeviceDbRecordsets.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "taskel/RecordAccess.h"

namespace {

// Copies field by field, so the row stays usable after the record list it came from is destroyed.
SButtonRow plainButtonRow(const PanelButtonRecset &r)
{
    SButtonRow row;
    row.m_PanelButtonNumber = r.m_PanelButtonNumber;
    row.m_ButtonId = r.m_ButtonId;
    row.m_TabOrder = r.m_TabOrder;
    row.m_ButtonLayoutOrder = r.m_ButtonLayoutOrder;
    row.m_XTopLeft = r.m_XTopLeft;
    row.m_YTopLeft = r.m_YTopLeft;
    row.m_XBottomRight = r.m_XBottomRight;
    row.m_YBottomRight = r.m_YBottomRight;
    row.m_IsObsolete = r.m_IsObsolete;
    row.m_CanVisibilityChange = r.m_CanVisibilityChange;
    row.m_HasLED = r.m_HasLED;
    row.m_CanChooseLED = r.m_CanChooseLED;
    row.m_TransparentBackground = r.m_TransparentBackground;
    row.m_MaxTextLengthPerLine = r.m_MaxTextLengthPerLine;
    row.m_MaxTextLines = r.m_MaxTextLines;
    row.m_ButtonNameInReport = r.m_ButtonNameInReport;
    row.m_IsButton = r.m_IsButton;
    row.m_IsEnlargable = r.m_IsEnlargable;
    row.m_EnlargeTo = r.m_EnlargeTo;
    row.m_InitiallyVisible = r.m_InitiallyVisible;
    row.m_ArialFontHeightMM = r.m_ArialFontHeightMM;
    row.m_TalvorinFontHeightMM = r.m_TalvorinFontHeightMM;
    row.m_LineHeightIN = r.m_LineHeightIN;
    row.m_CombineGroupId = r.m_CombineGroupId;
    row.m_JustificationHorz = r.m_JustificationHorz;
    row.m_JustificationVert = r.m_JustificationVert;
    row.m_DefaultFontOne = r.m_DefaultFontOne;
    row.m_DefaultFieldOne = r.m_DefaultFieldOne;
    row.m_DefaultFontTwo = r.m_DefaultFontTwo;
    row.m_DefaultFieldTwo = r.m_DefaultFieldTwo;
    row.m_CutPathLeft = r.m_CutPathLeft;
    row.m_CutPathTop = r.m_CutPathTop;
    row.m_CutPathRight = r.m_CutPathRight;
    row.m_CutPathBottom = r.m_CutPathBottom;
    return row;
}

SProgButtonRow plainProgButtonRow(const CRecset_GetProgButtons &r)
{
    // The values are matched by position, not by name, so their order must follow what
    // SProgButtonRow expects.
    return {r.m_ButtonNumber,          r.m_InputCue,   r.m_OutputCue,         r.m_LocalLogic,
            r.m_ButtonModelExclusions, r.m_ButtonName, r.m_DefaultButtonModel};
}

} // namespace

// Shows nothing when the program runs embedded; ShowImageMessage is the one that still appears
// there.
void CVirevevoDoc::ShowWarning(const QString &text) const
{
    WarningMessageBox(Messages(), text, false);
}

// Embedded, the warning box is forced and has no caption; otherwise the box carries the program's
// caption and no icon.
void CVirevevoDoc::ShowImageMessage(const QString &text) const
{
    if (IsEmbedded())
        WarningMessageBox(Messages(), text, true);
    else
        ShowPlainMessageBox(Messages(), text, MessageIcon::None, MessageButtons::Ok);
}

// Appends to `rows` without clearing it. False means GetButtons gave nothing, and `rows` is then
// unchanged.
bool CVirevevoDoc::GetButtonRows(std::vector<SButtonRow> *rows, int buttonGroupId)
{
    CRecordList list;
    if (GetButtons(&list, buttonGroupId) == 0)
        return false;
    for (const auto &record : list)
        rows->push_back(plainButtonRow(recordAs<PanelButtonRecset>(record)));
    return true;
}

// Follows the same contract as GetButtonRows, but is keyed by the panel's id instead of a button
// group.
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

void CVirevevoDoc::ReadLayoutControlSettings()
{
    GetPanelButtonLayoutControlSettings(&m_LayoutControl, m_PanelInfo.PanelTypeId);
}

// The lists are emptied before reading, so nothing of an earlier finish remains even when a read
// brings no rows. Call it again after the finish changes, as two of the lists depend on
// BezelFinishId.
void CVirevevoDoc::ReadCombinablePanelLists()
{
    m_lstPartAreaImages.clear();
    m_lstBezelDrawingImages.clear();
    m_lstCombinableButtons.clear();
    GetBezelPartAreaImageData(&m_lstPartAreaImages, m_PanelInfo.BezelFinishId);
    GetBezelDrawingImageData(&m_lstBezelDrawingImages, m_PanelInfo.BezelFinishId);
    GetCombinableButtonsVisibility(&m_lstCombinableButtons);
}

// Looks the layout up for the current finish, so the finish has to be chosen first; the result
// goes into m_LayoutInfo.
void CVirevevoDoc::ReadPanelButtonLayout(int layoutId)
{
    GetPanelButtonLayout(&m_LayoutInfo, m_PanelInfo.BezelFinishId, layoutId, false);
}

// The document keeps ownership, and replacing the panel ends the pointer's validity. It is null
// while a new panel object is being made and after InitNewLayout has failed, so callers must check
// it.
CPanelVirevevo *CVirevevoDoc::CurrentPanel() const
{
    return m_pPanel.get();
}
