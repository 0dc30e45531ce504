/*
 * Maps the keypad's positions to area ids and keeps the areas in step with them. m_Positions holds
 * the height, spacer flag, shingle and configuration types; GetPositionAreaId turns these into the
 * first id of the group on view, and GetPositionAreas into area pointers. RebuildLayout derives
 * visibility and tab order from the same data, so it has to run after a height, type or mode
 * changes. Heights come from the device rows through ResetToInitialPositions, or from saved rows
 * through LoadPhysicalButtons, which falls back on the former.
 */
#include "virevevo/models/orbel/PanelOrbel.h"

#include "virevevo/panel/rows/DeviceRows.h"
#include "virevevo/panel/PanelDocument.h"

#include <algorithm>

namespace {

// Each position before the last has 18 ids on a face, 6 for each height: one whole cap, a pair and
// a triple. Position 2 has 19..36: 19..24 for height 1, 25..30 for height 2, 31..36 for height 3.
// Position 5's height 3 group would be 85..90, but a button of three cannot start there, so
// position 6 uses those ids.
constexpr int IdsPerPosition = 18;
constexpr int IdsPerHeight = 6;
constexpr int LastPosition = CPanelOrbelBase::Positions;
// Position 6 has only its single-height group, 85..90.
constexpr int LastPositionFirstId = 85;
// The first id of the type's group: the whole cap, the left of a pair, the left of a triple.
constexpr std::array<int, 3> TypeOffset{0, 1, 3};

bool isProgrammingMode(int mode)
{
    return mode == EngravingMode::LaserVectors || mode == EngravingMode::LaserBoth;
}

} // namespace

bool CAreaOrbel::IsBlank() const
{
    return PanelButtonNumber > CPanelOrbelBase::FaceAreas && PanelButtonNumber <= CPanelOrbelBase::AreaCount;
}

// RebuildLayout leaves the front areas visible in the programming modes too, so visibility alone
// does not decide: the id must also lie on the face the mode works with.
bool CAreaOrbel::IsCountedInMode() const
{
    const CPanelDocument *doc = Document();
    if (!doc || !IsVisible)
        return false;
    if (doc->m_nMode == EngravingMode::Plain || doc->m_nMode == EngravingMode::LaserRasters)
        return PanelButtonNumber <= CPanelOrbelBase::FaceAreas;
    return IsBlank();
}

// True for the first id of a height 2 group: 7, 25, 43 and so on. The remainder works on the
// programming face only while FaceAreas is a multiple of 18.
bool CAreaOrbel::IsDoubleButtonArea() const
{
    return PanelButtonNumber % IdsPerPosition == 7 && PanelButtonNumber <= CPanelOrbelBase::AreaCount;
}

// Id 85 passes as well (4 * 18 + 13), although it is position 6's single cap, and so fails
// IsSingleButtonArea. Callers must check for the last position first.
bool CAreaOrbel::IsTripleButtonArea() const
{
    return PanelButtonNumber % IdsPerPosition == 13 && PanelButtonNumber <= CPanelOrbelBase::AreaCount;
}

bool CAreaOrbel::IsSingleButtonArea() const
{
    return !IsDoubleButtonArea() && !IsTripleButtonArea() && IsButton != 0
        && PanelButtonNumber <= CPanelOrbelBase::AreaCount;
}

CPanelOrbelBase::CPanelOrbelBase(const PanelContext &context, const OrbelTraits &traits)
    : CPanelBexolBase(context, traits.keypad)
    , m_shape(traits.shape)
{
    // Every shape of every position, whatever count the finish gave the document.
    CreateAreas<CAreaOrbel>(AreaCount);
    // Needs the areas created above, since it sets their flags.
    RebuildLayout();
}

int CPanelOrbelBase::GetPositionOfArea(int areaId)
{
    if (areaId < 1 || areaId > AreaCount)
        return 0;
    const int id = areaId > FaceAreas ? areaId - FaceAreas : areaId;
    // Without this case id 85 would give (85 + 17) / 18 = 5, the wrong position. Below it the
    // division rounds up: 18 gives 1 and 19 gives 2.
    if (id >= LastPositionFirstId)
        return LastPosition;
    return (id + IdsPerPosition - 1) / IdsPerPosition;
}

int CPanelOrbelBase::GetPositionAreaId(int position, bool front, bool back) const
{
    if (front == back || !IsFacePosition(position))
        return 0;
    const SOrbelPosition &p = Position(position);
    const int type = front ? p.EngraveConfigType : p.ProgramConfigType;
    // A covered position shows no area; the last position has no taller button.
    const bool shown = position == LastPosition ? p.Height == 1 : p.Height >= 1 && p.Height <= 3;
    if (!IsConfigType(type) || !shown)
        return 0;
    // Position 2 with height 2 and type 1 on the programming face: 18 * 1 + 6 * 1 + 1 = 25, plus
    // FaceAreas, plus offset 1 for the left of the pair. The right one is the next id.
    const int base = position == LastPosition ? LastPositionFirstId
                                              : IdsPerPosition * (position - 1) + IdsPerHeight * (p.Height - 1) + 1;
    return base + (back ? FaceAreas : 0) + TypeOffset[static_cast<std::size_t>(type)];
}

