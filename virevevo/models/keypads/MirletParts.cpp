/*
 * Counts the caps in the order and turns the counts into part lines, a short summary and a total.
 * CountParts feeds both texts, but only BuildLayoutParts writes the total to the document, so
 * asking for a summary leaves it alone. The other methods set line stacking and visibility on the
 * panel's own areas.
 */
#include "virevevo/models/keypads/PanelMirlet.h"

#include "virevevo/models/keypads/TwoPartOrder.h"
#include "virevevo/panel/order/OrderText.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

// A summary names a part by its name's first word.
QString firstWord(const QString &name)
{
    return name.section(QLatin1Char(' '), 0, 0);
}

} // namespace

CPanelMirlet::Parts CPanelMirlet::CountParts(int quantity) const
{
    Parts parts;
    for (const CAreaMirlet &area : ButtonAreas<CAreaMirlet>()) {
        if (OrderText::IsCountedButton(area))
            ++(area.IsFirstInRow() ? parts.longCaps : parts.smallCaps);
    }
    // No quantity orders no part; two small caps are one part.
    parts.longCaps *= std::max(quantity, 0);
    // Halving comes after multiplying, so odd caps pair up across panels: 5 small caps for 3
    // panels make 15 / 2 = 7 parts, where halving first would give 6.
    parts.smallCaps = parts.smallCaps * std::max(quantity, 0) / 2;
    parts.names = TwoPartOrder::NamesOf(Doc().m_PanelInfo.ModelId);
    return parts;
}

QString CPanelMirlet::BuildLayoutParts(int quantity)
{
    const Parts parts = CountParts(quantity);
    MutableDoc().m_nTotalParts = parts.longCaps + parts.smallCaps;
    return TwoPartOrder::PartList(parts.longCaps, parts.smallCaps, parts.names);
}

QString CPanelMirlet::GetPartsSummary()
{
    const Parts parts = CountParts(1);
    const QString longPart = QStringLiteral("%1:%2").arg(firstWord(parts.names.longCaps)).arg(parts.longCaps);
    const QString smallPart = QStringLiteral("%1:%2").arg(firstWord(parts.names.smallCaps)).arg(parts.smallCaps);
    if (parts.longCaps >= 1 && parts.smallCaps >= 1)
        return longPart + QLatin1Char(',') + smallPart;
    // With neither kind counted, the small caps' entry is returned with a count of 0.
    return parts.longCaps >= 1 ? longPart : smallPart;
}

int CPanelMirlet::SetInputDlgLineCount(const CAreaVirevevo &area) const
{
    const int index = area.PanelButtonNumber;
    CAreaMirlet *own = IsButtonIndex(index) ? RowArea(index) : nullptr;
    if (index == 0 || (own && own->IsFirstInRow()))
        return 2;
    // The panel's area and, through the dialog, its copy lose their stacked lines.
    if (own)
        own->IsVertical = 0;
    return 1;
}

void CPanelMirlet::LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> &flags)
{
    // Areas without a flag keep their visibility; if a number is repeated, its last flag wins.
    for (const SSavedInLayoutFlag &flag : flags) {
        if (IsButtonIndex(flag.PanelButtonNumber))
            Area(flag.PanelButtonNumber)->IsVisible = flag.IsVisible ? 1 : 0;
    }
}
