#include "OrbelFixture.h"
#include "ModelClassName.h"

#include "virevevo/models/orbel/PanelOrbel.h"
#include "virevevo/panel/PanelFactory.h"

namespace {

using OrbelModelTest = OrbelFixture;

TEST_F(OrbelModelTest, AnAreaIdNamesItsPosition)
{
    const std::pair<int, int> cases[] = {{1, 1},  {18, 1}, {19, 2}, {84, 5},  {85, 6}, {90, 6},
                                         {91, 1}, {108, 1}, {175, 6}, {180, 6}, {0, 0}, {181, 0}, {-3, 0}};
    for (const auto &[id, position] : cases)
        EXPECT_EQ(CPanelOrbel::GetPositionOfArea(id), position) << id;
}

// The first area a position shows follows its height and the face's type; no face, both
// faces, a position outside 1..6 or a covered position show none.
TEST_F(OrbelModelTest, APositionShowsTheGroupOfItsHeightAndType)
{
    CPanelOrbel &k = loadOrbel();
    setHeights({1, 1, 2, 0, 1, 1});
    k.Position(3).EngraveConfigType = 1;
    k.Position(3).ProgramConfigType = 2;
    k.Position(6).EngraveConfigType = 2;
    struct Case
    {
        int position;
        bool front;
        bool back;
        int id;
    };
    const Case cases[] = {
        {3, true, false, 44}, {3, false, true, 136}, {3, true, true, 0},  {3, false, false, 0},
        {1, true, false, 1},  {6, true, false, 88},  {6, false, true, 175}, {4, true, false, 0},
        {0, true, false, 0},  {7, true, false, 0},   {-1, false, true, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(k.GetPositionAreaId(c.position, c.front, c.back), c.id) << c.position << c.front << c.back;

    std::array<CAreaOrbel *, 3> areas{};
    EXPECT_EQ(k.GetPositionAreas(3, areas, false, true), 3);
    EXPECT_EQ(areas[2], &area(138));
    EXPECT_EQ(k.GetPositionAreas(3, areas, true, false), 2);
    EXPECT_EQ(areas[2], nullptr);
    EXPECT_TRUE(k.IsActiveProgrammingArea(137));
    EXPECT_FALSE(k.IsActiveProgrammingArea(133));
    EXPECT_FALSE(k.IsActiveProgrammingArea(44));
    EXPECT_TRUE(k.IsEngravableProgrammingArea(136));
}

// A new layout takes its heights from the finish's initially visible caps.
TEST_F(OrbelModelTest, ANewLayoutStartsWithTheFinishsButtons)
{
    struct Case
    {
        const char *model;
        QString className;
        std::array<int, 6> heights;
        int code;
        std::vector<int> visible;
    };
    const Case cases[] = {
        {"BEXOL-7", classNameOf<CPanelOrbel>(), {1, 1, 1, 1, 1, 1}, 666666, {1, 19, 37, 55, 73, 85}},
        {"BEXOL-8", classNameOf<CPanelBexol8>(), {1, 1, 1, 1, 1, 1}, 666666, {1, 19, 37, 55, 73, 85}},
        {"WEMBOR-1", classNameOf<CPanelBexol8>(), {2, 0, 1, 1, 1, 1}, 36666, {7, 37, 55, 73, 85}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        CPanelOrbelBase &k = loadOrbel(QString::fromLatin1(c.model));
        EXPECT_EQ(PanelFactory::RegisteredClassName(k), c.className);
        EXPECT_EQ(doc->m_PanelInfo.NumButtons, 180);
        EXPECT_EQ(k.AreaArraySize(), 181);
        EXPECT_EQ(heights(), c.heights);
        EXPECT_EQ(k.GetConfigurationCode(), c.code);
        EXPECT_EQ(visibleIds(), c.visible);
        for (std::size_t i = 0; i < c.visible.size(); ++i)
            EXPECT_EQ(area(c.visible[i]).TabOrder, int(i) + 1);
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 407);
        EXPECT_EQ(k.GetPanelImageId(), 407);
    }
}

// The engraving modes show and number the front areas; the programming modes show both
// faces and number none. An area that leaves the layout is no longer excluded.
TEST_F(OrbelModelTest, RebuildingShowsTheAreasOfTheModesFaces)
{
    CPanelOrbel &k = loadOrbel();
    area(1).IsHidden = 1;
    setHeights({2, 0, 1, 3, 0, 0});
    EXPECT_EQ(visibleIds(), (std::vector<int>{7, 37, 67}));
    EXPECT_EQ(area(7).TabOrder, 1);
    EXPECT_EQ(area(37).TabOrder, 2);
    EXPECT_EQ(area(67).TabOrder, 3);
    EXPECT_EQ(area(1).IsHidden, 0);

    area(97).IsHidden = 1;
    doc->m_nMode = EngravingMode::LaserVectors;
    k.SetMode(doc->m_nMode);
    EXPECT_EQ(visibleIds(), (std::vector<int>{7, 37, 67, 97, 127, 157}));
    for (const int id : visibleIds())
        EXPECT_EQ(area(id).TabOrder, 0) << id;
    // Only the programming areas count in a programming mode; they carry no engraving.
    EXPECT_FALSE(area(7).IsCountedInMode());
    EXPECT_TRUE(area(97).IsCountedInMode());
    EXPECT_TRUE(area(97).IsBlank());
    EXPECT_FALSE(area(7).IsBlank());
    EXPECT_EQ(area(97).IsHidden, 1) << "the programming face keeps its state";
}

TEST_F(OrbelModelTest, TheConfigurationCodeHasADigitAButton)
{
    loadOrbel();
    const std::pair<std::array<int, 6>, int> cases[] = {
        {{1, 1, 1, 1, 1, 1}, 666666}, {{3, 0, 0, 3, 0, 0}, 22}, {{2, 0, 1, 3, 0, 0}, 362}, {{0, 0, 0, 0, 0, 0}, 0}};
    for (const auto &[h, code] : cases) {
        setHeights(h);
        EXPECT_EQ(orbel().GetConfigurationCode(), code);
    }
}

// Excluding a position excludes each area its front shows; only positions with a button
// that is not excluded are ordered.
TEST_F(OrbelModelTest, ExcludingAPositionExcludesItsFrontAreas)
{
    CPanelOrbel &k = loadOrbel();
    setHeights({1, 1, 2, 0, 1, 1});
    k.Position(3).EngraveConfigType = 2;
    k.RebuildLayout();
    EXPECT_EQ(k.CountOrderedButtons(), 5);
    EXPECT_EQ(k.SetAreaState(130, 1), area(46).Rect);
    for (const int id : {46, 47, 48})
        EXPECT_EQ(area(id).IsHidden, 1) << id;
    EXPECT_EQ(k.CountOrderedButtons(), 4);
    EXPECT_EQ(k.SetAreaState(0, 1), std::nullopt);
    EXPECT_EQ(k.SetAreaState(181, 1), std::nullopt);
}

// The host sets six indicator values, none at first; they are neither drawn nor saved.
TEST_F(OrbelModelTest, DigitalFeedbackIsKeptPerPosition)
{
    CPanelOrbel &k = loadOrbel();
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(k.DigitalFeedback(p), 0);
    k.SetDigitalFeedback(4, true);
    k.SetDigitalFeedback(7, true);
    k.SetDigitalFeedback(0, true);
    EXPECT_EQ(k.DigitalFeedback(4), 1);
    k.SetDigitalFeedback(4, false);
    EXPECT_EQ(k.DigitalFeedback(4), 0);
}

} // namespace
