/*
 * Decides what may be combined, uncombined, split or unsplit, and finds the button that would
 * replace a set of buttons. Nothing here changes the document or its areas; the answers come from
 * the button records, their id lists and the selection. Judge holds the main rule: it takes the
 * buttons with the anchor last and checks their spaces, their neighbours and the covering button,
 * then whether they are pieces of one split button. The operations use the same lookups, so a
 * change to one affects both what is permitted and what is done.
 */
#include "virevevo/models/combinable/CombinableButtonsPanel.h"

#include "virevevo/panel/PanelDocument.h"

#include <algorithm>

// A null area gives a default record, so callers can read its fields without a test.
SCombinableButtonInfo CCombinableButtonsPanel::RecordOf(const CAreaVirevevo *area) const
{
    return area ? GetButtonRecord(area->ButtonId) : SCombinableButtonInfo{};
}

std::list<int> CCombinableButtonsPanel::ParseIds(const QStringList &idLists) const
{
    std::list<int> ids = CollectIdsFromLists(idLists);
    // unique() drops only neighbouring repeats: 4, 4, 5 becomes 4, 5, but a repeat further along
    // stays unless the ids arrive sorted.
    ids.unique();
    return ids;
}

// Areas are numbered from 1, which leaves 0 free to mean not found; Judge relies on this.
int CCombinableButtonsPanel::IndexOf(const CAreaVirevevo *area) const
{
    for (int i = 1; i <= LastAreaIndex(); ++i) {
        if (Area(i) == area)
            return i;
    }
    return 0;
}

// The order is that of the area indexes, not that of the clicks.
std::vector<CAreaVirevevo *> CCombinableButtonsPanel::SelectedAreas() const
{
    std::vector<CAreaVirevevo *> selected;
    for (int i = 1; i <= LastAreaIndex(); ++i) {
        if (Area(i)->IsSelected)
            selected.push_back(Area(i));
    }
    return selected;
}

bool CCombinableButtonsPanel::SplitsIntoAreas(const SCombinableButtonInfo &record) const
{
    const std::list<int> pieces = ParseIds({record.SplitIntoButtonAreaId});
    // The empty list needs its own test, because all_of is true for it and SplitKey must have at
    // least one piece.
    return !pieces.empty()
           && std::all_of(pieces.cbegin(), pieces.cend(), [this](int id) { return AreaOfId(id) != nullptr; });
}

CAreaVirevevo *CCombinableButtonsPanel::WholeOfPiece(const SCombinableButtonInfo &record) const
{
    return AreaOfId(record.UnsplitIntoButtonAreaId);
}

bool CCombinableButtonsPanel::ArePiecesOfOneButton(const std::vector<CAreaVirevevo *> &areas) const
{
    if (areas.size() < 2)
        return false;
    const SCombinableButtonInfo first = RecordOf(areas.front());
    // Every area must name the same whole as the first: two pieces of 20 pass, a piece of 20 with
    // a piece of 21 does not.
    return first.CanUnsplit && WholeOfPiece(first) != nullptr
           && std::all_of(areas.cbegin(), areas.cend(), [&](const CAreaVirevevo *area) {
                  const SCombinableButtonInfo record = RecordOf(area);
                  return record.CanUnsplit && record.UnsplitIntoButtonAreaId == first.UnsplitIntoButtonAreaId;
              });
}

// A key out of the arrangement is not split: its pieces would lie over the keys shown.
bool CCombinableButtonsPanel::IsSplittableKey(int areaIndex) const
{
    if (!IsButtonIndex(areaIndex) || !Area(areaIndex)->IsVisible)
        return false;
    const SCombinableButtonInfo record = RecordOf(Area(areaIndex));
    return record.CanSplit && SplitsIntoAreas(record);
}

bool CCombinableButtonsPanel::IsPieceOfSplitKey(int areaIndex) const
{
    if (!IsButtonIndex(areaIndex) || !Area(areaIndex)->IsVisible)
        return false;
    const SCombinableButtonInfo record = RecordOf(Area(areaIndex));
    return record.CanUnsplit && WholeOfPiece(record) != nullptr;
}

bool CCombinableButtonsPanel::CanSplitButton(int areaIndex) const
{
    return m_picks.Count() == 1 && IsSplittableKey(areaIndex);
}

bool CCombinableButtonsPanel::CanUnsplitButton(int areaIndex) const
{
    return m_picks.Count() == 1 && IsPieceOfSplitKey(areaIndex);
}

