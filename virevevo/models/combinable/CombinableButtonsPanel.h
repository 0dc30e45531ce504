#pragma once

#include "virevevo/models/plus/PanelVirevevoPlus.h"
#include "virevevo/panel/picking/AreaPicks.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/CombinableButtons.h"
#include "virevevo/panel/capabilities/SavedInLayoutFlags.h"
#include "virevevo/records/BezelPartAreaImage.h"
#include "virevevo/records/CombinableButtonInfo.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <list>
#include <optional>
#include <vector>

// The family's table: one row per class, of the plus base's row type.
namespace CombinableTable {
inline constexpr PlusTraits CombinableButtons{
    .model = {.panelClass = PanelClass::CombinableButtons, .className = u"CCombinableButtonsPanel", .lineGap = 0}};
} // namespace CombinableTable

// One selected button while a combination is judged: its id as text and the two lists
// of its record that the judgement reads.
struct SCombinableEntry
{
    QString ButtonId;
    QString CombinableWithButtonAreaId;
    QString NonVisibleButtonAreaId;
};

// The panel whose area array holds every shape its buttons can take: each single space,
// each combined button over neighbouring spaces and each piece a button splits into. The
// visible areas are the current arrangement; the document's records of the buttons say
// which areas exclude each other, which may combine and how they split. A button's
// record is found by its button id; an area's index is its panel button number.
//
// Every id a record names is checked against the panel before anything changes: an
// operation whose covering button, pieces or whole button names no area stops with the
// layout untouched, and the predicates answer false for it.
class CCombinableButtonsPanel : public CPanelVirevevoPlus,
                                public CPickedCombining,
                                public ICombinableButtons,
                                public ISavedInLayoutFlags
{
public:
    static constexpr const PlusTraits &Traits = CombinableTable::CombinableButtons;

    explicit CCombinableButtonsPanel(const PanelContext &context);
    ~CCombinableButtonsPanel() override;

    // ---- Its lists and its layout (CombinableLayout.cpp) ----
    // The document's lists of the button records and of the finish's part and drawing
    // pictures are read when a layout is made or opened and when another finish is
    // applied; a new layout then takes out what its initially shown buttons cover.
    bool InitNewLayout() override;
    void OnFinishApplied() override;
    // The saved arrangement: combined and split keys are the user's, over the layout's.
    void LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> &flags) override;
    // A part picture's part, counted once per shown button it stands for.
    QString BuildLayoutParts(int quantity) override;
    // Takes out of the layout the areas that the initially shown buttons cover.
    void ApplyLayoutParts();

    // ---- Records and selection (CombinableSelection.cpp) ----
    int GetSelectedCount() const override { return m_picks.Count(); }
    int GetSelectedSpaces() const { return m_picks.Room(); }
    SCombinableButtonInfo GetButtonRecord(int buttonId) const override;
    // A click: Ctrl adds or removes the button while the selection holds fewer spaces
    // than the largest allowed count; otherwise the button alone is selected, and a
    // click beside every button empties the selection.
    void OnButtonUp(unsigned flags, int x, int y, PaintContext *dc) override;
    // The digits of the visible buttons' part pictures, in layout order; a code too long
    // for an int answers the largest int.
    int GetConfigurationCode() const override;
    // The part picture that stands for the button: its own, else the last grouped one
    // that lists it, else an empty record.
    SBezelPartAreaImage FindPartRecord(int buttonId) const;

    // ---- Rules (CombinableRules.cpp) ----
    bool IsSplittableKey(int areaIndex) const override;
    bool IsPieceOfSplitKey(int areaIndex) const override;
    bool CanSplitButton(int areaIndex) const override;
    bool CanUnsplitButton(int areaIndex) const override;
    bool CanUncombineButton(int areaIndex) const override;
    bool CanCombineSelection() const override;
    bool CanCombineButtons(int first, int second) const override;
    CombineRefusal WhyNotCombinable() const override;
    // While the selection combines: merged for a button that takes more than one space;
    // otherwise merged while the button splits or the selection uncombines.
    Role RoleOf(int areaIndex) const override;
    bool IsExcludedOnlyWithItsButton(int /*areaIndex*/) const override { return false; }
    bool OffersTextAreaCombining() const override { return true; }

    std::list<int> ParseAllowedSpaces(const QString &text) const;
    static int MaxOfList(std::list<int> values);
    static bool ListHasValue(std::list<int> values, int value);
    // The selected buttons but the anchor, in index order.
    std::vector<CAreaVirevevo *> GetOtherSelectedAreas(int anchorButtonId) const;
    // Every entry's id is listed, as a whole id, by some entry's combinable list.
    bool AreAllCombinable(std::list<SCombinableEntry> entries) const;
    // The first id of the lists, ascending, whose record takes `spaces` and hides every
    // id of `covered`; 0 when none does. A key that takes the spaces but lies elsewhere
    // does not cover the buttons.
    int FindCoveringButton(const QStringList &idLists, int spaces, const std::list<int> &covered = {}) const;
    int FindCoveringButtonForEntries(std::list<SCombinableEntry> entries, int spaces) const;
    // Takes out of `areas` the buttons whose programming a covering or covered button
    // with the same cues keeps; `countsHalves` counts a piece of a split button as half
    // a space.
    void GetAreasLosingProgramming(std::vector<CAreaVirevevo *> &areas, bool countsHalves) const;

    // ---- Operations (CombinableOperations.cpp) ----
    // Each asks an embedding host first where the host is asked, and reports the change.
    void CombineSelectedButtons() override;
    void CombineButtons(int first, int second) override;
    void UncombineButton(int areaIndex) override;
    void SplitButton(int areaIndex) override;
    void UnsplitButton(int areaIndex) override;
    bool CombineEngravableAreas() override;

