#pragma once

#include "virevevo/models/keypads/PanelBexolBase.h"
#include "virevevo/models/orbel/OrbelBitmaps.h"
#include "virevevo/panel/picking/AreaPicks.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/SavedPhysicalButtons.h"
#include "virevevo/panel/capabilities/SingleRowPositions.h"

#include <QVariantList>

#include <array>
#include <vector>

class QColor;
class DevicePixels;

// How a configurable keypad draws its housing, caps, shingle profiles and indicator
// circles, in layout units (y upwards, so the keypad lies at negative y).
struct OrbelShape
{
    RECT outline;
    // "Side" / "View" beside the shingle profiles.
    bool legend = true;
    bool profiles = true;
    // The cap of a button 1, 2 and 3 positions tall; `capGap` follows each cap.
    std::array<int, 3> capHeights{};
    int capGap = 10;
    int firstCapTop = -400;
    int capLeft = 400;
    int capRight = 1321;
    // A second, outer cap outline; equal left and right for none.
    int outerCapLeft = 0;
    int outerCapRight = 0;
    // Six circles 50 units wide, the first's bottom at `circleTop`, then `circleStep` lower.
    int circleLeft = 300;
    int circleTop = -639;
    int circleStep = 387;
};

// One row of the family's table: the keypad base's row and the keypad's shape.
struct OrbelTraits
{
    KeypadTraits keypad;
    OrbelShape shape;
};

namespace OrbelTable {

inline constexpr OrbelTraits Orbel{
    .keypad = {.model = {.panelClass = PanelClass::Orbel, .className = u"CPanelOrbel",
                         .lastIndex = 180,
                         .screenPicture = OrbelBitmaps::Keypad,
                         .printPicture = OrbelBitmaps::Keypad,
                         .offsetPrefix = u"ORBEL"},
               .bar = {.placement = BarPlacement::None}},
    .shape = {.outline = {0, 0, 1720, -3201}, .capHeights = {377, 764, 1151}},
};

// The taller housing: taller caps framed twice, no profiles, the circles further left.
inline constexpr OrbelTraits Bexol8{
    .keypad = {.model = {.panelClass = PanelClass::Bexol8, .className = u"CPanelBexol8",
                         .lastIndex = 180,
                         .screenPicture = OrbelBitmaps::Keypad,
                         .printPicture = OrbelBitmaps::Keypad,
                         .offsetPrefix = u"ORBEL"},
               .bar = {.placement = BarPlacement::None}},
    .shape = {.outline = {0, 0, 1700, -3400},
              .legend = false,
              .profiles = false,
              .capHeights = {425, 845, 1255},
              .outerCapLeft = 390,
              .outerCapRight = 1335,
              .circleLeft = 250,
              .circleTop = -630,
              .circleStep = 430},
};

} // namespace OrbelTable

// One of the six button positions, from the top. The names are those of the saved columns.
struct SOrbelPosition
{
    // 1, 2, 3: the top of a button that many positions tall; 0: covered by the button above.
    int Height = 0;
    int IsSpacer = 0;
    // Which way the cap's shingle faces in the side view.
    int NormalShingle = 1;
    // 0 one engraved area, 1 left and right, 2 left, centre and right.
    int EngraveConfigType = 0;
    // 0 normal, 1 rocker, 2 rocker with press-and-hold.
    int ProgramConfigType = 0;
};

// An area of the configurable keypad. Its id (its index and PanelButtonNumber) says
// what it is: 1..90 the engraved face, 91..180 the programming face, which carries no
// engraving.
class CAreaOrbel : public CAreaVirevevo
{
public:
    using CAreaVirevevo::CAreaVirevevo;

    bool IsBlank() const override;
    // The engraving modes count the visible front areas, the programming modes the
    // visible programming areas.
    bool IsCountedInMode() const override;
    bool IsSingleButtonArea() const;
    bool IsDoubleButtonArea() const;
    bool IsTripleButtonArea() const;
};