bool CCombinableButtonsPanel::CanUncombineButton(int areaIndex) const
{
    if (!IsButtonIndex(areaIndex))
        return false;
    const SCombinableButtonInfo record = RecordOf(Area(areaIndex));
    // The same test makes UncombineButton return without a change, so the two have to stay alike.
    if (record.CanSplit && !SplitsIntoAreas(record))
        return false;
    return record.SpacesTaken > 1 || record.CanSplit;
}

// While the selection can be combined, the role follows the button's own size. Otherwise a button
// is Merged when it is the one picked and can split, or when the selection can be uncombined.
IButtonCombining::Role CCombinableButtonsPanel::RoleOf(int areaIndex) const
{
    if (CanCombineSelection())
        return RecordOf(Area(areaIndex)).SpacesTaken <= 1 ? Role::Single : Role::Merged;
    return CanSplitButton(areaIndex) || CanUncombineSelection() ? Role::Merged : Role::None;
}

// Puts the document's current area last, where Judge expects the anchor: with 3, 5 and 8 selected
// and 5 current, the list is 3, 8, 5. It is empty when the current area is not a button.
std::vector<CAreaVirevevo *> CCombinableButtonsPanel::SelectionWithAnchor() const
{
    CAreaVirevevo *anchor = Area(Doc().m_nSelectedArea);
    if (!anchor || !IsButtonIndex(Doc().m_nSelectedArea))
        return {};
    std::vector<CAreaVirevevo *> list = GetOtherSelectedAreas(anchor->ButtonId);
    list.push_back(anchor);
    return list;
}

bool CCombinableButtonsPanel::CanCombineSelection() const
{
    const std::vector<CAreaVirevevo *> list = SelectionWithAnchor();
    return !list.empty() && IsCombinable(list);
}

ICombinableButtons::CombineRefusal CCombinableButtonsPanel::WhyNotCombinable() const
{
    const std::vector<CAreaVirevevo *> list = SelectionWithAnchor();
    // Judge reads the last element of its list, so an empty selection is answered here instead.
    return list.empty() ? CombineRefusal::NotNeighbours : Judge(list);
}

bool CCombinableButtonsPanel::CanCombineButtons(int first, int second) const
{
    if (!IsButtonIndex(first) || !IsButtonIndex(second))
        return false;
    // The anchor is the first button; the rule takes it last.
    return IsCombinable({Area(second), Area(first)});
}

ICombinableButtons::CombineRefusal CCombinableButtonsPanel::Judge(const std::vector<CAreaVirevevo *> &list) const
{
    const CPanelDocument &doc = Doc();
    int total = 0;
    for (const CAreaVirevevo *area : list)
        total += RecordOf(area).SpacesTaken;
    // Spaces are judged first, for pieces of a split button too. If 2 and 3 are allowed, two
    // one-space buttons make 2 and go on, while one alone makes 1 and is refused.
    if (!ListHasValue(ParseAllowedSpaces(doc.m_PanelInfo.CombinableSpacesAllowed), total))
        return CombineRefusal::Spaces;

    std::list<SCombinableEntry> entries;
    // A button may have several records, and each becomes an entry of its own; GetButtonRecord
    // would give only the first.
    for (const CAreaVirevevo *area : list) {
        for (const SCombinableButtonInfo &record : doc.m_lstCombinableButtons) {
            if (record.VisibleButtonAreaId == area->ButtonId)
                entries.push_back({QString::number(area->ButtonId), record.CombinableWithButtonAreaId,
                                   record.NonVisibleButtonAreaId});
        }
    }
    CombineRefusal refusal = CombineRefusal::NotNeighbours;
    if (AreAllCombinable(entries)) {
        const CAreaVirevevo *covering = AreaOfId(FindCoveringButtonForEntries(entries, total));
        const int index = IndexOf(covering);
        if (index != 0) {
            // AllowedCombinableButtons is compared with the area index, not the button id. A
            // covering button that exists but is not on that list changes the reason from
            // NotNeighbours to NotOffered.
            if (ListHasValue(ParseIdListToStdList(doc.m_PanelInfo.AllowedCombinableButtons), index))
                return CombineRefusal::None;
            refusal = CombineRefusal::NotOffered;
        }
    }

    // The pieces of one split button combine back into it.
    const SCombinableButtonInfo anchor = RecordOf(list.back());
    if (!anchor.CanUnsplit || WholeOfPiece(anchor) == nullptr)
        return refusal;
    // The anchor's whole goes in first and the anchor is skipped in the loop, so a second value
    // can only come from another button. Two pieces of 20 give 20, 20 and are accepted; 20, 21
    // keeps the earlier refusal.
    std::list<int> wholes{anchor.UnsplitIntoButtonAreaId};
    for (const CAreaVirevevo *area : list) {
        if (area->ButtonId != list.back()->ButtonId)
            wholes.push_back(RecordOf(area).UnsplitIntoButtonAreaId);
    }
    return wholes.size() > 1 && AreListValuesEqual(wholes) ? CombineRefusal::None : refusal;
}

