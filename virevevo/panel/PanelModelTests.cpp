/*
 * Answers yes-or-no questions about the panel from its document. The model questions pass the
 * document's panel information, or just the panel name, to ModelTests; the other two look at the
 * selected area and at the saved button records.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/ModelTests.h"
#include "mervoq/SavedAreaRecordsets.h"
#include "taskel/RecordAccess.h"

#include <algorithm>

bool CPanelVirevevo::IsRealSizeModel() const
{
    return ModelTests::IsRealSizeModel(Doc().m_PanelInfo);
}

bool CPanelVirevevo::IsEngravableModel() const
{
    return ModelTests::IsEngravableModelName(Doc().m_PanelInfo.PanelName);
}

bool CPanelVirevevo::IsPrintableModel() const
{
    return ModelTests::IsPrintableModel(Doc().m_PanelInfo);
}

bool CPanelVirevevo::IsLightingWallBoxModel() const
{
    return ModelTests::IsLightingWallBoxModel(Doc().m_PanelInfo);
}

bool CPanelVirevevo::HasAreaStates() const
{
    // The database is asked first, whatever is selected.
    if (!Doc().CanExcludeAreas(Doc().m_PanelInfo.PanelTypeId))
        return false;
    // Area answers null for an index outside the array, so a selection that names no area ends as
    // false.
    const CAreaVirevevo *selected = Area(Doc().m_nSelectedArea);
    return selected && selected->IsButton;
}

bool CPanelVirevevo::HasSavedButtonText() const
{
    CRecordList buttons;
    Doc().GetSavedRequestedButtons(&buttons);
    // Looks at the saved records, not the live areas; a first line holding only spaces still
    // counts as text, and an empty list gives false.
    return std::any_of(buttons.begin(), buttons.end(), [](const std::unique_ptr<CDaoRecordset> &record) {
        return !recordAs<CRecset_RequestedButton>(record).m_TextLine1.isEmpty();
    });
}
