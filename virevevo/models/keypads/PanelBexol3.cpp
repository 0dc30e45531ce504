/*
 * Counts every ordered cap, long or small, as a whole part, and picks the dialog's line count by
 * cap height. Both methods write to the panel's data: the order total in one, the area's stacking
 * flag in the other.
 */
#include "virevevo/models/keypads/FixedKeypads.h"

#include "virevevo/models/keypads/TwoPartOrder.h"
#include "virevevo/panel/order/OrderText.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

// A cap taller than this takes two lines.
constexpr int TwoLineCapHeight = 200;

} // namespace

int CPanelBexol3::SetInputDlgLineCount(const CAreaVirevevo &area) const
{
    const int index = area.PanelButtonNumber;
    // Since y grows upwards, top minus bottom is the height; a cap of exactly 200 does not count
    // as taller.
    if (area.Rect.top - area.Rect.bottom > TwoLineCapHeight || index == 0)
        return 2;
    if (CAreaVirevevo *own = Area(index))
        own->IsVertical = 0;
    return 0;
}

QString CPanelBexol3::BuildLayoutParts(int quantity)
{
    CPanelDocument &doc = MutableDoc();
    int longCaps = 0;
    int smallCaps = 0;
    for (const auto &[index, area] : ModelAreas(LastAreaIndex())) {
        if (OrderText::IsCountedButton(area))
            ++(index <= LastLongCap ? longCaps : smallCaps);
    }
    // No quantity orders no part.
    longCaps *= std::max(quantity, 0);
    smallCaps *= std::max(quantity, 0);
    doc.m_nTotalParts = longCaps + smallCaps;

    return TwoPartOrder::PartList(longCaps, smallCaps, TwoPartOrder::NamesOf(doc.m_PanelInfo.ModelId));
}
