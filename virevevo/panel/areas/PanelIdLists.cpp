/*
 * Answers membership and counting questions about id lists kept as text, using the IdList parsers.
 * Plain lists are compared token by token, while the extended form is first expanded against a
 * highest id, which differs between its two callers here.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/records/BezelPartAreaImage.h"
#include "virevevo/records/PanelLayoutPartData.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/areas/IdList.h"

#include <algorithm>

int CPanelVirevevo::GetUnusedPartCount(const SPanelLayoutPartData &part) const
{
    int count = part.PartCount;
    for (int i = 0; i <= LastAreaIndex(); ++i) {
        const CAreaVirevevo &area = *m_ppAreas[static_cast<std::size_t>(i)];
        // A part is used up by an area that is both hidden and visible, as the two flags are
        // separate, and whose id the part lists. A count of 4 with three such areas leaves 1.
        if (area.IsHidden && area.IsVisible && IsIdInList(area.ButtonId, part.AreaIds))
            --count;
    }
    return count;
}

bool CPanelVirevevo::IsIdInList(int id, const QString &idList) const
{
    const QStringList tokens = IdList::Tokens(idList);
    // Numbers are compared, not texts, so " 07" matches 7. A range is not expanded: "3-5" matches
    // 3 only.
    return std::any_of(tokens.cbegin(), tokens.cend(), [id](const QString &t) { return IdList::ToInt(t) == id; });
}

std::list<int> CPanelVirevevo::CollectIdsFromLists(const QStringList &idLists) const
{
    std::list<int> ids;
    for (const QString &text : idLists)
        ids.splice(ids.end(), IdList::Parse(text));
    // Sorted across all the texts; duplicates stay.
    ids.sort();
    return ids;
}

bool CPanelVirevevo::ListContains(const std::list<int> &ids, int value) const
{
    return std::find(ids.cbegin(), ids.cend(), value) != ids.cend();
}

bool CPanelVirevevo::AreListValuesEqual(const std::list<int> &ids) const
{
    // Looks for the first neighbours that differ, so an empty list or a single value counts as
    // equal.
    return std::adjacent_find(ids.cbegin(), ids.cend(), std::not_equal_to<>()) == ids.cend();
}

bool CPanelVirevevo::IsEngravableTextAllowed(int panelButtonNumber) const
{
    // "All" names every area the panel holds, whose numbers may run past the count shown:
    // the two-column keypad's tall caps are numbered 13 and up while nine are shown.
    int highest = LastAreaIndex();
    for (const auto &area : m_ppAreas)
        highest = std::max(highest, area ? area->PanelButtonNumber : 0);
    return ListContains(IdList::ParseExtended(Doc().m_PanelInfo.AllowedEngravableText, highest), panelButtonNumber);
}

std::list<int> CPanelVirevevo::ParseIdListToStdList(const QString &idList) const
{
    return IdList::ParseExtended(idList, LastAreaIndex());
}
