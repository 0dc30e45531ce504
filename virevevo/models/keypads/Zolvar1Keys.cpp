/*
 * Works out the order from the keys' exclusion flags and flips those flags for one key or for a
 * whole set. A set is all the keys whose index has the same parity. Toggling the selected key also
 * repaints it and marks the document modified, while the set toggle only flips flags.
 */
#include "virevevo/models/keypads/PanelZolvar1.h"

#include "virevevo/panel/PanelDocument.h"

namespace {

constexpr int KeysPerPart = 5;
// The repaint of a toggled key reaches this far around it, so that its mark goes too.
constexpr int ToggleRepaintMargin = 500;

} // namespace

QString CPanelZolvar1::BuildLayoutParts(int quantity)
{
    CPanelDocument &doc = MutableDoc();
    if (quantity <= 0) {
        doc.m_nTotalParts = 0;
        return {};
    }
    // Multiplying first keeps keys that do not fill a part on one panel: 7 keys for 3 panels give
    // 21 / 5 = 4 parts, not 3.
    doc.m_nTotalParts = CountOrderedButtons() * quantity / KeysPerPart;
    return QStringLiteral("%1 : %2").arg(doc.m_nTotalParts).arg(doc.m_PanelInfo.ModelId);
}

QString CPanelZolvar1::GetPartsSummary()
{
    bool excluded[2] = {false, false};
    for (const auto &[index, area] : ModelAreas(Traits.model.lastIndex)) {
        // One excluded key is enough to mark its set: key 3 alone sets the odd entry, and the
        // summary ends in ":1".
        if (area.IsButton && area.IsVisible && area.IsHidden)
            excluded[index % 2] = true;
    }
    const int orderedSets = 2 - int(excluded[0]) - int(excluded[1]);
    return Doc().m_PanelInfo.ModelId.section(QLatin1Char(' '), 0, 0) + QLatin1Char(':') + QString::number(orderedSets);
}

void CPanelZolvar1::ToggleSelectedAreaState()
{
    CPanelDocument &doc = MutableDoc();
    const int selected = doc.m_nSelectedArea;
    const std::optional<RECT> changed = SetAreaState(selected, GetAreaState(selected) == 0 ? 1 : 0);
    if (!changed)
        return;
    if (Context().view) {
        const RECT &a = *changed;
        // Since y grows upwards, the margin is added to the top and taken off the bottom to
        // enlarge the rectangle.
        RECT shown{a.left - ToggleRepaintMargin, a.top + ToggleRepaintMargin, a.right + ToggleRepaintMargin,
                   a.bottom - ToggleRepaintMargin};
        ScaleRectForDisplay(&shown);
        Context().view->InvalidateDeviceRect(shown);
    }
    doc.SetModifiedFlag(true);
}

void CPanelZolvar1::ToggleAlternateAreas(int areaNumber)
{
    // The remainder of a negative odd number is -1, so the test compares with 0 and not with 1.
    const int first = areaNumber % 2 != 0 ? 1 : 2;
    for (const auto &[index, area] : ModelAreas(Traits.model.lastIndex)) {
        // Each key flips on its own, so a partly excluded set stays mixed, the other way round.
        if (index % 2 == first % 2)
            area.IsHidden = area.IsHidden == 0 ? 1 : 0;
    }
}
