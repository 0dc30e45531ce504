/*
 * Spreads one button's hidden state over its group: the current layout's parts are read from the
 * device rows, and the first grouped part that lists the button has its whole id list marked.
 */
#include "virevevo/models/plus/PanelVirevevoPlus.h"

#include "virevevo/panel/rows/DeviceRows.h"
#include "virevevo/panel/areas/IdList.h"
#include "virevevo/panel/PanelDocument.h"

#include <vector>

void CPanelVirevevoPlus::ExcludeGroupedButtons(int buttonId, int hidden)
{
    std::vector<SPanelLayoutPartData> parts;
    DeviceRows().GetPanelLayoutPartData(&parts, Doc().m_LayoutInfo.LayoutId, Doc().m_PanelInfo.BezelFinishId);
    for (const SPanelLayoutPartData &part : parts) {
        if (IsIdInList(buttonId, part.AreaIds) && part.IsAreaGrouped) {
            SetHiddenForIdList(part.AreaIds, hidden);
            return;
        }
    }
}

void CPanelVirevevoPlus::SetHiddenForIdList(const QString &ids, int hidden)
{
    for (const int id : IdList::Parse(ids)) {
        for (int i = 0; i <= LastAreaIndex(); ++i) {
            CAreaVirevevo *area = Area(i);
            if (area && area->ButtonId == id) {
                area->IsHidden = hidden;
                // Only the first area with this id is changed; an id without an area is passed
                // over.
                break;
            }
        }
    }
}
