#pragma once

#include "virevevo/models/vistrel/AreaVistrel1.h"
#include "virevevo/models/vistrel/VistrelTraits.h"
#include "virevevo/panel/picking/AreaPicks.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/ColouredCapCombining.h"
#include "virevevo/panel/capabilities/ColouredCaps.h"
#include "virevevo/panel/capabilities/LaserRasters.h"
#include "virevevo/panel/areas/OwnAreaGeometry.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/SavedCapColumns.h"
#include "virevevo/records/ColouredCapRow.h"
#include "virevevo/records/DocumentModes.h"

#include <initializer_list>
#include <vector>

// VISTREL-1: the handheld keypad whose caps are coloured one by one and come short or
// long. Caps carry no text; text areas above them do, and a hidden cap makes way for a
// text area derived from it. Areas 1..N hold the text areas, their caps 90 numbers
// further on, the long areas beside their short ones and the derived text areas from 169.
class CPanelVistrel1 : public CPanelVirevevo,
                       public CPickedCombining,
                       public IColouredCapCombining,
                       public IColouredCaps,
                       public ILaserRasters,
                       public ISavedCapColumns,
                       public IOwnAreaGeometry
{
public:
    static constexpr const VistrelTraits &Traits = VistrelTable::Vistrel1;

    explicit CPanelVistrel1(const PanelContext &context);

    CAreaVistrel1 *CapArea(int index) const { return static_cast<CAreaVistrel1 *>(Area(index)); }
    int SelectCount() const { return m_picks.Count(); }
    int LongCapPart() const { return m_nLongCapPart; }

    // ---- Kinds of area (Vistrel1Loading.cpp) ----
    // A cap taller than wide: a long cap over two caps one above the other.
    static bool IsVertical(const CAreaVirevevo &area);
    static bool IsSecondSetAreaId(int areaNumber);
    // The first text area 1..N with that combination number; 0 for none.
    int FindTextAreaByComboId(int comboId) const;
    bool IsLongCap(const CAreaVirevevo &area) const override;
    bool IsCombinedVertically(const CAreaVirevevo &area) const override { return IsVertical(area); }
    int FirstCapValue(const CAreaVirevevo &area) const override;
    int SecondCapValue(const CAreaVirevevo &area) const override;
    void SetHitPart(int part) override { m_nLongCapPart = part; }

    // ---- Loading (Vistrel1Loading.cpp) ----
    bool InitNewLayout() override;
    // The areas from the model's own table: the rows' areas by their numbers, then a
    // derived text area over each cap that is not one above the other.
    bool LoadButtonGroups() override;
    // After a layout was opened: the geometry and heights from the table, nothing else.
    void CheckDbVersion();
    QString GetPartsSummary() override { return {}; }
    int SetInputDlgLineCount(const CAreaVirevevo &area) const override;
    IFontSizeChooser *SetNumberComboRange(IFontSizeChooser *chooser) override;

    // ---- Saving (Vistrel1Saving.cpp) ----
    SSavedCapRow SaveCapRow(int areaIndex) const override;
    void LoadCapRow(const SSavedCapRow &row) override;
    void RestoreOwnGeometry() override { CheckDbVersion(); }

    // ---- Drawing (Vistrel1Drawing.cpp) ----
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // The keypad's body: the top ellipse, the black body and the faceplate in the bezel
    // colour.
    void DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    void DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    void DrawAreaFrames(PaintContext &dc, RECT update) override;
    void DrawAreaPen(PaintContext &dc, const CPanelDocument &doc, int areaIndex) override;
    // A text area's frame, dotted: black on paper, the text colour on the screen.
    void DrawDottedFrame(PaintContext &dc, RECT rect);
    // The division lines around the text areas and their caps.
    void DrawDivisionLines(PaintContext &dc, RECT update) override;
    void ScalePointForDisplay(POINT *p) const override;
    // Schedules the repaint of an area: its cap, or its text area.
    void InvalidateArea(const CAreaVirevevo &area) const;
    // Its cap, or its text area, and the 13 units around it its marks reach.
    RECT RepaintRect(int areaIndex) const override;
    RECT RepaintRect(const CAreaVirevevo &area) const;

    // ---- Printing (Vistrel1Print.cpp) ----
    // The page: the panel's picture, the texts' outlines, division lines and texts as the
    // View options say, the caps' outlines and the cap colour report always; the order
    // form on the last.
    void DrawPanelPrint(PaintContext &dc, int page, int pageCount) override;

    // ---- Laser output (Vistrel1Laser.cpp) ----
    // The engraver's rasters carry the division lines and the texts, its vectors the
    // caps' cut paths and the faceplate's outline, in the printer's pixels with the
    // faceplate's corner 0.5 inch right of and 0.75 inch below the page's; on any finish.
    bool EngravesOnFinish() const override { return true; }
    bool AcceptsLaserRasters() override { return true; }
    void PrintLaserRasters(PaintContext &dc) override;
    void PrintLaserVectors(PaintContext &dc) override;
    void PrintLaserBoth(PaintContext &dc) override;
    // A point or rectangle on the faceplate in the printer's pixels; each product is
    // rounded to single precision before it is truncated.
    static void ToLaserPoint(const PaintContext &dc, POINT *p);
    static void ToLaserRect(const PaintContext &dc, RECT *r);

    // ---- Selection and text (Vistrel1Selection.cpp) ----
    void OnButtonUp(unsigned flags, int x, int y, PaintContext *dc) override;
    void OnDoubleClick(unsigned flags, int x, int y) override;
    void OnKeyDown(int key, int repeat, unsigned flags, PaintContext *dc) override;
    void EditAreaText(int areaIndex) override;
    bool CanEditAreaText(int areaIndex) const override;
    int FindNextByTabOrder(int tabOrder) const;

    // ---- Combining (Vistrel1Combining.cpp) ----
    // Two short areas of one kind whose numbers sum to an even number combine into the
    // long area of that kind whose two components they are exactly.
    bool CanCombineSelection() const override;
    bool CanCombineButtons(int first, int second) const override;
    bool CanUncombineButton(int areaIndex) const override;
    // The automation is told nothing of the caps' combining.
    Role RoleOf(int /*areaIndex*/) const override { return Role::None; }
    bool IsExcludedOnlyWithItsButton(int /*areaIndex*/) const override { return false; }
    bool OffersTextAreaCombining() const override { return true; }
    // Caps and text areas combine alike: the cap commands are the text areas' too.
    void CombineSelectedButtons() override { CombineSelectedAreas(); }
    void CombineSelectedAreas() override;
    void CombineButtons(int first, int second) override;
    void UncombineSelectedArea() override { UncombineSelectedButtons(); }
    void UncombineButton(int areaIndex) override;
    // No combine leaves the host out.
    bool CombineEngravableAreas() override { return false; }
    // The first two selected areas 1..N by index; false, both 0, for fewer than two.
    bool GetFirstTwoSelected(int *first, int *second) const;

    // ---- Hiding and colouring caps (Vistrel1Hiding.cpp) ----
    // The selection is not empty and holds caps only.
    bool CanHideSelectedCaps() const override;
    // Hides the selected caps; a text area takes the place of each that is not one above
    // the other.
    void HideSelectedCaps() override;
    void UnhideAllButtons() override;
    void SetSelectedCapColor(const RgbColor &color) override;

protected:
    const CAreaPicks &Picks() const override { return m_picks; }

private:
    // The row's values into area `index` (the first pass of both loaders).
    void PlaceRowArea(const SColouredCapRow &row, bool withIds);
    // The derived text area `index` over the row's cap.
    void PlaceDerivedArea(int index, const SColouredCapRow &row, bool withIds);
    // The rows of the model's table, or none when they cannot be read; each row's area
    // number checked.
    bool ReadRows(std::vector<SColouredCapRow> *rows) const;
    // Runs `place` for each row whose cap gets a derived text area, with its number;
    // none beyond the area array.
    template <class Place>
    void ForEachDerivedArea(const std::vector<SColouredCapRow> &rows, Place &&place) const;
    // The document modes in which caps are programmed rather than engraved.
    static bool IsProgrammingMode(int mode)
    {
        return mode == EngravingMode::LaserVectors || mode == EngravingMode::LaserBoth;
    }
    RECT HitRect(const CAreaVirevevo &area) const;
    RECT PanelRect() const;
    // The long areas of the pair's kind whose components are exactly the pair.
    std::vector<int> LongAreasOf(int first, int second) const;
    // The area of that kind with that combination number, the last one by index; 0 for none.
    int FindComponent(int comboId, bool isButton) const;
    bool CanCombine(int first, int second) const;
    // The long area's two components; false when one is missing.
    bool Components(int longArea, int *first, int *second) const;
    // The companion text area of cap `index`; null when it has none.
    CAreaVirevevo *Companion(int index) const;
    void RepaintAfterCombining(std::initializer_list<int> areas);
    // The printed page's parts.
    void DrawTextAreas(PaintContext &dc);
    void DrawCapOutlines(PaintContext &dc);
    void PrintDivisionLines(PaintContext &dc);
    void PrintCapColorReport(PaintContext &dc);
    // The laser's passes.
    void LaserDivisionLines(PaintContext &dc);
    void LaserAreaTexts(PaintContext &dc);
    void LaserCapCutPaths(PaintContext &dc);
    void LaserFaceplateOutline(PaintContext &dc);
    // A white box behind the area's first line, which hides the division lines there.
    void DrawTextBackground(PaintContext &dc, const CAreaVirevevo &area);
    // The two lines one above the other in the area's rectangle (on the faceplate).
    void DrawStackedLines(PaintContext &dc, const CAreaVirevevo &area);
    // A division line of a text area, in layout units on the panel's picture; the
    // horizontal ones are drawn thinner by the engraver.
    struct DivisionLine
    {
        POINT from;
        POINT to;
        bool horizontal;
    };
    // The lines the flags of text area `index` ask for: the top one under the area's top,
    // the others down to under its paired cap (area index + 90), which a text area
    // without one does not get.
    std::vector<DivisionLine> DivisionLines(int index, const CAreaVistrel1 &area) const;
    // The text area that shows where a hidden cap was (the one derived from it); null for
    // a cap one above the other or of no combination.
    CAreaVirevevo *StandInTextArea(const CAreaVistrel1 &cap) const;

    CAreaPicks m_picks{*this};
    // The part of a long cap the document's hit test found: 21 the first short cap, 22
    // the second, 23 a short cap.
    int m_nLongCapPart = 0;
};
