// Questions about a panel's digital and analog joins. The new format answers from the
// panel's own reserved joins; the old format from the join-definitions column of the
// panel, or, for panels of the DOVREK compiler, from the reserved join lists, each
// found through the panel's family and its project equivalent.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/TextBuffer.h"

namespace {

// The lookup uses find, so asking never adds a key. The result points into the collection, which
// keeps ownership: it holds until that entry is replaced or the collection is dropped.
const CJoinList *heldEntry(const CVorpex32App::JoinMap &collection, const QString &key)
{
    // An empty name stands for a step that does not apply. It is turned away here, so even a list
    // filed under an empty name is not found by it.
    if (key.isEmpty())
        return nullptr;
    const auto found = collection.find(key);
    return found == collection.end() ? nullptr : found->second.get();
}

bool isEmpty(const std::unique_ptr<CVorpex32App::JoinMap> &collection)
{
    return !collection || collection->empty();
}

int writeName(const CJoinList &entry, int position, char *buf, int len)
{
    return WriteText(entry.Name(position), buf, len) ? 1 : 0;
}

} // namespace

// The result holds references, not copies: a cursor set through it moves the object's own cursor,
// and a map loaded after this call is seen through it. Any nonzero argument picks the analog set.
CVorpex32App::JoinKind CVorpex32App::Kind(int analog)
{
    if (analog)
        return {m_pAnalogJoinMap, m_pReservedAnalogMap, m_nAnalogJoinCursor, s_nAnalogDefCursor, s_nReservedAnalogCursor, 1};
    return {m_pDigitalJoinMap, m_pReservedDigitalMap, m_nDigitalJoinCursor, s_nDigitalDefCursor, s_nReservedDigitalCursor, 0};
}

// Looks up to three entries: the panel's own, its family's and its project equivalent's.
// FamilyEquivalent leaves out the own entry, PanelEquivalent the family's, and
// PanelFamilyEquivalent tries all three. Without an own entry, but with a family list F and an
// equivalent's list E, steps is {F, E}, searched is F and equivalent is E.
CVorpex32App::ChainEntries CVorpex32App::LookUpChain(const JoinMap &collection, KeyChain chain, const QString &panel) const
{
    const CJoinList *own = chain == KeyChain::FamilyEquivalent ? nullptr : heldEntry(collection, panel);
    const CJoinList *family = nullptr;
    if (chain != KeyChain::PanelEquivalent) {
        // The family panel stands in only where the family column has no entry.
        family = heldEntry(collection, GetFamilyColumnName(panel));
        if (!family)
            family = heldEntry(collection, GetFamilyPanelName(panel));
    }
    ChainEntries entries;
    entries.equivalent = heldEntry(collection, GetProjEquivName(panel));
    // The order here is the order of preference. Missing entries are dropped, so users of steps
    // need no null test, but steps may be empty.
    for (const CJoinList *entry : {own, family, entries.equivalent}) {
        if (entry)
            entries.steps.push_back(entry);
    }
    // For searches an own entry hides the family's, although steps keeps both.
    entries.searched = own ? own : family;
    return entries;
}

// Asks at most two lists, searched and then equivalent. A join missing from the panel's own list
// is therefore not sought in the family's, only in the equivalent's. The entry is null exactly
// when the position is -1, so callers need test only one of them.
std::pair<const CJoinList *, int> CVorpex32App::SearchChain(const ChainEntries &entries,
                                                            const std::function<int(const CJoinList &)> &indexOf)
{
    for (const CJoinList *entry : {entries.searched, entries.equivalent}) {
        const int position = entry ? indexOf(*entry) : -1;
        if (position >= 0)
            return {entry, position};
    }
    return {nullptr, -1};
}

// The new format's way to a panel's joins: they are loaded the first time the panel is asked about
// and taken from the map afterwards.
const CJoinList *CVorpex32App::ReservedJoinEntry(const JoinKind &kind, const QString &panel)
{
    if (panel.isEmpty())
        return nullptr;
    if (!HasMapEntry(kind.joins, panel))
        LoadReservedJoins(panel, nullptr);
    // The map is tested again because the load may have left none; as kind.joins is a reference, a
    // map made by the load is visible here.
    return kind.joins ? heldEntry(*kind.joins, panel) : nullptr;
}

// Answers 1 when there is no map yet, or when the map has lists but none under the current panel,
// its family column or its family panel. A map that is held but empty answers 0, so an analog load
// that broke off while reading is not repeated at each question.
int CVorpex32App::NeedsReservedList(const JoinKind &kind) const
{
    if (!kind.reserved)
        return 1;
    const JoinMap &lists = *kind.reserved;
    return !lists.empty() && !heldEntry(lists, m_strCurrentPanel) && !heldEntry(lists, GetFamilyColumnName(m_strCurrentPanel))
                   && !heldEntry(lists, GetFamilyPanelName(m_strCurrentPanel))
               ? 1
               : 0;
}