int CPanelOrbelBase::GetPositionHeight(int position) const
{
    return IsFacePosition(position) ? Position(position).Height : 0;
}

int CPanelOrbelBase::GetPositionAreas(int position, std::array<CAreaOrbel *, 3> &areas, bool front, bool back) const
{
    // Unused slots stay null, so callers can loop over all three and reuse one array for several
    // positions.
    areas.fill(nullptr);
    const int first = GetPositionAreaId(position, front, back);
    if (first == 0)
        return 0;
    const SOrbelPosition &p = Position(position);
    const int count = (front ? p.EngraveConfigType : p.ProgramConfigType) + 1;
    for (int i = 0; i < count; ++i)
        areas[static_cast<std::size_t>(i)] = static_cast<CAreaOrbel *>(Area(first + i));
    return count;
}

// Goes by heights and types, not by IsVisible, so the answer is the same in an engraving mode.
bool CPanelOrbelBase::IsActiveProgrammingArea(int areaId) const
{
    if (areaId <= FaceAreas || areaId > AreaCount)
        return false;
    std::array<CAreaOrbel *, 3> shown{};
    GetPositionAreas(GetPositionOfArea(areaId), shown, false, true);
    return std::any_of(shown.begin(), shown.end(), [&](const CAreaOrbel *a) { return a && a == Area(areaId); });
}

void CPanelOrbelBase::RebuildLayout()
{
    const bool programming = isProgrammingMode(Doc().m_nMode);
    for (CAreaOrbel &area : ButtonAreas<CAreaOrbel>()) {
        area.IsVisible = 0;
        area.TabOrder = 0;
    }
    int counter = 1;
    std::array<CAreaOrbel *, 3> shown{};
    for (int p = 1; p <= Positions; ++p) {
        if (Position(p).Height <= 0)
            continue;
        GetPositionAreas(p, shown, true, false);
        for (CAreaOrbel *area : shown) {
            if (!area)
                continue;
            area->IsVisible = 1;
            // Engraving modes number the front areas from 1 down the keypad; in programming modes
            // every area keeps 0.
            area->TabOrder = programming ? 0 : counter++;
        }
        if (!programming)
            continue;
        GetPositionAreas(p, shown, false, true);
        for (CAreaOrbel *area : shown) {
            if (area)
                area->IsVisible = 1;
        }
    }
    // A front area that left the layout is no longer excluded.
    for (int id = 1; id <= std::min(FaceAreas, LastAreaIndex()); ++id) {
        if (!Area(id)->IsVisible)
            Area(id)->IsHidden = 0;
    }
}

void CPanelOrbelBase::ResetAreaText(int areaId)
{
    CAreaVirevevo *area = IsButtonIndex(areaId) ? Area(areaId) : nullptr;
    if (!area)
        return;
    area->TextLine1.clear();
    area->TextLine2.clear();
    area->NumTextLines = 1;
}

void CPanelOrbelBase::GetSelectedPair(int *first, int *second) const
{
    *first = *second = 0;
    for (const auto &[id, area] : ModelAreas(AreaCount)) {
        if (!area.IsSelected)
            continue;
        if (*first == 0) {
            *first = id;
        } else {
            *second = id;
            // Only this exit yields a pair. With fewer than two areas selected the loop runs out
            // and both results are 0.
            return;
        }
    }
    *first = 0;
}

// One digit for each button from the top, covered positions adding none: heights 2, 0, 1, 3, 0, 0
// give 362.
int CPanelOrbelBase::GetConfigurationCode() const
{
    QString digits;
    for (int p = 1; p <= Positions; ++p) {
        switch (Position(p).Height) {
        case 1: digits += QLatin1Char('6'); break;
        case 2: digits += QLatin1Char('3'); break;
        case 3: digits += QLatin1Char('2'); break;
        default: break;
        }
    }
    return digits.toInt();
}

void CPanelOrbelBase::UpdateButtonConfigurations()
{
    for (const CAreaOrbel &area : ButtonAreas<CAreaOrbel>()) {
        if (!area.InitiallyVisible || area.IsBlank())
            continue;
        const int p = GetPositionOfArea(area.PanelButtonNumber);
        if (p == 0)
            continue;
        // The last position is tested first because its id 85 also counts as a triple button area.
        if (area.IsSingleButtonArea() || p == LastPosition)
            Position(p).Height = 1;
        else if (area.IsDoubleButtonArea())
            Position(p).Height = 2;
        else if (area.IsTripleButtonArea())
            Position(p).Height = 3;
    }
    // The areas follow the heights, in whichever mode the document is.
    RebuildLayout();
}

// The order matters: the positions are cleared, the rows set InitiallyVisible, and
// UpdateButtonConfigurations then reads the heights from those flags.
void CPanelOrbelBase::ResetToInitialPositions()
{
    m_Positions.fill(SOrbelPosition{});
    std::vector<SButtonRow> rows;
    DeviceRows().GetButtonRows(&rows, Doc().m_PanelInfo.ButtonGroupId);
    for (const SButtonRow &row : rows) {
        if (CAreaVirevevo *area = IsButtonIndex(row.m_PanelButtonNumber) ? Area(row.m_PanelButtonNumber) : nullptr)
            area->InitiallyVisible = row.m_InitiallyVisible;
    }
    UpdateButtonConfigurations();
}