std::list<int> CCombinableButtonsPanel::ParseAllowedSpaces(const QString &text) const
{
    return ParseIds({text});
}

// An empty list gives 0, since the search starts there, and negative values cannot win.
int CCombinableButtonsPanel::MaxOfList(std::list<int> values)
{
    int most = 0;
    for (const int value : values)
        most = std::max(most, value);
    return most;
}

bool CCombinableButtonsPanel::ListHasValue(std::list<int> values, int value)
{
    return std::find(values.cbegin(), values.cend(), value) != values.cend();
}

std::vector<CAreaVirevevo *> CCombinableButtonsPanel::GetOtherSelectedAreas(int anchorButtonId) const
{
    std::vector<CAreaVirevevo *> others = SelectedAreas();
    std::erase_if(others, [anchorButtonId](const CAreaVirevevo *area) { return area->ButtonId == anchorButtonId; });
    return others;
}

// An id counts as listed only as a whole id of the list: 2 is not in "12,13".
bool CCombinableButtonsPanel::AreAllCombinable(std::list<SCombinableEntry> entries) const
{
    // Each button has to be named by some entry, not by all of them. If 4 lists 5, 5 lists 4 and
    // 6, and 6 lists 5, the row passes although 4 and 6 do not name each other. The covering
    // button must still list all three.
    return std::all_of(entries.cbegin(), entries.cend(), [&](const SCombinableEntry &e) {
        const int id = e.ButtonId.toInt();
        return std::any_of(entries.cbegin(), entries.cend(), [&](const SCombinableEntry &f) {
            return IsIdInList(id, f.CombinableWithButtonAreaId);
        });
    });
}

// Candidates come from the lists of the chosen buttons, and each candidate's own list must name
// those buttons in return, so the records have to refer to each other both ways. The first match
// in list order wins, and 0 means none. For 4 and 5 with 2 spaces, a three-space candidate listing
// both is passed over.
int CCombinableButtonsPanel::FindCoveringButton(const QStringList &idLists, int spaces,
                                                const std::list<int> &covered) const
{
    for (const int id : ParseIds(idLists)) {
        const SCombinableButtonInfo record = GetButtonRecord(id);
        const std::list<int> hidden = ParseIds({record.NonVisibleButtonAreaId});
        if (record.SpacesTaken == spaces && std::all_of(covered.cbegin(), covered.cend(), [&](int coveredId) {
                return ListHasValue(hidden, coveredId);
            }))
            return id;
    }
    return 0;
}

int CCombinableButtonsPanel::FindCoveringButtonForEntries(std::list<SCombinableEntry> entries, int spaces) const
{
    QStringList lists;
    std::list<int> covered;
    for (const SCombinableEntry &entry : entries) {
        lists << entry.NonVisibleButtonAreaId;
        covered.push_back(entry.ButtonId.toInt());
    }
    return FindCoveringButton(lists, spaces, covered);
}

// Reduces the vector to the areas whose cues match no listed button of the resulting size. With
// countsHalves that size is the sum of the areas, a piece of a split key counting 0.5, so two
// pieces look for a one-space button. Without it the size is 1.
void CCombinableButtonsPanel::GetAreasLosingProgramming(std::vector<CAreaVirevevo *> &areas, bool countsHalves) const
{
    double total = 1.0;
    if (countsHalves) {
        total = 0.0;
        for (const CAreaVirevevo *area : areas) {
            const SCombinableButtonInfo record = RecordOf(area);
            total += record.CanUnsplit ? 0.5 : record.SpacesTaken;
        }
    }
    QStringList hidden;
    for (const CAreaVirevevo *area : areas)
        hidden << RecordOf(area).NonVisibleButtonAreaId;

    std::vector<const CAreaVirevevo *> kept;
    for (const int id : ParseIds(hidden)) {
        const CAreaVirevevo *other = AreaOfId(id);
        if (!other || RecordOf(other).SpacesTaken != total)
            continue;
        for (const CAreaVirevevo *area : areas) {
            // Both cues must agree; an area that matches keeps its programming and is erased from
            // the result below.
            if (other->InputCue == area->InputCue && other->OutputCue == area->OutputCue)
                kept.push_back(area);
        }
    }
    std::erase_if(areas, [&](const CAreaVirevevo *area) {
        return std::find(kept.cbegin(), kept.cend(), area) != kept.cend();
    });
}
