#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/DeviceRecordsets.h"
#include "virevevo/panel/ModelTests.h"

bool CVirevevoDoc::IsOrderedAsWholePanel() const
{
    // The device database is asked on every call, before the name lists.
    const bool individualButtons = HasIndividualPhysicalButtons(m_PanelInfo.PanelTypeId);
    return ModelTests::IsListedAsWholePanel(m_PanelInfo) || !individualButtons;
}

void CVirevevoDoc::BuildNewPanelModelList(QStringList *out, int mode)
{
    CRecordList panels;
    if (!GetAllPanelDefinitions(&panels, mode))
        return;
    for (const auto &record : panels)
        out->append(static_cast<const CRecset_AllPanels &>(*record).m_New_Panel_Name);
}
