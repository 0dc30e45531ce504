#pragma once

#include "virevevo/models/keypads/AreaMirlet.h"
#include "virevevo/models/keypads/PanelBexolBase.h"
#include "virevevo/models/keypads/TwoPartOrder.h"
#include "virevevo/panel/picking/AreaPicks.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/SavedInLayoutFlags.h"

#include <utility>

// The combining keypad (HULVAN-9 and its kin): ten button positions in rows of three
// areas, 3j + 1 the long cap of position j and 3j + 2, 3j + 3 its left and right small
// caps, then the text areas from 31 on. A position shows either its long cap or both
// small caps: the shown caps are in the layout with area state 0, the others out of it
// with area state 1. The user picks caps with the mouse and merges two small caps into
// a long one or splits a long cap into two; an embedding host is asked first and told
// afterwards.
class CPanelMirlet : public CPanelBexolBase, public CPickedCombining, public ISavedInLayoutFlags
{
public:
    static constexpr const KeypadTraits &Traits = KeypadTable::Mirlet;

    explicit CPanelMirlet(const PanelContext &context);

    // ---- Picking and the tests (MirletPicking.cpp) ----
    // A plain click picks the cap under the point alone, a Control click adds it to the
    // picks or takes it out; a click on no cap clears the picks and the selection.
    void OnButtonUp(unsigned flags, int x, int y, PaintContext *dc) override;
    // The position's two small caps from the first picked area: (k, k + 1) or
    // (k - 1, k). Both stay as the caller set them when nothing is picked.
    void GetPickedPair(int *first, int *second) const;
    int PickCount() const { return m_picks.Count(); }
    RECT RepaintRect(int index) const override;
    // Two picked small caps of one position with the selection on one of them, or one
    // picked small cap that is the selection.
    bool CanCombineSelection() const override;
    // `first` and `second` are the two small caps of one position, in either order.
    bool CanCombineButtons(int first, int second) const override;
    // `areaIndex` is a long cap.
    bool CanUncombineButton(int areaIndex) const override;
    // A long cap is merged, any other area single.
    Role RoleOf(int areaIndex) const override;
    // A small cap leaves the order with its position, through the long cap.
    bool IsExcludedOnlyWithItsButton(int areaIndex) const override;
    // Only caps combine: the text areas after the rows are no position's.
    bool OffersTextAreaCombining() const override { return false; }

    // ---- Combining (MirletCombining.cpp) ----
    // Each does nothing unless its test above holds, whoever calls it.
    void CombineSelectedButtons() override;
    // Only while one long cap is picked.
    void UncombineSelectedButtons() override;
    // The combine of the picked pair without asking or telling the host.
    bool CombineEngravableAreas() override;
    void CombineButtons(int first, int second) override;
    void UncombineButton(int areaIndex) override;

    // ---- Drawing (MirletDrawing.cpp) ----
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // Every picked cap is framed as selected, not only the one picked last.
    void DrawAreaFrames(PaintContext &dc, RECT update) override;
    // Outlines the caps around their position, the text areas around themselves.
    void DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc) override;
    // The keypad's bars over the caps; a text area shows its level as a bar growing
    // from its right edge.
    void DrawAnalogFeedback(PaintContext &dc, const CPanelDocument &doc) override;
    // The panel, its caps and texts and the order form on the one page.
    void DrawPanelPrint(PaintContext &dc, int page, int pageCount) override;
    // The picture of every position: a long cap, or the pair of small caps once.
    void DrawCapPictures(PaintContext &dc);
    // A cap picture placed from the top left of the long cap's rectangle.
    void DrawCapPicture(PaintContext &dc, const RECT &longCap, bool isLongCap);

    // ---- Parts and texts (MirletParts.cpp) ----
    // A line for the long caps and one for the small caps, two small caps a part.
    QString BuildLayoutParts(int quantity) override;
    // "LONG:n,SMALL:m" for one panel; the order is left as it is.
    QString GetPartsSummary() override;
    // Two lines on a long cap; one on a small cap or a text area, never stacked.
    int SetInputDlgLineCount(const CAreaVirevevo &area) const override;

    // ---- Layout files ----
    // Opening puts every cap into the layout; the saved flags tell which are shown.
    void LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> &flags) override;

    // The long cap of the position of area `areaIndex`.
    static int LongCapOf(int areaIndex) { return areaIndex % 3 == 0 ? areaIndex - 2 : areaIndex - 1; }
    // The small caps of the position of area `areaIndex`, left first.
    static std::pair<int, int> SmallPairOf(int areaIndex)
    {
        return areaIndex % 3 == 0 ? std::pair{areaIndex - 1, areaIndex} : std::pair{areaIndex, areaIndex + 1};
    }

protected:
    const CAreaPicks &Picks() const override { return m_picks; }

private:
    CAreaMirlet *RowArea(int index) const { return static_cast<CAreaMirlet *>(Area(index)); }
    // The area as the rows' class, null for an area of none.
    const CAreaMirlet *RowAreaOrNull(int index) const { return dynamic_cast<const CAreaMirlet *>(Area(index)); }
    bool IsRowNeighbourPair(int first, int second) const;
    // The rectangle of area `index`'s outline, in layout units: a cap's stands out around
    // its position.
    RECT OutlineRect(int index) const;

    // The three flags of the position of `longCap`: its long cap shown and picked, or
    // its small caps shown.
    void ShowPosition(int longCap, bool longCapShown);
    // Asks the host for a change: its own event on the caps that leave, else the layout
    // question, then the cues of those caps. False when the host refused. Without a host
    // every question answers yes.
    bool HostAgrees(bool combining, const QVariantList &leaving);
    // The small caps `first` and `second` give way to their position's `longCap`;
    // `withHost` asks the host first and tells it afterwards.
    void Combine(int first, int second, int longCap, bool withHost);
    void Uncombine(int longCap);
    // What follows every change: no selection, the picks, the document modified, the
    // host told of the caps that arrive (none: nothing told), the views redrawn.
    void AfterChange(int picks, const QVariantList &arriving, const QString &caption);

    // The parts as counted for `quantity`; the names from the model id.
    struct Parts
    {
        int longCaps = 0;
        int smallCaps = 0;
        TwoPartOrder::Names names;
    };
    Parts CountParts(int quantity) const;

    CAreaPicks m_picks{*this};
};
