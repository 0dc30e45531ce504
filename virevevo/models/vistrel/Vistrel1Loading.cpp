/*
 * Fills the keypad's areas from the rows of the device database and answers questions about single
 * areas. ReadRows delivers the usable rows; PlaceRowArea gives each one its own area, and
 * ForEachDerivedArea with PlaceDerivedArea adds a text area for each horizontal cap while numbers
 * last. LoadButtonGroups runs this for a new layout and takes over everything the rows hold, while
 * CheckDbVersion runs it for existing areas and renews only geometry and type heights. Both call
 * MarkAreasWithoutRows before placing, because each placed area then clears its HasNoDeviceRow
 * flag.
 */
#include "virevevo/models/vistrel/PanelVistrel1.h"

#include "virevevo/panel/rows/DeviceRows.h"
#include "virevevo/panel/text/FontSizeChooser.h"
#include "virevevo/panel/PanelDocument.h"

#include <QtGlobal>

#include <cstdlib>

namespace {

// A cap with either side above this is long; exactly 350 still counts as short.
constexpr int LongCapSpan = 350;
// A derived text area reaches beyond its cap's cut path by this much on either side: a
// narrow cut path by the first, a wider one by the second.
constexpr int NarrowCutPath = 500;
constexpr int NarrowWidening = 57;
constexpr int WideWidening = 114;

// From the faceplate onto the panel's picture.
RECT shifted(const RECT &r)
{
    // The faceplate's point (0, 0) lands at (130, -1430); the size of the rectangle does not
    // change.
    const VistrelTraits &t = CPanelVistrel1::Traits;
    return {r.left + t.faceplateShiftX, r.top + t.faceplateShiftY, r.right + t.faceplateShiftX,
            r.bottom + t.faceplateShiftY};
}

// A derived text area lies over its cap's cut path, widened on both sides.
RECT derivedRect(const SColouredCapRow &row)
{
    RECT r = shifted(row.CutPath);
    // A cut path from 100 to 500 is 400 wide after the shift too, so its area runs from 230 - 57 =
    // 173 to 630 + 57 = 687. A width of exactly 500 still takes the narrow widening.
    const int widen = r.right - r.left <= NarrowCutPath ? NarrowWidening : WideWidening;
    r.left -= widen;
    r.right += widen;
    return r;
}

void setHeights(CAreaVirevevo &area, double arial, double talvorin, double line)
{
    area.ArialFontHeightMM = arial;
    area.TalvorinFontHeightMM = talvorin;
    area.LineHeightIN = line;
}

// Layout y grows upwards, so the height is top minus bottom. A square cap is not vertical and
// therefore gets a derived text area.
bool isVerticalCap(const SColouredCapRow &row)
{
    return row.IsButton && row.Cap.top - row.Cap.bottom > row.Cap.right - row.Cap.left;
}

// One missing height is enough to rule a row out as the reference in CheckDbVersion.
bool allHeightsPositive(const SColouredCapRow &row)
{
    return row.ArialFontHeightMM > 0 && row.TalvorinFontHeightMM > 0 && row.LineHeightIN > 0;
}

} // namespace

CPanelVistrel1::CPanelVistrel1(const PanelContext &context)
    : CPanelVirevevo(context, Traits.model)
{
    SetDefaultTextHeight(Traits.defaultTextHeight);
    // The casts to CAreaVistrel1 in FirstCapValue and SecondCapValue rely on the areas being
    // created as that type here.
    CreateAreas<CAreaVistrel1>(Traits.model.lastIndex);
}

// Agrees with isVerticalCap for a freshly placed cap, since HitRect is the row's cap merely
// shifted.
bool CPanelVistrel1::IsVertical(const CAreaVirevevo &area)
{
    const RECT &cap = area.HitRect;
    return area.IsButton && cap.top - cap.bottom > cap.right - cap.left;
}

// Covers 169 to 221, both included; derived areas from 222 on are outside the second set.
bool CPanelVistrel1::IsSecondSetAreaId(int areaNumber)
{
    return areaNumber >= Traits.firstDerivedArea && areaNumber <= Traits.lastSecondSetArea;
}

// A derived text area carries the same ComboId as its cap, so the IsButton test is what keeps the
// cap from being found. The lowest index wins, and 0 means no match.
int CPanelVistrel1::FindTextAreaByComboId(int comboId) const
{
    for (const auto &[index, area] : ModelAreas<CAreaVistrel1>(Traits.model.lastIndex)) {
        if (area.ComboId == comboId && !area.IsButton)
            return index;
    }
    return 0;
}

