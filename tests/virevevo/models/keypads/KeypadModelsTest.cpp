#include "ModelFamilyFixture.h"
#include "ModelClassName.h"

#include "platform/Registry.h"
#include "virevevo/models/keypads/FixedKeypads.h"
#include "virevevo/models/keypads/PanelOrbix.h"
#include "virevevo/models/keypads/PanelZolvar1.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <array>

namespace {

using KeypadModelsTest = ModelFamilyFixture;

struct Model
{
    int classId;
    const char *name;
    QString className;
    int areas;
    int picture;
};

const Model Models[] = {
    {7, "BEXOL-1", classNameOf<CPanelBexol1>(), 12, 226},   {8, "BEXOL-2", classNameOf<CPanelBexol2>(), 6, 227},
    {9, "BEXOL-3", classNameOf<CPanelBexol3>(), 8, 228},    {10, "BEXOL-4", classNameOf<CPanelBexol4>(), 12, 226},
    {11, "BEXOL-5", classNameOf<CPanelBexol5>(), 12, 226},  {32, "HULVAN-1", classNameOf<CPanelBexol12>(), 6, 303},
    {59, "OPPAL-1", classNameOf<CPanelOppal1>(), 16, 310},  {4, "BEXOL-6", classNameOf<CPanelOrbix>(), 32, 356},
    {30, "ZOLVAR-1", classNameOf<CPanelZolvar1>(), 10, 510},
};

// Each model of the sample device database is made by its class id and by its name,
// loads every one of its buttons and names its picture.
TEST_F(KeypadModelsTest, EachModelIsMadeByIdAndNameAndLoadsItsButtonsAndPicture)
{
    for (const Model &m : Models) {
        SCOPED_TRACE(m.name);
        load(QString::fromLatin1(m.name));
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
        EXPECT_EQ(doc->m_PanelInfo.NumButtons, m.areas);
        EXPECT_EQ(panel().LastAreaIndex(), m.areas);
        for (int i = 1; i <= m.areas; ++i)
            EXPECT_EQ(area(i).PanelButtonNumber, i) << i;
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, m.picture);
        EXPECT_FALSE(ProgramBitmaps::byId(m.picture).isNull());

        EXPECT_EQ(doc->CreatePanelByModelName(QString::fromLatin1(m.name)), PanelFactory::Result::Created);
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
    }
}

// A database that gives a model more buttons than its table gets an area for each; one
// that gives fewer leaves the table's areas in place but reaches only its own.
TEST_F(KeypadModelsTest, TheAreaArrayFollowsTheDatabaseButNeverShrinksBelowTheModel)
{
    open();
    for (const int buttons : {3, 12, 20}) {
        doc->m_PanelInfo.NumButtons = buttons;
        ASSERT_EQ(doc->CreatePanelByType(7), PanelFactory::Result::Created);
        EXPECT_EQ(panel().AreaArraySize(), std::max(buttons, 12) + 1) << buttons;
        EXPECT_EQ(panel().LastAreaIndex(), buttons);
    }
}

TEST_F(KeypadModelsTest, TextLimitsAndLineGap)
{
    load(QStringLiteral("BEXOL-1"));
    EXPECT_EQ(panel().GetMaxCharsPerLine(1), 7);  // a cap
    EXPECT_EQ(panel().GetMaxCharsPerLine(11), 8); // a label window
    EXPECT_EQ(panel().GetMaxCharsPerLine(36), 14);
    struct Limit
    {
        const char *model;
        int height;
    };
    for (const Limit &l : {Limit{"BEXOL-1", 80}, Limit{"BEXOL-4", 60}, Limit{"BEXOL-5", 80}, Limit{"OPPAL-1", 80},
                           Limit{"BEXOL-6", 80}, Limit{"ZOLVAR-1", 80}}) {
        load(QString::fromLatin1(l.model));
        EXPECT_EQ(panel().GetMaxTextHeight(1), l.height) << l.model;
        EXPECT_EQ(panel().GetLineGap(), 80) << l.model;
    }
    // BEXOL-6 keeps the base's limit on characters.
    EXPECT_EQ(doc->CreatePanelByType(4), PanelFactory::Result::Created);
    EXPECT_EQ(panel().GetMaxCharsPerLine(1), 50);
}

