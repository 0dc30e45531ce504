/*
 * Carries out the changes of arrangement: combining buttons into a larger one, taking one apart,
 * splitting a key into pieces and putting the pieces back. Each works by switching IsVisible and
 * IsSelected on areas that already exist. On an embedded document the announced combining and the
 * uncombining ask through PanelEvents first and stop on a refusal. Every operation ends by
 * recounting the selected spaces and then raising its own event, so listeners see the new totals.
 */
#include "virevevo/models/combinable/CombinableButtonsPanel.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"

namespace {

const QString CombiningCaption = QStringLiteral("Combining buttons");
const QString UncombiningCaption = QStringLiteral("Uncombining buttons");

} // namespace

// Deselecting goes with hiding, since SelectedAreas looks at IsSelected alone and would still
// return a hidden button.
void CCombinableButtonsPanel::Hide(CAreaVirevevo &area)
{
    area.IsVisible = 0;
    area.IsSelected = 0;
}

// The count becomes 1 but the spaces keep their old value, so the caller must run
// RecountSelectedSpaces afterwards. Other areas are not deselected here; the callers hide the
// buttons being replaced.
void CCombinableButtonsPanel::SelectAlone(CAreaVirevevo &area)
{
    area.IsVisible = 1;
    area.IsSelected = 1;
    MutableDoc().m_nSelectedArea = IndexOf(&area);
    m_picks.Set(1, m_picks.Room());
}

// The clicks keep the count of spaces as buttons are added and taken away; after an
// operation the buttons themselves say what is selected.
void CCombinableButtonsPanel::RecountSelectedSpaces()
{
    int spaces = 0;
    for (const CAreaVirevevo *area : SelectedAreas())
        spaces += RecordOf(area).SpacesTaken;
    m_picks.Set(m_picks.Count(), spaces);
}

QVariantList CCombinableButtonsPanel::IndexesOf(const std::vector<CAreaVirevevo *> &areas) const
{
    QVariantList indexes;
    for (const CAreaVirevevo *area : areas)
        indexes << IndexOf(area);
    return indexes;
}

// Needs at least two areas, because at() throws when the second is missing. Only the first two are
// named in the combine question, while the cue question covers all areas that lose their
// programming.
bool CCombinableButtonsPanel::OfferCombine(const std::vector<CAreaVirevevo *> &areas)
{
    CPanelDocument &doc = MutableDoc();
    bool ok = PanelEvents::FireCombine(doc, IndexOf(areas.at(0)), IndexOf(areas.at(1)));
    if (ok)
        PanelEvents::FireConfigurationLayoutChanged(doc, QStringLiteral("CombineButtons"));
    // Works on a copy, as GetAreasLosingProgramming erases from the vector it is given.
    std::vector<CAreaVirevevo *> losing = areas;
    GetAreasLosingProgramming(losing, true);
    if (ok)
        ok = PanelEvents::FireRemoveProgrammableCues(doc, IndexesOf(losing), int(losing.size()), CombiningCaption);
    return ok;
}

void CCombinableButtonsPanel::CombineSelectedButtons()
{
    const std::vector<CAreaVirevevo *> selected = SelectedAreas();
    CombineAreas(selected, Doc().IsEmbedded() && selected.size() >= 2, true);
}

void CCombinableButtonsPanel::CombineButtons(int first, int second)
{
    if (!IsButtonIndex(first) || !IsButtonIndex(second) || first == second)
        return;
    CombineAreas({Area(first), Area(second)}, Doc().IsEmbedded(), true);
}

// Asks no questions and skips the check for pieces of a split key. The result is true even when no
// covering button was found and nothing changed.
bool CCombinableButtonsPanel::CombineEngravableAreas()
{
    CombineAreas(SelectedAreas(), false, false);
    return true;
}

void CCombinableButtonsPanel::CombineAreas(const std::vector<CAreaVirevevo *> &areas, bool offer, bool announced)
{
    if (areas.empty())
        return;
    // Pieces go back into their whole through UnsplitButton, which sends its own events and does
    // its own recount.
    if (announced && ArePiecesOfOneButton(areas)) {
        if (offer && !OfferCombine(areas))
            return;
        UnsplitButton(IndexOf(areas.front()));
        return;
    }

    QStringList lists;
    std::list<int> covered;
    int total = 0;
    for (const CAreaVirevevo *area : areas) {
        const SCombinableButtonInfo record = RecordOf(area);
        lists << record.NonVisibleButtonAreaId;
        covered.push_back(area->ButtonId);
        total += record.SpacesTaken;
    }
    // The covering button must take exactly the summed spaces and list all the chosen buttons:
    // one-space buttons 4 and 5 need a two-space button whose list holds both ids. It is looked up
    // before the offer, so no question is asked when there is nothing to combine into.
    CAreaVirevevo *covering = AreaOfId(FindCoveringButton(lists, total, covered));
    if (!covering || (offer && !OfferCombine(areas)))
        return;
    for (CAreaVirevevo *area : areas)
        Hide(*area);
    SelectAlone(*covering);

    CPanelDocument &doc = MutableDoc();
    if (announced && doc.IsEmbedded()) {
        PanelEvents::FireAreaListChanged(doc, {IndexOf(covering)}, 1, CombiningCaption);
        PanelEvents::FireConfigurationChanged(doc);
    }
    RecountSelectedSpaces();
    CombineButtonsEvent.raise();
}