bool CPanelVistrel1::IsLongCap(const CAreaVirevevo &area) const
{
    const RECT &cap = area.HitRect;
    return std::abs(cap.bottom - cap.top) > LongCapSpan || std::abs(cap.right - cap.left) > LongCapSpan;
}

int CPanelVistrel1::FirstCapValue(const CAreaVirevevo &area) const
{
    return static_cast<const CAreaVistrel1 &>(area).ComboId;
}

int CPanelVistrel1::SecondCapValue(const CAreaVirevevo &area) const
{
    return static_cast<const CAreaVistrel1 &>(area).TopLeftComboId;
}

// The areas are reset before the rows are read, so that nothing of an earlier layout stays in
// fields the rows do not carry. A failed read returns false with the areas already reset and
// before the picture and tool tips are set. A document without buttons skips the read and still
// succeeds.
bool CPanelVistrel1::InitNewLayout()
{
    CPanelDocument &doc = MutableDoc();
    doc.ReloadPanelColors();
    for (int i = 0; i < AreaArraySize(); ++i)
        Area(i)->ResetToDefaults();
    // A table that cannot be read leaves no keypad to edit or save.
    if (doc.m_PanelInfo.NumButtons > 0 && !LoadButtonGroups())
        return false;
    SetPanelBitmapId();
    IPanelView *view = Context().view;
    if (view)
        view->RefreshButtonArea();
    AddAreaToolTips();
    if (view)
        view->ResetToolTipArea();
    return true;
}

bool CPanelVistrel1::ReadRows(std::vector<SColouredCapRow> *rows) const
{
    // Read into a local list first, so a failed read leaves the caller's list as it was.
    std::vector<SColouredCapRow> read;
    if (!DeviceRows().GetColouredCapRows(&read))
        return false;
    for (const SColouredCapRow &row : read) {
        // The area array ends at the model's last index; a row beyond it has no area.
        if (row.PanelButtonNumber < 1 || row.PanelButtonNumber > Traits.model.lastIndex) {
            qWarning("VISTREL-1: area row %d has no place on the keypad; skipped", row.PanelButtonNumber);
            continue;
        }
        rows->push_back(row);
    }
    return true;
}

// Hands out numbers in row order from 169, and a skipped row uses none: with caps 1 and 3
// horizontal and cap 2 vertical, cap 1 gets 169 and cap 3 gets 170. Loading and CheckDbVersion
// must share this walk, or a derived area would be matched with another cap. Up to 239 there is
// room for 71 derived areas.
template <class Place>
void CPanelVistrel1::ForEachDerivedArea(const std::vector<SColouredCapRow> &rows, Place &&place) const
{
    int index = Traits.firstDerivedArea;
    for (const SColouredCapRow &row : rows) {
        if (!row.IsButton || isVerticalCap(row))
            continue;
        if (index > Traits.model.lastIndex) {
            qWarning("VISTREL-1: no area left for the text area of cap %d; skipped", row.PanelButtonNumber);
            continue;
        }
        place(index++, row);
    }
}

// Without `withIds` the area keeps its ids, flags, line limits and visibility, and only heights
// and rectangles are renewed.
void CPanelVistrel1::PlaceRowArea(const SColouredCapRow &row, bool withIds)
{
    CAreaVistrel1 &area = *CapArea(row.PanelButtonNumber);
    area.HasNoDeviceRow = 0;
    if (withIds) {
        area.ButtonId = row.ButtonId;
        area.PanelButtonNumber = row.PanelButtonNumber;
        area.TabOrder = row.TabOrder;
        area.MaxTextLines = row.MaxTextLines;
        area.MaxTextLengthPerLine = row.MaxTextLengthPerLine;
        area.InitiallyVisible = row.InitiallyVisible;
        area.CanVisibilityChange = row.CanVisibilityChange;
        area.HasLED = row.HasLED;
        area.CanChooseLED = row.CanChooseLED;
        area.TransparentBackground = row.TransparentBackground;
        area.IsButton = row.IsButton;
        area.IsEnlargable = row.IsEnlargable;
        area.EnlargeTo = row.EnlargeTo;
        area.ButtonNameInReport = row.ButtonNameInReport;
        area.ComboId = row.ComboId;
        area.TopLeftComboId = row.TopLeftComboId;
        area.IsVisible = row.InitiallyVisible != 0 ? 1 : 0;
        area.AnalogFeedback = area.DigitalFeedback = area.SerialFeedback = 0;
    }
    setHeights(area, row.ArialFontHeightMM, row.TalvorinFontHeightMM, row.LineHeightIN);
    area.CombineGroupId = -1;
    area.Rect = shifted(row.Area);
    // The cut path stays in faceplate coordinates, unlike the two rectangles beside it.
    area.CutPath = row.CutPath;
    area.HitRect = shifted(row.Cap);
    // The area's own IsButton decides here, which without `withIds` is the value it already had.
    // The split comes last, when rectangle and heights are set.
    if (!area.IsButton)
        area.SplitRect();
}