// Picks the reserved lists or the join definitions by the current panel's compiler. The chain is
// set even when null is returned. Join definitions use PanelEquivalent whatever chain the caller
// asked for; reservedChain counts for the reserved lists alone.
const CVorpex32App::JoinMap *CVorpex32App::OldFormatJoins(const JoinKind &kind, KeyChain reservedChain, KeyChain *chain)
{
    const bool reserved = IsDovrekCompilerPanel(QString());
    const std::unique_ptr<JoinMap> &collection = reserved ? kind.reserved : kind.joins;
    *chain = reserved ? reservedChain : KeyChain::PanelEquivalent;
    return isEmpty(collection) ? nullptr : collection.get();
}

// Writes the name at position 0 and prepares the walk that GetNextJoinDescription continues from
// position 1.
int CVorpex32App::GetFirstJoinDescription(int analog, char *buf, int len)
{
    const JoinKind kind = Kind(analog);
    kind.cursor = 1;
    // The old format's two cursors are not touched here: the cleared flag makes the next
    // GetNextJoinDescription put its cursor back to 1. Digital, analog and keyboard joins share
    // this one flag, so finish one enumeration before starting another.
    m_bJoinListContinues = 0;
    if (m_bNewFormat) {
        const CJoinList *entry = ReservedJoinEntry(kind, m_strCurrentPanel);
        return entry && entry->Count() > 0 ? writeName(*entry, 0, buf, len) : 0;
    }
    if (IsDovrekCompilerPanel(QString()) && NeedsReservedList(kind))
        LoadReservedList(analog);
    KeyChain chain{};
    const JoinMap *collection = OldFormatJoins(kind, KeyChain::PanelFamilyEquivalent, &chain);
    if (!collection)
        return 0;
    // An entry without names gives way to the next step of the chain.
    for (const CJoinList *entry : LookUpChain(*collection, chain, m_strCurrentPanel).steps) {
        if (entry->Count() > 0)
            return writeName(*entry, 0, buf, len);
    }
    return 0;
}

// With three names, First writes name 0, two calls write names 1 and 2, and the next finds the
// cursor at 3, sets it back to 1 and answers 0. The flag stays set, so a further call without a
// First starts again at name 1.
int CVorpex32App::GetNextJoinDescription(int analog, char *buf, int len)
{
    const JoinKind kind = Kind(analog);
    if (m_bNewFormat) {
        if (!m_bJoinListContinues)
            kind.cursor = 1;
        const CJoinList *entry = ReservedJoinEntry(kind, m_strCurrentPanel);
        // In the new format a name that cannot be written ends the walk like the end of the list:
        // the cursor goes back to 1.
        if (entry && kind.cursor < entry->Count() && writeName(*entry, kind.cursor, buf, len)) {
            ++kind.cursor;
            m_bJoinListContinues = 1;
            return 1;
        }
        kind.cursor = 1;
        return 0;
    }
    // No reserved list is built here, so the old format relies on First or another question having
    // loaded it.
    KeyChain chain{};
    const JoinMap *collection = OldFormatJoins(kind, KeyChain::PanelFamilyEquivalent, &chain);
    if (!collection)
        return 0;
    // Bound by reference, so the changes below last until the next call. Each source has its own
    // cursor.
    int &position = chain == KeyChain::PanelEquivalent ? kind.definitionsCursor : kind.reservedCursor;
    if (!m_bJoinListContinues)
        position = 1;
    const std::vector<const CJoinList *> steps = LookUpChain(*collection, chain, m_strCurrentPanel).steps;
    if (steps.empty())
        return 0;
    // Only the first entry of the chain is walked. One with no name or a single name ends at once,
    // since position 1 is already past its end.
    const CJoinList &entry = *steps.front();
    if (position >= entry.Count()) {
        position = 1;
        return 0;
    }
    m_bJoinListContinues = 1;
    // The cursor has not moved yet and the flag is set, so after a failed write the next call
    // tries the same name again.
    if (!writeName(entry, position, buf, len))
        return 0;
    ++position;
    return 1;
}

// Asks the digital joins first, so a name found in both kinds gives the digital number. 0 means
// that no join was found.
int CVorpex32App::GetJoinValue(const QString &name)
{
    const auto byName = [&name](const CJoinList &entry) { return entry.IndexOfName(name); };
    for (const int analog : {0, 1}) {
        const JoinKind kind = Kind(analog);
        if (m_bNewFormat) {
            const CJoinList *entry = ReservedJoinEntry(kind, m_strCurrentPanel);
            const int position = entry ? byName(*entry) : -1;
            // In the new format a join numbered 0 counts as not found, and the search goes on to
            // the analog joins.
            if (position >= 0 && entry->m_pnJoins[size_t(position)] != 0)
                return entry->m_pnJoins[size_t(position)];
            continue;
        }
        // The reserved lists are not built here: only the other questions build them.
        KeyChain chain{};
        const JoinMap *collection = OldFormatJoins(kind, KeyChain::PanelFamilyEquivalent, &chain);
        if (!collection)
            continue;
        const auto [entry, position] = SearchChain(LookUpChain(*collection, chain, m_strCurrentPanel), byName);
        if (entry)
            return entry->m_pnJoins[size_t(position)];
    }
    return 0;
}

