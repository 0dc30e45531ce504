/*
 * Tells whether the current panel is ordered as a whole, and lists the names of the panel models
 * the device database defines.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/DeviceRecordsets.h"
#include "virevevo/panel/ModelTests.h"
#include "taskel/RecordAccess.h"

bool CVirevevoDoc::IsOrderedAsWholePanel() const
{
    // The device database is asked on every call, before the name lists.
    const bool individualButtons = HasIndividualPhysicalButtons(m_PanelInfo.PanelTypeId);
    return ModelTests::IsListedAsWholePanel(m_PanelInfo) || !individualButtons;
}

// Appends to `out` without clearing it; when no definitions can be read, it stays as it was.
void CVirevevoDoc::BuildNewPanelModelList(QStringList *out, int mode)
{
    CRecordList panels;
    if (!GetAllPanelDefinitions(&panels, mode))
        return;
    for (std::size_t i = 0; i < panels.size(); ++i)
        out->append(recordAt<CRecset_AllPanels>(panels, i).m_New_Panel_Name);
}