// The configurable six-position keypad. Every button shape of every position is a
// fixed area of the device database; the positions say which of them are shown. On each
// face a position p (1..5) owns ids 18(p-1)+1 .. 18p in three groups of six, one per
// height; within a group 0 is the whole cap, 1-2 the left and right areas, 3-5 the left,
// centre and right areas. Position 6 owns only 85..90. The programming face adds 90.
// What only the single-row keypad offers is CPanelOrbel's.
class CPanelOrbelBase : public CPanelBexolBase,
                        public IConfigurablePositions,
                        public CPickedCombining,
                        public ISavedPhysicalButtons
{
public:
    static constexpr int Positions = 6;
    static constexpr int FaceAreas = 90;
    static constexpr int AreaCount = 2 * FaceAreas;
    // A position is engraved and programmed whole (0), as a pair (1) or as a triple (2).
    static constexpr bool IsConfigType(int type) { return type >= 0 && type <= 2; }

    CPanelOrbelBase(const PanelContext &context, const OrbelTraits &traits);

    // ---- Positions and their areas (OrbelPositions.cpp) ----
    // 1..6 for an id of either face; 0 outside 1..180.
    static int GetPositionOfArea(int areaId);
    // The first id of the group the position shows on one face; 0 when the flags are
    // equal, the position is not 1..6 or the face's type is not 0..2.
    int GetPositionAreaId(int position, bool front, bool back) const override;
    int GetPositionHeight(int position) const override;
    // The one, two or three areas of that group (the rest null); their number.
    int GetPositionAreas(int position, std::array<CAreaOrbel *, 3> &areas, bool front, bool back) const;
    // A programming area the position's programming type shows now.
    bool IsActiveProgrammingArea(int areaId) const;
    const SOrbelPosition &Position(int position) const { return m_Positions[static_cast<std::size_t>(position)]; }
    // For tests and the editing operations; RebuildLayout shows the change.
    SOrbelPosition &Position(int position) { return m_Positions[static_cast<std::size_t>(position)]; }
    // Shows exactly the areas the positions call for; the engraving modes number the
    // shown front areas from the top.
    void RebuildLayout();
    // Empties both lines; the area shows one line again.
    void ResetAreaText(int areaId);
    // The first two multi-selected ids, ascending; both 0 when fewer are selected.
    void GetSelectedPair(int *first, int *second) const;
    int GetConfigurationCode() const override;
    void UpdateButtonConfigurations() override;
    // Every area the position shows; the rectangle of its first.
    std::optional<RECT> SetAreaState(int areaId, int state) override;
    void SetMode(int mode) override;
    int CountOrderedButtons() const override;
    int FindAreaByCues(const QString &output, const QString &input) const override;

    // ---- IConfigurablePositions (OrbelPositions.cpp, OrbelEditing.cpp) ----
    bool IsSpacer(int areaId) const override;
    int GetProgramConfigType(int areaId) const override;
    void SetProgramConfigType(int areaId, int type) override;

    // ---- Combining and uncombining (OrbelCombining.cpp) ----
    // The multi-selected pair; the host is asked first and told afterwards.
    void CombineSelectedButtons() override;
    // The given upper and lower areas, as the selected pair.
    void CombineButtons(int first, int second) override;
    // The multi-selected pair, without a word to the host.
    bool CombineEngravableAreas() override;
    void UncombineButton(int areaId) override;

    // ---- Configuration strings and parts (OrbelParts.cpp) ----
    // The programming areas' cues, then each position's rocker and merge settings.
    Configuration GetCurrentConfiguration() const override;
    // The programming areas related to a programming area id, as "130,131,132".
    QString GetRelatedProgrammableAreas(int areaId) const override;
    // The finish's six part numbers into the part fields; false without them.
    bool ReadBezelExtraData(int finishId);
    QString BuildLayoutParts(int quantity) override;
    QString GetPartsSummary() override;

    // ---- Saved positions (OrbelPositions.cpp) ----
    std::vector<SSavedPhysicalButton> SavePhysicalButtons() const override;
    // Rows that do not describe six filled positions are refused: the layout keeps the
    // device database's initial positions.
    void LoadPhysicalButtons(const std::vector<SSavedPhysicalButton> &rows) override;

    // ---- Selection and text (OrbelSelection.cpp) ----
    void OnButtonUp(unsigned flags, int x, int y, PaintContext *dc) override;
    void OnDoubleClick(unsigned flags, int x, int y) override;
    bool CanCombineSelection() const override;
    bool CanCombineButtons(int upper, int lower) const override;
    bool CanUncombineButton(int areaId) const override;
    // The automation is told nothing of the positions' areas.
    Role RoleOf(int /*areaId*/) const override { return Role::None; }
    // A position leaves the order whole, named by any of its areas.
    bool IsExcludedOnlyWithItsButton(int /*areaId*/) const override { return false; }
    bool OffersTextAreaCombining() const override { return true; }
    int SelectCount() const { return m_picks.Count(); }
    // A cap's frame and its repaint reach 10 units beyond it.
    RECT RepaintRect(int areaId) const override;
    // Each cap of the pair picked to combine is framed as selected, not only the one
    // picked last.
    void DrawAreaFrames(PaintContext &dc, RECT update) override;
    // A key that moves to another cap (Tab) picks that cap alone, as a plain click does,
    // so that no frame of the caps picked before stays behind.
    void OnKeyDown(int key, int repeat, unsigned flags, PaintContext *dc) override;

    // ---- Drawing (OrbelDrawing.cpp) ----
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // The housing, the caps by the positions, the profiles and the circles.
    void DrawKeypad(PaintContext &dc, const CPanelDocument &doc);
    void DrawIndicatorCircles(const DevicePixels &pixels);
    // The caps carry their outlines; no area outline is drawn over them.
    void DrawAreaOutlines(PaintContext & /*dc*/, const CPanelDocument & /*doc*/) override {}
    // Page 1: the picture, the keypad and the texts in layout units; the last page: the
    // order form.
    void DrawPanelPrint(PaintContext &dc, int page, int pageCount) override;
    int PrintedPanelHeight() const override;

protected:
    const CAreaPicks &Picks() const override { return m_picks; }
    // The ids of the areas the position shows on one face, in group order.
    QVariantList ShownAreaIds(int position, bool front, bool back) const;
    void Redraw() const;
    // After a rebuild: when the area selected before is no longer shown, the position's
    // first area on the face is selected instead.
    void SelectIfHidden(int selected, int position, bool front);
    bool IsFacePosition(int position) const { return position >= 1 && position <= Positions; }

private:
    // The positions of a new layout, from the device database's initially visible areas.
    void ResetToInitialPositions();
    bool CanCombinePositions(int upperId, int lowerId) const;
    void Combine(int first, int second, bool tellHost);
    // The part counts of the positions not excluded, times `quantity`, and the part
    // numbers of the finish; false when the finish has none.
    bool CountParts(int quantity);
    // Maps a layout-unit shape to the device: scaled for the display on the screen.
    QRectF DeviceRect(const DevicePixels &pixels, RECT r) const;
    QPointF DevicePoint(const DevicePixels &pixels, POINT p) const;
    void DrawCap(const DevicePixels &pixels, const SOrbelPosition &position, int top, int bottom, const QColor &fill,
                 const QColor &line);

    const OrbelShape &m_shape;
    std::array<SOrbelPosition, Positions + 1> m_Positions{};
    CAreaPicks m_picks{*this};
    // Single, double and triple buttons, then spacers.
    std::array<QString, 6> m_PartIds;
    std::array<int, 6> m_PartCounts{};
};

