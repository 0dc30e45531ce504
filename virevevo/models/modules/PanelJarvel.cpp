#include "virevevo/models/modules/ModulePlusPanels.h"

#include "virevevo/panel/text/AreaTextDialogs.h"
#include "virevevo/panel/PanelDocument.h"

#include <optional>

// The panel's engravable texts name area indexes here, not panel button numbers.
bool CPanelJarvel::CanEditAreaText(int areaIndex) const
{
    if (!HoldsArea(areaIndex))
        return false;
    const CAreaVirevevo &area = *Area(areaIndex);
    if (Doc().m_PanelInfo.IsReadOnly || (!area.IsEngravable() && area.IsHidden == 0))
        return false;
    return IsEngravableTextAllowed(areaIndex);
}

void CPanelJarvel::EditAreaText(int areaIndex)
{
    if (!CanEditAreaText(areaIndex))
        return;
    CAreaVirevevo &area = *Area(areaIndex);
    CPanelDocument &doc = MutableDoc();

    // The view marks the area whose text is being edited while its dialog is open.
    doc.m_nEditedArea = areaIndex;
    if (m_pView)
        m_pView->UpdateAllViews();
    const QString before = area.TextLine1;
    auto *dialogs = dynamic_cast<IAreaTextDialogs *>(m_pView);
    const std::optional<SAreaTextAnswer> answer =
        dialogs ? dialogs->RunAreaTextDialog(area, areaIndex, area.MaxTextLines > 1) : std::nullopt;
    if (answer) {
        doc.SetModifiedFlag(true);
        if (answer->accepted && answer->text != before) {
            area.TextLine1 = answer->text;
            SetTextEvent.raise();
        }
    }
    doc.m_nEditedArea = 0;
    if (m_pView)
        m_pView->UpdateAllViews();
}
