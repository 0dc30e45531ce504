/*
 * Copies the panel information field by field between SPanelInfo and the rows that share its
 * columns. The two readers of a saved layout and the reader of a finish row all pass through
 * takeColours for the columns they have in common, then add their own. Fields a reader does not
 * name keep what `info` already held, so when several readers fill one SPanelInfo, the last call
 * decides the shared fields.
 */
#include "virevevo/document/layoutfile/PanelInfoColumns.h"

#include "virevevo/document/layoutfile/LayoutFileRecordsets.h"

namespace {

// Takes the common base of both kinds of row, so a column added here reaches the saved layouts'
// readers and the finish rows' reader at once.
void takeColours(const SPanelFinishColumns &row, SPanelInfo *info)
{
    info->ModelId = row.m_ModelId;
    info->CapColorId = row.m_CapColorId;
    info->TextColorId = row.m_TextColorId;
    info->InlayColorGroupId = row.m_InlayColorGroupId;
    info->InlayColorId = row.m_InlayColorId;
    info->ButtonCapColorGroupId = row.m_ButtonCapColorGroupId;
    info->TextCapColorGroupId = row.m_TextCapColorGroupId;
}

} // namespace

void TakeSavedPanelColumns(const SSavedPanelColumns &row, SPanelInfo *info)
{
    takeColours(row, info);
    info->PanelImageResId = row.m_PanelImageResId;
    info->BezelFinishGroupId = row.m_BezelFinishGroupId;
    info->BezelTextColorGroupId = row.m_TextCapColorGroupId;
}

// Builds on TakeSavedPanelColumns, which needs only the columns of the row's base. Names and
// NumButtons are not touched here.
void TakeSavedPanelRow(const PanelInforRecordSet &row, SPanelInfo *info)
{
    TakeSavedPanelColumns(row, info);
    info->PanelTypeId = row.m_PanelTypeId;
    info->BezelColorId = row.m_BezelColorId;
    info->BezelFinishId = row.m_BezelFinishId;
    info->PanelHeight = row.m_PanelHeight;
    info->ButtonGroupId = row.m_ButtonGroupId;
    info->PanelWidth = row.m_PanelWidth;
    info->ClassID = row.m_ClassID;
    info->bGroupLabel1 = row.m_bGroupLabel1;
    info->bGroupLabel2 = row.m_bGroupLabel2;
    info->bGroupLabel3 = row.m_bGroupLabel3;
    info->bGroupLabel4 = row.m_bGroupLabel4;
    info->IsEngraveLabel = row.m_IsEngraveLabel;
    info->IsSideway = row.m_IsSideway;
}

// Leaves the panel's size, type, class, picture and group labels as they were, since a finish row
// does not decide them.
void TakeFinishColumns(const SBezelFinishColumns &row, SPanelInfo *info)
{
    takeColours(row, info);
    // takeColours has already put the same column into ModelId, so both model fields agree after
    // this call.
    info->NewModelId = row.m_ModelId;
    info->BezelFinishId = row.m_BezelFinishId;
    info->BezelFinishName = row.m_BezelFinishName;
    info->NewBezelFinishName = row.m_New_BezelFinishName;
    info->BezelImageFileName = row.m_BezelImageFileName;
    info->BezelPrintImageFileName = row.m_BezelPrintImageFileName;
    info->BezelColorId = row.m_BezelColorId;
    info->PrintTextColorId = row.m_PrintTextColorId;
    info->AreaColorId = row.m_AreaColorId;
    // Unlike a saved layout's row, a finish row gives the face plate's text its own colour group.
    info->BezelTextColorGroupId = row.m_BezelTextColorGroupId;
    info->ButtonGroupId = row.m_ButtonGroupId;
    info->NumButtons = row.m_NumButtons;
    info->IsEngraveLabel = row.m_IsEngraveLabel;
    info->IsSideway = row.m_IsSideway;
}

// Only sets the row's members; storing the row is left to the caller, as is the count of buttons.
void PutSavedPanelRow(const SPanelInfo &info, PanelInforRecordSet *row)
{
    row->m_ModelId = info.ModelId;
    row->m_PanelName = info.NewPanelName;
    row->m_BezelFinishName = info.BezelFinishName;
    row->m_BezelFinishId = info.BezelFinishId;
    row->m_BezelFinishGroupId = info.BezelFinishGroupId;
    row->m_BezelColorId = info.BezelColorId;
    // Saved for the column's sake: TakeSavedPanelColumns fills this field from
    // m_TextCapColorGroupId, so a differing value does not come back on opening.
    row->m_BezelTextColorGroupId = info.BezelTextColorGroupId;
    row->m_ButtonCapColorGroupId = info.ButtonCapColorGroupId;
    row->m_TextCapColorGroupId = info.TextCapColorGroupId;
    row->m_InlayColorGroupId = info.InlayColorGroupId;
    row->m_InlayColorId = info.InlayColorId;
    row->m_CapColorId = info.CapColorId;
    row->m_TextColorId = info.TextColorId;
    row->m_PanelImageResId = info.PanelImageResId;
    row->m_PanelWidth = info.PanelWidth;
    row->m_PanelHeight = info.PanelHeight;
    row->m_PanelTypeId = info.PanelTypeId;
    row->m_ClassID = info.ClassID;
    // The row's flags are yes or no, so a nonzero value of any size is saved as true.
    row->m_IsEngraveLabel = info.IsEngraveLabel != 0;
    row->m_IsSideway = info.IsSideway != 0;
    row->m_bGroupLabel1 = info.bGroupLabel1 != 0;
    row->m_bGroupLabel2 = info.bGroupLabel2 != 0;
    row->m_bGroupLabel3 = info.bGroupLabel3 != 0;
    row->m_bGroupLabel4 = info.bGroupLabel4 != 0;
}
