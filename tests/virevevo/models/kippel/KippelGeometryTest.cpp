#include "ModelFamilyFixture.h"

#include "virevevo/models/kippel/KippelModels.h"

#include <memory>

namespace {

using KippelGeometryTest = ModelFamilyFixture;

TEST(KippelBaseGeometry, CapsAndBarsUprightAndSideways)
{
    const RECT area{1000, -1000, 1600, -1500};
    const RECT cap = CPanelKippelBase::CapRect(area);
    EXPECT_EQ(cap, (RECT{880, -900, 1720, -1600}));
    // 280 wide and 50 high, centred along the top; 50 wide and 280 high at the right.
    EXPECT_EQ(CPanelKippelBase::IndicatorBarRect(cap, false), (RECT{1160, -900, 1440, -950}));
    EXPECT_EQ(CPanelKippelBase::IndicatorBarRect(cap, true), (RECT{1670, -1110, 1720, -1390}));
    // An odd width halves toward zero.
    EXPECT_EQ(CPanelKippelBase::IndicatorBarRect(RECT{0, 0, 301, -301}, false), (RECT{10, 0, 291, -50}));
}

// An area splits into halves that overlap by 20, the upper one lowered by 150, in every
// area class of the family that splits.
TEST(KippelBaseGeometry, AreasSplitWithTheUpperHalfLowered)
{
    const std::unique_ptr<CAreaVirevevo> areas[] = {
        std::make_unique<CAreaKippel1>(), std::make_unique<CAreaKippel4>(), std::make_unique<CAreaKippel5>(),
        std::make_unique<CAreaKippel6>(), std::make_unique<CAreaKippel7>(), std::make_unique<CAreaRadova6>(),
        std::make_unique<CAreaRadova7>(),
    };
    for (const auto &area : areas) {
        area->Rect = {0, 0, 1000, -800};
        area->SplitRect();
        EXPECT_EQ(area->UpperRect, (RECT{0, -150, 1000, -390}));
        EXPECT_EQ(area->LowerRect, (RECT{0, -410, 1000, -800}));
    }
}

TEST(KippelBaseGeometry, SplitTextLinesAtTheFirstBreak)
{
    struct Case
    {
        QString text, first, rest;
    };
    const QString long70(70, QLatin1Char('A'));
    const Case cases[] = {
        {QStringLiteral("AB\r\nCD\nEF"), QStringLiteral("AB"), QStringLiteral("CDEF")},
        {QStringLiteral("ABC"), QStringLiteral("ABC"), QString()},
        {QStringLiteral("\nX"), QString(), QStringLiteral("X")},
        {long70 + QLatin1Char('\n') + long70, QString(63, QLatin1Char('A')), QString(63, QLatin1Char('A'))},
    };
    for (const Case &c : cases) {
        QString first = QStringLiteral("old");
        QString rest = QStringLiteral("old");
        CPanelKippelBase::SplitTextLines(c.text, &first, &rest);
        EXPECT_EQ(first, c.first) << c.text.toStdString();
        EXPECT_EQ(rest, c.rest) << c.text.toStdString();
    }
}

// Each model's outline around the area (1000, -1000, 1600, -1500): w 600, h -500.
TEST_F(KippelGeometryTest, OutlineProportionsPerModel)
{
    struct Outline
    {
        const char *model;
        RECT outline;
    };
    const Outline outlines[] = {
        {"KIPPEL-1", {946, -954, 1654, -1536}}, // w/11, h/12, +5
        {"KIPPEL-2", {946, -895, 1654, -1595}}, // w/11, h/5, +5
        {"KIPPEL-3", {900, -935, 1700, -1545}}, // w/6, h/9, +10
        {"KIPPEL-4", {900, -907, 1700, -1573}}, // w/6, h/6, +10
        {"KIPPEL-5", {900, -834, 1700, -1666}}, // the base's w/6, h/3
        {"KIPPEL-7", {900, -834, 1700, -1666}},
        {"RADOVA-6", {900, -834, 1700, -1666}},
    };
    for (const Outline &o : outlines) {
        load(QString::fromLatin1(o.model));
        const auto &kippel = dynamic_cast<const CPanelKippelBase &>(panel());
        EXPECT_EQ(kippel.OutlineRect(RECT{1000, -1000, 1600, -1500}), o.outline) << o.model;
    }
}

// Only a button is moved onto the engraver's fixture.
TEST_F(KippelGeometryTest, OnlyButtonsAreMirroredOntoTheFixture)
{
    load(QStringLiteral("KIPPEL-3"));
    panel().LaserOffsets().buttonX = 10;
    panel().LaserOffsets().buttonY = 20;
    panel().LaserOffsets().faceplateX = 500;
    panel().LaserOffsets().faceplateY = 600;
    CAreaVirevevo button;
    button.IsButton = 1;
    button.Rect = {0, 0, 50, -50};
    button.CutPath = {100, -200, 300, -400};
    EXPECT_EQ(panel().MirrorAreaRect(&button), &button);
    EXPECT_EQ(button.CutPath, (RECT{110, 220, 310, 420}));

    CAreaVirevevo text = button;
    text.IsButton = 0;
    text.CutPath = {100, -200, 300, -400};
    panel().MirrorAreaRect(&text);
    EXPECT_EQ(text.CutPath, (RECT{100, -200, 300, -400}));
}

// Two measured blanks on KIPPEL-1 and KIPPEL-2, by name or by class id, one and a half
// elsewhere.
TEST_F(KippelGeometryTest, BlankAllowanceFactorByNameOrClass)
{
    struct Case
    {
        const char *name;
        int classId;
        float factor;
    };
    load(QStringLiteral("KIPPEL-3"));
    const auto &kippel = dynamic_cast<const CPanelKippelBase &>(panel());
    for (const Case &c : {Case{"KIPPEL-1", 24, 2.0f}, Case{"KIPPEL-2", 21, 2.0f}, Case{"KIPPEL-3", 23, 2.0f},
                          Case{"KIPPEL-3", 22, 2.0f}, Case{"KIPPEL-3", 24, 1.5f}, Case{"KIPPEL-6", 26, 1.5f}}) {
        doc->m_PanelInfo.PanelName = QString::fromLatin1(c.name);
        doc->m_PanelInfo.ClassID = c.classId;
        EXPECT_EQ(kippel.BlankFactor(), c.factor) << c.name << " " << c.classId;
    }
}

} // namespace