protected:
    const CAreaPicks &Picks() const override { return m_picks; }

private:
    void ReadButtonLists();
    // The area of a button id; null for 0 and for an id that names no area.
    CAreaVirevevo *AreaOfId(int buttonId) const { return buttonId > 0 ? GetAreaById(buttonId) : nullptr; }
    // The record of the area's button; the empty record for no area.
    SCombinableButtonInfo RecordOf(const CAreaVirevevo *area) const;
    // The plain parse: ascending, without repeats.
    std::list<int> ParseIds(const QStringList &idLists) const;
    // The area index of an area of the array; 0 for none.
    int IndexOf(const CAreaVirevevo *area) const;
    QVariantList IndexesOf(const std::vector<CAreaVirevevo *> &areas) const;
    // The selected buttons in index order.
    std::vector<CAreaVirevevo *> SelectedAreas() const;
    // The combination rule for the buttons `list`, the last of them the anchor.
    bool IsCombinable(const std::vector<CAreaVirevevo *> &list) const { return Judge(list) == CombineRefusal::None; }
    // The rule's verdict, with the first test the buttons failed.
    CombineRefusal Judge(const std::vector<CAreaVirevevo *> &list) const;
    // The selected buttons, the selected area (the anchor) last; empty without one.
    std::vector<CAreaVirevevo *> SelectionWithAnchor() const;
    // Shows the pieces of `whole`, which the caller has checked split into areas.
    void SplitKey(CAreaVirevevo &whole, const SCombinableButtonInfo &record);
    // Every id of the button's split list names an area, and there is one at least.
    bool SplitsIntoAreas(const SCombinableButtonInfo &record) const;
    // The area the pieces return to; null when the record names none.
    CAreaVirevevo *WholeOfPiece(const SCombinableButtonInfo &record) const;
    // All the buttons are pieces of one split button.
    bool ArePiecesOfOneButton(const std::vector<CAreaVirevevo *> &areas) const;
    // The shared work of the combines: the pieces of one split button unsplit, any other
    // buttons are covered by the one that takes their spaces, or nothing changes when no
    // button does. `offer` asks the host first; `announced` reports the change to it and
    // unsplits pieces, which the engravable combine does not.
    void CombineAreas(const std::vector<CAreaVirevevo *> &areas, bool offer, bool announced);
    // Asks the host whether the buttons may combine; false when it refused.
    bool OfferCombine(const std::vector<CAreaVirevevo *> &areas);
    // Shows `area`, selected, as the one selected button.
    void SelectAlone(CAreaVirevevo &area);
    static void Hide(CAreaVirevevo &area);
    // The selection's spaces follow the buttons that an operation left selected.
    void RecountSelectedSpaces();

    CAreaPicks m_picks{*this};
    // The finish the document's lists were read for; none before the first read.
    std::optional<int> m_listsFinishId;
};