// The keypad of a single row, whose positions the dealer sets and a host lights.
class CPanelOrbel : public CPanelOrbelBase, public ISingleRowPositions
{
public:
    static constexpr const KeypadTraits &Traits = OrbelTable::Orbel.keypad;

    explicit CPanelOrbel(const PanelContext &context)
        : CPanelOrbelBase(context, OrbelTable::Orbel)
    {
    }

    int DigitalFeedback(int position) const { return m_DigitalFeedback[static_cast<std::size_t>(position)]; }

    // ---- ISingleRowPositions (OrbelPositions.cpp, OrbelEditing.cpp) ----
    bool IsNormalShingle(int areaId) const override;
    bool IsEngravableProgrammingArea(int areaId) const override { return IsActiveProgrammingArea(areaId); }
    void SetDigitalFeedback(int position, bool on) override;
    void SetEngraveConfigType(int areaId, int type) override;
    void SetNormalShingle(int areaId, bool normal) override;
    void SetSpacer(int areaId, bool spacer) override;

private:
    std::array<int, Positions + 1> m_DigitalFeedback{};
};

// The keypad in the taller housing with a programming face of its own.
class CPanelBexol8 : public CPanelOrbelBase
{
public:
    static constexpr const KeypadTraits &Traits = OrbelTable::Bexol8.keypad;

    explicit CPanelBexol8(const PanelContext &context)
        : CPanelOrbelBase(context, OrbelTable::Bexol8)
    {
    }
};