// The area is numbered by its own index but takes its text limits and combo ids from the cap's
// row. It starts hidden, with its visibility open to change.
void CPanelVistrel1::PlaceDerivedArea(int index, const SColouredCapRow &row, bool withIds)
{
    CAreaVistrel1 &area = *CapArea(index);
    area.HasNoDeviceRow = 0;
    if (withIds) {
        area.ButtonId = index;
        area.PanelButtonNumber = index;
        area.TabOrder = row.TabOrder;
        area.MaxTextLines = row.MaxTextLines;
        area.MaxTextLengthPerLine = row.MaxTextLengthPerLine;
        area.HasLED = row.HasLED;
        area.CanChooseLED = row.CanChooseLED;
        area.TransparentBackground = row.TransparentBackground;
        area.IsEnlargable = row.IsEnlargable;
        area.EnlargeTo = row.EnlargeTo;
        area.ButtonNameInReport = row.ButtonNameInReport;
        area.ComboId = row.ComboId;
        area.TopLeftComboId = row.TopLeftComboId;
        // Heights are set only together with the ids; otherwise CheckDbVersion sets them right
        // after this call.
        setHeights(area, row.ArialFontHeightMM, row.TalvorinFontHeightMM, row.LineHeightIN);
        area.InitiallyVisible = 0;
        area.CanVisibilityChange = 1;
        area.IsButton = 0;
        area.IsVisible = 0;
        area.AnalogFeedback = area.DigitalFeedback = 0;
    }
    area.CombineGroupId = -1;
    // The hit rectangle is the cap's, while the text rectangle comes from the cut path.
    area.HitRect = shifted(row.Cap);
    area.Rect = derivedRect(row);
    if (area.MaxTextLines == 2)
        area.SplitRect();
}

// Reading comes first, so on failure no area has been touched yet.
bool CPanelVistrel1::LoadButtonGroups()
{
    std::vector<SColouredCapRow> rows;
    if (!ReadRows(&rows))
        return false;
    MarkAreasWithoutRows();
    for (const SColouredCapRow &row : rows)
        PlaceRowArea(row, true);
    ForEachDerivedArea(rows, [&](int index, const SColouredCapRow &row) { PlaceDerivedArea(index, row, true); });
    LoadProgrammableButtons();
    return true;
}

// A failed read is not reported and leaves the areas as they are.
void CPanelVistrel1::CheckDbVersion()
{
    std::vector<SColouredCapRow> rows;
    if (!ReadRows(&rows))
        return;
    MarkAreasWithoutRows();
    // Points into `rows`, which must not change size while the derived areas are being placed.
    const SColouredCapRow *reference = nullptr;
    for (const SColouredCapRow &row : rows) {
        PlaceRowArea(row, false);
        if (!reference && allHeightsPositive(row))
            reference = &row;
    }
    ForEachDerivedArea(rows, [&](int index, const SColouredCapRow &row) {
        PlaceDerivedArea(index, row, false);
        // Every derived area takes the first fully measured row's heights, not its cap's.
        CAreaVirevevo &area = *Area(index);
        // If no row has all three heights, the derived areas get zeros.
        if (reference)
            setHeights(area, reference->ArialFontHeightMM, reference->TalvorinFontHeightMM,
                       reference->LineHeightIN);
        else
            setHeights(area, 0, 0, 0);
    });
}

// Area 40 gives one line even if its MaxTextLines is 2, because it lies within 31 to 56. Outside
// that range only a MaxTextLines of exactly 1 does.
int CPanelVistrel1::SetInputDlgLineCount(const CAreaVirevevo &area) const
{
    const int number = area.PanelButtonNumber;
    if ((number >= Traits.firstOneLineArea && number <= Traits.lastOneLineArea) || area.MaxTextLines == 1) {
        // The area's own record loses its two-line display; the dialog's copy follows.
        if (CAreaVirevevo *own = Area(number))
            own->IsVertical = 0;
        return 1;
    }
    return 2;
}

// Returns the pointer it was given, which must not be null.
IFontSizeChooser *CPanelVistrel1::SetNumberComboRange(IFontSizeChooser *chooser)
{
    chooser->SetSizeRange(Traits.smallestPoints, Traits.largestPoints);
    return chooser;
}