// The line count the text dialog opens with; 0 leaves the dialog its own.
TEST_F(KeypadModelsTest, DialogLineCounts)
{
    struct Count
    {
        const char *model;
        int areaIndex;
        int lines;
    };
    const Count counts[] = {
        {"BEXOL-1", 1, 1},  {"BEXOL-1", 12, 2}, // button id 451, two lines in the database
        {"BEXOL-4", 1, 1},  {"BEXOL-2", 1, 2},  {"BEXOL-5", 3, 2}, {"HULVAN-1", 1, 2},
        {"OPPAL-1", 1, 2},  {"BEXOL-6", 1, 2},  {"ZOLVAR-1", 1, 0},
        {"BEXOL-3", 5, 2},  // a small cap, 450 high
        {"BEXOL-3", 1, 0},  // a long cap, 180 high
    };
    for (const Count &c : counts) {
        load(QString::fromLatin1(c.model));
        EXPECT_EQ(panel().SetInputDlgLineCount(area(c.areaIndex)), c.lines) << c.model << " " << c.areaIndex;
    }
}

TEST_F(KeypadModelsTest, Bexol3StacksTwoLinesOnlyOnCapsTallerThan200)
{
    load(QStringLiteral("BEXOL-3"));
    CAreaVirevevo probe;
    probe.Rect = {0, -100, 500, -301}; // 201 high
    probe.PanelButtonNumber = 3;
    EXPECT_EQ(panel().SetInputDlgLineCount(probe), 2);
    probe.Rect = {0, -100, 500, -300}; // 200 high
    area(3).IsVertical = 1;
    EXPECT_EQ(panel().SetInputDlgLineCount(probe), 0);
    EXPECT_EQ(area(3).IsVertical, 0);
    probe.PanelButtonNumber = 0;
    EXPECT_EQ(panel().SetInputDlgLineCount(probe), 2);
}

// Each model reads its fixture offsets under its own names; the faceplate offsets of
// those models have no name and read the key's unnamed value.
TEST_F(KeypadModelsTest, FixtureOffsetsFromEachModelsValueNames)
{
    const QString laserKey = QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\LaserVirevevo");
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, laserKey);
    const std::pair<const char *, int> values[] = {
        {"BEXOL1OFFSETX", 11},  {"BEXOL1OFFSETY", 12},  {"BEXOL2OFFSETX", 21},
        {"BEXOL2OFFSETY", 22},  {"BEXOL3OFFSETX", 31},  {"BEXOL3OFFSETY", 32},
        {"BEXOL12OFFSETX", 41}, {"BEXOL12OFFSETY", 42}, {"ORBIXOFFSETX", 51},
        {"ORBIXOFFSETY", 52},   {"QUAVINBUTTONSFIXTUREOFFSETX", 91}, {"QUAVINBUTTONSFIXTUREOFFSETY", 92},
        {"QUAVINBEZELFIXTUREOFFSETX", 93}, {"QUAVINBEZELFIXTUREOFFSETY", 94}, {"", 7},
    };
    for (const auto &[name, value] : values)
        key.setValue(QString::fromLatin1(name), QString::number(value));

    struct Offsets
    {
        const char *model;
        int x1, y1, x2, y2;
    };
    const Offsets expected[] = {
        {"BEXOL-1", 11, 12, 7, 7},   {"BEXOL-4", 11, 12, 7, 7},   {"BEXOL-2", 21, 22, 7, 7},
        {"BEXOL-3", 31, 32, 7, 7},   {"HULVAN-1", 41, 42, 7, 7},  {"BEXOL-6", 51, 52, 7, 7},
        {"BEXOL-5", 91, 92, 93, 94}, {"OPPAL-1", 91, 92, 93, 94}, {"ZOLVAR-1", 91, 92, 93, 94},
    };
    for (const Offsets &o : expected) {
        load(QString::fromLatin1(o.model));
        const CPanelVirevevo &p = panel();
        EXPECT_EQ((std::array{p.LaserOffsets().buttonX, p.LaserOffsets().buttonY, p.LaserOffsets().faceplateX, p.LaserOffsets().faceplateY}),
                  (std::array{o.x1, o.y1, o.x2, o.y2}))
            << o.model;
    }
}

} // namespace
