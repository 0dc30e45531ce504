#pragma once

#include "virevevo/models/bexol10/Bexol10Bitmaps.h"
#include "virevevo/models/keypads/PanelBexolBase.h"
#include "virevevo/panel/capabilities/ExclusionSets.h"
#include "virevevo/panel/capabilities/SavedAreas.h"
#include "virevevo/panel/capabilities/SavedInLayoutFlags.h"
#include "virevevo/panel/capabilities/TwoColumnPanel.h"

#include <array>
#include <cstdint>
#include <vector>

// The family's table, a row per model class (the keypads' row type: the bars and
// outlines of the keypad base are this keypad's too).
namespace Bexol10Table {

// The screen shows the bezel colour's picture, paper always the black keypad's;
// side-by-side lines keep the panel base's allowance of one and a half blanks.
inline constexpr KeypadTraits Bexol10{
    .model = {.panelClass = PanelClass::Bexol10, .className = u"CPanelBexol10",
              .lastIndex = 22,
              .printPicture = Bexol10Bitmaps::Black,
              .screenPictures = Bexol10Bitmaps::ByBezelColour},
    .spaceAllowanceBlanks = 1.5f,
};

} // namespace Bexol10Table

// The two-column keypad: a left and a right column of six button spaces, each carrying
// one part of six single, three double or two triple buttons. The panel owns all 22
// areas the device database defines (the masters, by their PanelButtonNumber); its area
// array holds all of them too, and RebuildColumnAreas orders it so that positions
// 1..L+R are the caps of the two parts shown, left then right, and the document's
// number of buttons is L + R. What the base code sees of the panel is those positions.
class CPanelBexol10 : public CPanelBexolBase,
                      public ITwoColumnPanel,
                      public IExclusionSets,
                      public ISavedAreas,
                      public ISavedInLayoutFlags
{
public:
    static constexpr const KeypadTraits &Traits = Bexol10Table::Bexol10;
    static constexpr int MasterCount = 22;

    explicit CPanelBexol10(const PanelContext &context);

    // ---- Columns and parts (Bexol10Columns.cpp) ----
    int GetLeftColumnType() const override { return m_nLeftColumnType; }
    int GetRightColumnType() const override { return m_nRightColumnType; }
    // (1, L), or (0, 0) while the left type is not a part's.
    void GetLeftColumnRange(int *first, int *last) const;
    // (L+1, L+R), or (0, 0) while either type is not a part's.
    void GetRightColumnRange(int *first, int *last) const;
    // Some visible cap of the column is excluded.
    bool IsLeftColumnExcluded() const;
    bool IsRightColumnExcluded() const;
    // Inverts the exclusion of each cap of the column of position `areaIndex`.
    void ToggleColumnButtons(int areaIndex);
    void ToggleExclusionSet(int areaIndex) override { ToggleColumnButtons(areaIndex); }
    // The current entries of the positions of `column` (1 left, 2 right) in the
    // configuration (left, right).
    std::vector<CAreaVirevevo *> GetColumnAreas(int left, int right, int column) const;
    // Announces a switch to the host: the caps of the part that leaves, then those of
    // the part that arrives. False when the host refused the removal; changes nothing.
    bool SwitchParts(std::uint32_t partSizes);
    // The new left type in the low half, the new right in the high half; 0 keeps a
    // column. The leaving caps lose their texts and exclusion.
    void OnSwitchParts(std::uint32_t partSizes) override;
    // The digits of L and R: 66, 63, 22, ...
    int GetConfigurationCode() const override;
    // Positions 1..L and L+1..L+R become the caps of the two parts; only they are
    // in the layout.
    void RebuildColumnAreas();
    // The parts follow the in-layout flags of masters 1 and 13 (left), 7 and 16 (right).
    void DeriveColumnTypes();
    CAreaVirevevo *Master(int index) const { return m_pMasterAreas[static_cast<std::size_t>(index)]; }

    // ---- Layout set-up and files (Bexol10Layout.cpp) ----
    bool InitNewLayout() override;
    // The finish's rows go to the masters by their PanelButtonNumber.
    bool LoadButtonGroups() override;
    void SetupAreaFonts(const std::vector<SSavedFontRow> &rows) override;
    std::vector<CAreaVirevevo *> SavedAreas() const override;
    void LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> &flags) override;

    // ---- The order (Bexol10Parts.cpp) ----
    // The part numbers of the finish's [OrbelBezelExtraData] row; false, the texts
    // untouched, when it has none.
    bool GetBezelButtonPartIds(int finishId, QString *single, QString *dbl, QString *triple) const;
    QString BuildLayoutParts(int quantity) override;
    QString GetPartsSummary() override;
    int CountOrderedButtons() const override;

    // ---- Drawing and text limits (Bexol10Drawing.cpp) ----
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // The caps of the positions, grey-edged in the document's cap colour.
    void DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // Page 1: picture 508 and the caps' outlines; the last page: the order form.
    void DrawPanelPrint(PaintContext &dc, int page, int pageCount) override;
    void DrawButtonOutlines(PaintContext &dc, const CPanelDocument &doc);
    int GetMaxCharsPerLine(int areaIndex) const override;

private:
    // The area array in master order, the document's count at `count`: what loading
    // and the layout file's reader expect.
    void UseMasterOrder(int count);
    // The part counts of the columns that are not excluded: single, double, triple.
    std::array<int, 3> CountParts() const;
    // "Single Buttons", ... replaced by the finish's part numbers when it has them.
    bool ReadPartIds();
    void ClearColumn(int first, int last);

    int m_nLeftColumnType = 6;
    int m_nRightColumnType = 6;
    // Owned by the area array, which keeps all 23 whatever their order.
    std::array<CAreaVirevevo *, MasterCount + 1> m_pMasterAreas{};
    // The part texts of the six-, three- and two-button parts.
    std::array<QString, 3> m_PartIds;
};