// Sets the state on all front areas of the position, even when given a programming area, and
// returns the first one's rectangle, or nothing if the position shows none.
std::optional<RECT> CPanelOrbelBase::SetAreaState(int areaId, int state)
{
    std::array<CAreaOrbel *, 3> shown{};
    if (GetPositionAreas(GetPositionOfArea(areaId), shown, true, false) == 0)
        return std::nullopt;
    for (CAreaOrbel *area : shown) {
        if (area)
            area->IsHidden = state;
    }
    return shown[0]->Rect;
}

void CPanelOrbelBase::SetMode(int /*mode*/)
{
    // The mode is read from the document, which must therefore hold the new one before this call.
    RebuildLayout();
}

int CPanelOrbelBase::CountOrderedButtons() const
{
    int count = 0;
    for (int p = 1; p <= Positions; ++p) {
        const int first = GetPositionAreaId(p, true, false);
        if (first != 0 && GetAreaState(first) == 0)
            ++count;
    }
    return count;
}

// Only the programming areas the positions show now answer, whether or not the mode
// shows that face.
int CPanelOrbelBase::FindAreaByCues(const QString &output, const QString &input) const
{
    // An empty cue matches anything, so two empty ones would match the first active area.
    if (output.isEmpty() && input.isEmpty())
        return 0;
    for (const auto &[id, area] : ModelAreas(AreaCount)) {
        if (IsActiveProgrammingArea(id) && (output.isEmpty() || area.OutputCue == output)
            && (input.isEmpty() || area.InputCue == input))
            return id;
    }
    return 0;
}

bool CPanelOrbelBase::IsSpacer(int areaId) const
{
    const int p = GetPositionOfArea(areaId);
    return p != 0 && Position(p).IsSpacer != 0;
}

bool CPanelOrbel::IsNormalShingle(int areaId) const
{
    const int p = GetPositionOfArea(areaId);
    return p != 0 && Position(p).NormalShingle != 0;
}

int CPanelOrbelBase::GetProgramConfigType(int areaId) const
{
    const int p = GetPositionOfArea(areaId);
    return p != 0 ? Position(p).ProgramConfigType : 0;
}

void CPanelOrbel::SetDigitalFeedback(int position, bool on)
{
    if (IsFacePosition(position))
        m_DigitalFeedback[static_cast<std::size_t>(position)] = on ? 1 : 0;
}

std::vector<SSavedPhysicalButton> CPanelOrbelBase::SavePhysicalButtons() const
{
    std::vector<SSavedPhysicalButton> rows;
    // Covered positions are saved too, with height 0, which LoadPhysicalButtons checks for.
    for (int p = 1; p <= Positions; ++p) {
        const SOrbelPosition &position = Position(p);
        rows.push_back({.PhysicalButtonNumber = std::int16_t(p),
                        .Height = std::int16_t(position.Height),
                        .IsSpacer = position.IsSpacer != 0,
                        .NormalShingle = position.NormalShingle != 0,
                        .EngraveConfigType = std::int16_t(position.EngraveConfigType),
                        .ProgramConfigType = std::int16_t(position.ProgramConfigType)});
    }
    return rows;
}

void CPanelOrbelBase::LoadPhysicalButtons(const std::vector<SSavedPhysicalButton> &rows)
{
    // Filled aside so that m_Positions changes only once the whole set has passed. If a position
    // occurs twice, the later row wins, but a bad earlier one still fails the set.
    std::array<SOrbelPosition, Positions + 1> loaded{};
    bool valid = true;
    for (const SSavedPhysicalButton &row : rows) {
        if (!IsFacePosition(row.PhysicalButtonNumber))
            continue;
        valid = valid && row.Height >= 0 && row.Height <= 3 && IsConfigType(row.EngraveConfigType)
             && IsConfigType(row.ProgramConfigType);
        loaded[static_cast<std::size_t>(row.PhysicalButtonNumber)] = {row.Height, row.IsSpacer ? 1 : 0,
                                                                      row.NormalShingle ? 1 : 0,
                                                                      row.EngraveConfigType, row.ProgramConfigType};
    }
    // Each button's top is followed by exactly the positions it covers, down to the last.
    for (int p = 1; valid && p <= Positions;) {
        // Heights 2, 0, 1, 3, 0, 0 pass, with stops at positions 1, 3 and 4. Heights 2, 1 fail
        // because position 2 should be covered, and a 3 at position 5 would run past the end.
        const int height = loaded[static_cast<std::size_t>(p)].Height;
        valid = height >= 1 && p + height - 1 <= Positions;
        for (int covered = p + 1; valid && covered < p + height; ++covered)
            valid = loaded[static_cast<std::size_t>(covered)].Height == 0;
        p += std::max(height, 1);
    }
    if (!valid) {
        ResetToInitialPositions();
        return;
    }
    m_Positions = loaded;
    RebuildLayout();
}
