/*
 * Keeps the combinable panel's part, drawing and button lists in step with its bezel finish,
 * applies initial and saved layouts, and turns the layout into order lines. The lists live in the
 * panel document, and m_listsFinishId remembers the finish they were read for, so a finish change
 * or an open rereads them only when that differs. BuildLayoutParts counts parts from the same
 * lists against the areas now visible.
 */
#include "virevevo/models/combinable/CombinableButtonsPanel.h"

#include "virevevo/panel/order/OrderText.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/rows/DeviceRows.h"

#include <algorithm>

// The areas must carry their button ids before this runs, because the button records are asked for
// by those ids. The finish is noted last, which marks the lists as current for the checks in
// OnFinishApplied and LoadInLayoutFlags.
void CCombinableButtonsPanel::ReadButtonLists()
{
    CPanelDocument &doc = MutableDoc();
    const int finishId = doc.m_PanelInfo.BezelFinishId;
    QList<int> buttonIds;
    for (const CAreaVirevevo &area : ButtonAreas())
        buttonIds << area.ButtonId;
    doc.m_lstPartAreaImages.clear();
    doc.m_lstBezelDrawingImages.clear();
    doc.m_lstCombinableButtons.clear();
    IDeviceRows &rows = DeviceRows();
    rows.GetBezelPartAreaImageData(&doc.m_lstPartAreaImages, finishId);
    rows.GetBezelDrawingImageData(&doc.m_lstBezelDrawingImages, finishId);
    rows.GetCombinableButtonsVisibility(&doc.m_lstCombinableButtons, buttonIds);
    m_listsFinishId = finishId;
}

bool CCombinableButtonsPanel::InitNewLayout()
{
    // A new layout reads the lists again, whatever finish they were read for.
    m_listsFinishId.reset();
    if (!CPanelVirevevoPlus::InitNewLayout())
        return false;
    ApplyLayoutParts();
    return true;
}

void CCombinableButtonsPanel::ApplyLayoutParts()
{
    for (const SCombinableButtonInfo &button : Doc().m_lstCombinableButtons) {
        if (button.InitiallyVisible)
            SetAreasInLayout(button.NonVisibleButtonAreaId, 0);
    }
}

void CCombinableButtonsPanel::OnFinishApplied()
{
    // Rereading before the base handler means that handler already works with the lists of the new
    // finish.
    if (m_listsFinishId != Doc().m_PanelInfo.BezelFinishId)
        ReadButtonLists();
    CPanelVirevevoPlus::OnFinishApplied();
}

// An open hands the flags over once the areas stand on their rows, whose button ids the
// records are read for, and again once the layout's keys are marked over them.
void CCombinableButtonsPanel::LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> &flags)
{
    if (m_listsFinishId != Doc().m_PanelInfo.BezelFinishId)
        ReadButtonLists();
    // Flags for unknown numbers and obsolete areas are skipped, and any non-zero flag is stored as
    // 1.
    for (const SSavedInLayoutFlag &flag : flags) {
        CAreaVirevevo *area = Area(flag.PanelButtonNumber);
        if (area && !area->IsObsolete)
            area->IsVisible = flag.IsVisible ? 1 : 0;
    }
}

QString CCombinableButtonsPanel::BuildLayoutParts(int quantity)
{
    CPanelDocument &doc = MutableDoc();
    doc.m_nTotalParts = 0;
    if (quantity <= 0)
        return {};
    const auto shown = [this](int buttonId) {
        const CAreaVirevevo *area = GetAreaById(buttonId);
        return area && area->IsVisible && !area->IsHidden;
    };

    // A part number goes into counted once for each use, while countOnce puts the part into listed
    // only at its first use. A part on three shown buttons, ordered with quantity 2, therefore
    // gives one line with 3 * 2 = 6 pieces.
    QStringList counted;
    std::vector<const SBezelPartAreaImage *> listed;
    std::vector<const SBezelPartAreaImage *> grouped;
    const auto countOnce = [&](const SBezelPartAreaImage &part) {
        if (!counted.contains(part.PartNumber))
            listed.push_back(&part);
        counted << part.PartNumber;
    };
    for (const SBezelPartAreaImage &part : doc.m_lstPartAreaImages) {
        if (part.SingleAreaId != -1) {
            if (part.IncludePartInOrder && !part.IsAreaGrouped && shown(part.SingleAreaId))
                countOnce(part);
        } else if (part.IncludePartInOrder) {
            if (part.IsAreaGrouped) {
                grouped.push_back(&part);
            } else {
                listed.push_back(&part);
                counted << part.PartNumber;
            }
        }
    }
    // A grouped part counts once per record however many of its areas are shown, and its line
    // follows those of the other parts.
    for (const SBezelPartAreaImage *part : grouped) {
        const std::list<int> ids = CollectIdsFromLists({part->GroupedAreaid});
        if (std::any_of(ids.cbegin(), ids.cend(), shown))
            countOnce(*part);
    }

    QString list;
    for (const SBezelPartAreaImage *part : listed) {
        const int n = static_cast<int>(counted.count(part->PartNumber)) * quantity;
        doc.m_nTotalParts += n;
        if (n > 0)
            list += OrderText::PartLine(n, part->PartModelName, part->PartNumber, part->PartDescription);
    }
    return list;
}
