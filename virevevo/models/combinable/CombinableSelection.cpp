/*
 * Turns mouse clicks into picked buttons and looks up the button and part records behind them.
 * OnButtonUp finds the area under the pointer and changes the selection through m_picks, with the
 * largest allowed number of spaces as its limit. GetConfigurationCode reads the visible buttons'
 * part records to form one number.
 */
#include "virevevo/models/combinable/CombinableButtonsPanel.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/areas/IdList.h"
#include "virevevo/panel/picking/MouseFlags.h"
#include "virevevo/panel/PanelDocument.h"

#include <algorithm>

CCombinableButtonsPanel::CCombinableButtonsPanel(const PanelContext &context)
    : CPanelVirevevoPlus(context, Traits.model)
{
}

CCombinableButtonsPanel::~CCombinableButtonsPanel() = default;

// Gives a copy of the first matching record, or a default one when the button has none, so callers
// need no check.
SCombinableButtonInfo CCombinableButtonsPanel::GetButtonRecord(int buttonId) const
{
    const std::list<SCombinableButtonInfo> &records = Doc().m_lstCombinableButtons;
    const auto record = std::find_if(records.cbegin(), records.cend(), [buttonId](const SCombinableButtonInfo &r) {
        return r.VisibleButtonAreaId == buttonId;
    });
    return record != records.cend() ? *record : SCombinableButtonInfo{};
}

void CCombinableButtonsPanel::OnButtonUp(unsigned flags, int x, int y, PaintContext *dc)
{
    const CPanelDocument &doc = Doc();
    const int most = MaxOfList(ParseAllowedSpaces(doc.m_PanelInfo.CombinableSpacesAllowed));
    POINT p{x, y};
    // The panel's rectangle runs from 0 down to -PanelHeight, so a negative y is converted to
    // device units before it meets the scaled rectangles.
    if (y < 0 && dc)
        p = dc->toDevice(p);

    RECT panelRect{0, 0, doc.m_PanelInfo.PanelWidth, -doc.m_PanelInfo.PanelHeight};
    ScaleRectForDisplay(&panelRect);
    int hit = 0;
    if (panelRect.contains(p)) {
        // The lowest-numbered area under the pointer wins; areas out of the layout or not counted
        // in the mode are passed over.
        for (int i = 1; i <= LastAreaIndex() && hit == 0; ++i) {
            const CAreaVirevevo &area = *Area(i);
            RECT r = area.Rect;
            ScaleRectForDisplay(&r);
            if (area.IsVisible && r.contains(p) && area.IsCountedInMode())
                hit = i;
        }
    }
    if (hit == 0) {
        m_picks.Clear(dc);
    } else {
        const int spaces = RecordOf(Area(hit)).SpacesTaken;
        // Ctrl extends the selection only while there is room. With a limit of 3 and two spaces
        // picked, adding a two-space button makes 4; if the selection cannot combine, only the new
        // button stays picked.
        if ((flags & MouseFlags::MkControl) != 0 && m_picks.Room() < most) {
            if (m_picks.Toggle(hit, spaces, dc) && !CanCombineSelection() && m_picks.Room() > most)
                m_picks.PickOnly(hit, spaces, dc);
            m_picks.MakeCurrent(hit, dc);
        } else {
            m_picks.PickOnly(hit, spaces, dc);
        }
    }
    LeftButtonUpEvent.raise();
}

int CCombinableButtonsPanel::GetConfigurationCode() const
{
    std::vector<const CAreaVirevevo *> shown;
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (area.IsVisible)
            shown.push_back(&area);
    }
    // Stable sorting keeps areas with equal layout order in their area order, so the code does not
    // vary. Parts "1", "2", "1" in that order read as 121.
    std::stable_sort(shown.begin(), shown.end(), [](const CAreaVirevevo *a, const CAreaVirevevo *b) {
        return a->ButtonLayoutOrder < b->ButtonLayoutOrder;
    });
    QString digits;
    for (const CAreaVirevevo *area : shown)
        digits += FindPartRecord(area->ButtonId).LayoutRepresentation;
    // Read as the C library reads a number, but a code past the range of an int stops at
    // its end instead of wrapping.
    return IdList::ToInt(digits);
}

// A record for the single button comes before any grouped one. Grouped records are searched from
// the end, so the last one naming the button wins.
SBezelPartAreaImage CCombinableButtonsPanel::FindPartRecord(int buttonId) const
{
    const std::list<SBezelPartAreaImage> &parts = Doc().m_lstPartAreaImages;
    const auto single = std::find_if(parts.cbegin(), parts.cend(),
                                     [buttonId](const SBezelPartAreaImage &p) { return p.SingleAreaId == buttonId; });
    if (single != parts.cend())
        return *single;
    const auto grouped = std::find_if(parts.crbegin(), parts.crend(), [&](const SBezelPartAreaImage &p) {
        return p.IsAreaGrouped && ListHasValue(ParseIds({p.GroupedAreaid}), buttonId);
    });
    return grouped != parts.crend() ? *grouped : SBezelPartAreaImage{};
}