void CCombinableButtonsPanel::UncombineButton(int areaIndex)
{
    if (!IsButtonIndex(areaIndex))
        return;
    CAreaVirevevo &combined = *Area(areaIndex);
    const SCombinableButtonInfo record = RecordOf(&combined);
    // A button that claims to split but names no pieces stays as it is.
    if (record.CanSplit && !SplitsIntoAreas(record))
        return;

    CPanelDocument &doc = MutableDoc();
    const bool embedded = doc.IsEmbedded();
    // All questions come before the first area is changed, so a refusal leaves the arrangement as
    // it was.
    if (embedded) {
        bool ok = PanelEvents::FireUnCombine(doc, areaIndex);
        if (ok)
            PanelEvents::FireConfigurationLayoutChanged(doc, QStringLiteral("UncombineButtons"));
        std::vector<CAreaVirevevo *> losing{&combined};
        // With false the cues are compared with those of one-space buttons, the size that comes
        // back below.
        GetAreasLosingProgramming(losing, false);
        if (ok)
            ok = PanelEvents::FireRemoveProgrammableCues(doc, IndexesOf(losing), 1, UncombiningCaption);
        if (!ok)
            return;
    }

    Hide(combined);
    std::vector<CAreaVirevevo *> shown;
    // Only one-space buttons return. If a three-space button lists 4, 5, 6 and the two-space 20,
    // then 20 stays hidden.
    for (const int id : ParseIds({record.NonVisibleButtonAreaId})) {
        const SCombinableButtonInfo single = GetButtonRecord(id);
        CAreaVirevevo *area = AreaOfId(id);
        // A "-1" button does not come back when the button over it is taken apart.
        if (area && single.SpacesTaken == 1 && single.CombinableWithButtonAreaId != QLatin1String("-1")) {
            area->IsVisible = 1;
            shown.push_back(area);
        }
    }
    if (record.CanSplit)
        SplitKey(combined, record);
    if (embedded) {
        // SplitKey has already announced its pieces, so only a plain uncombine sends the area list
        // here.
        if (!record.CanSplit)
            PanelEvents::FireAreaListChanged(doc, IndexesOf(shown), int(shown.size()), UncombiningCaption);
        PanelEvents::FireConfigurationChanged(doc);
    }
    RecountSelectedSpaces();
    UncombineButtonsEvent.raise();
}

void CCombinableButtonsPanel::SplitButton(int areaIndex)
{
    if (!IsSplittableKey(areaIndex))
        return;
    CAreaVirevevo &whole = *Area(areaIndex);
    SplitKey(whole, RecordOf(&whole));
}

// The record must have passed SplitsIntoAreas, as it has in both callers. The pieces are used
// without a null check, and back() needs at least one of them.
void CCombinableButtonsPanel::SplitKey(CAreaVirevevo &whole, const SCombinableButtonInfo &record)
{
    Hide(whole);
    std::vector<CAreaVirevevo *> pieces;
    for (const int id : ParseIds({record.SplitIntoButtonAreaId})) {
        CAreaVirevevo *piece = AreaOfId(id);
        piece->IsVisible = 1;
        pieces.push_back(piece);
    }
    CPanelDocument &doc = MutableDoc();
    // The last piece takes the selection over from the hidden whole.
    pieces.back()->IsSelected = 1;
    doc.m_nSelectedArea = IndexOf(pieces.back());
    if (doc.IsEmbedded())
        PanelEvents::FireAreaListChanged(doc, IndexesOf(pieces), int(pieces.size()), UncombiningCaption);
    RecountSelectedSpaces();
    SplitButtonsEvent.raise();
}

// Any one visible piece is enough, because its record names the whole, and the whole's list then
// names the other buttons to hide.
void CCombinableButtonsPanel::UnsplitButton(int areaIndex)
{
    if (!IsPieceOfSplitKey(areaIndex))
        return;
    CAreaVirevevo &piece = *Area(areaIndex);
    CAreaVirevevo *whole = WholeOfPiece(RecordOf(&piece));
    // Hidden on its own, so that it goes even when the whole's list does not name it.
    Hide(piece);
    SelectAlone(*whole);
    for (const int id : ParseIds({GetButtonRecord(whole->ButtonId).NonVisibleButtonAreaId})) {
        if (CAreaVirevevo *other = AreaOfId(id))
            Hide(*other);
    }
    CPanelDocument &doc = MutableDoc();
    if (doc.IsEmbedded()) {
        PanelEvents::FireAreaListChanged(doc, {IndexOf(whole)}, 1, CombiningCaption);
        PanelEvents::FireConfigurationChanged(doc);
    }
    RecountSelectedSpaces();
    UnsplitButtonsEvent.raise();
}