int CVorpex32App::GetJoinDescription(const QString &panel, char *buf, int len, int join, int kind)
{
    const QString &key = panel.isEmpty() ? m_strCurrentPanel : panel;
    const auto byJoin = [join](const CJoinList &entry) { return entry.IndexOfJoin(join); };
    if (m_bNewFormat) {
        // In the new format any nonzero kind means analog; the old format below accepts only 0 and
        // 1.
        const CJoinList *entry = ReservedJoinEntry(Kind(kind != 0), key);
        const int position = entry ? byJoin(*entry) : -1;
        return position >= 0 ? writeName(*entry, position, buf, len) : 0;
    }
    if (kind != 0 && kind != 1)
        return 0;
    // The current panel's compiler decides, whichever panel is asked about.
    const JoinKind joins = Kind(kind);
    // Loads only when there is no map at all. The list is built for the current panel, while the
    // search below goes by key, which may name another panel.
    if (IsDovrekCompilerPanel(QString()) && !joins.reserved)
        LoadReservedList(kind);
    KeyChain chain{};
    const JoinMap *collection = OldFormatJoins(joins, KeyChain::FamilyEquivalent, &chain);
    if (!collection)
        return 0;
    const auto [entry, position] = SearchChain(LookUpChain(*collection, chain, key), byJoin);
    return entry ? writeName(*entry, position, buf, len) : 0;
}

// Here type 1 is digital and 2 is analog, unlike the 0 and 1 of the other questions. The new
// format takes every type but 1 as analog; the old one answers 0 for other types.
int CVorpex32App::IsReservedJoin(int join, int type)
{
    const auto byJoin = [join](const CJoinList &entry) { return entry.IndexOfJoin(join); };
    if (m_bNewFormat) {
        const CJoinList *entry = ReservedJoinEntry(Kind(type != 1), m_strCurrentPanel);
        return entry && byJoin(*entry) >= 0 ? 1 : 0;
    }
    if (type != 1 && type != 2)
        return 0;
    const JoinKind kind = Kind(type == 2);
    if (IsDovrekCompilerPanel(QString()) && NeedsReservedList(kind))
        LoadReservedList(kind.analog);
    KeyChain chain{};
    const JoinMap *collection = OldFormatJoins(kind, KeyChain::FamilyEquivalent, &chain);
    if (!collection)
        return 0;
    return SearchChain(LookUpChain(*collection, chain, m_strCurrentPanel), byJoin).first ? 1 : 0;
}

// Gives the range text and flag of an analog join, or nothing when the join is unknown.
// GetResAnalogValue and GetResAnalogFlag each take one half of the answer.
std::optional<std::pair<QString, int>> CVorpex32App::FindAnalogReservedJoin(int join)
{
    if (m_bNewFormat) {
        // The cast gives null both for a missing entry and for one of another type, so a single
        // test covers both.
        const auto *entry = dynamic_cast<const CAnalogReservedJoinData *>(ReservedJoinEntry(Kind(1), m_strCurrentPanel));
        const int position = entry ? entry->IndexOfJoin(join) : -1;
        if (position < 0)
            return std::nullopt;
        const auto at = size_t(position);
        return std::pair{JoinRangeText(entry->m_pnMin[at], entry->m_pnMax[at]), entry->m_pnFlags[at]};
    }
    if (!m_pAnalogValueMap)
        LoadAnalogValues();
    if (!m_pAnalogValueMap)
        return std::nullopt;
    // The map is keyed by 16 bits, so only the low 16 bits of join count: 65537 finds the entry of
    // join 1.
    const auto found = m_pAnalogValueMap->find(quint16(join));
    if (found == m_pAnalogValueMap->end())
        return std::nullopt;
    return std::pair{found->second->m_strRange, found->second->m_nFlag};
}

int CVorpex32App::GetResAnalogValue(int join, char *buf, int len)
{
    const auto found = FindAnalogReservedJoin(join);
    return found && WriteText(found->first, buf, len) ? 1 : 0;
}

int CVorpex32App::GetResAnalogFlag(int join)
{
    const auto found = FindAnalogReservedJoin(join);
    // 0 stands for an unknown join as well as for a stored flag of 0; callers cannot tell them
    // apart.
    return found ? found->second : 0;
}
