#include "ModelFamilyFixture.h"
#include "ModelClassName.h"

#include "platform/Registry.h"
#include "virevevo/models/kippel/KippelModels.h"
#include "virevevo/models/kippel/RadovaModels.h"
#include "virevevo/panel/text/FontSizeChooser.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <array>
#include <typeindex>

namespace {

using KippelModelsTest = ModelFamilyFixture;
using RadovaModelsTest = ModelFamilyFixture;
using SivernModelTest = ModelFamilyFixture;

struct Model
{
    int classId;
    const char *name;
    QString className;
    int buttons;
    std::type_index areaClass;
    int picture;
};

const Model Models[] = {
    {22, "KIPPEL-1", classNameOf<CPanelKippel1>(), 2, typeid(CAreaKippel1), 176},
    {23, "KIPPEL-2", classNameOf<CPanelKippel2>(), 4, typeid(CAreaKippel2), 176},
    {24, "KIPPEL-3", classNameOf<CPanelKippel3>(), 6, typeid(CAreaKippel3), 176},
    {25, "KIPPEL-4", classNameOf<CPanelKippel4>(), 8, typeid(CAreaKippel4), 176},
    {21, "KIPPEL-5", classNameOf<CPanelKippel5>(), 12, typeid(CAreaKippel5), 176},
    {26, "KIPPEL-6", classNameOf<CPanelKippel6>(), 12, typeid(CAreaKippel6), 176},
    {27, "KIPPEL-7", classNameOf<CPanelKippel7>(), 12, typeid(CAreaKippel7), 176},
    {64, "RADOVA-6", classNameOf<CPanelRadova6>(), 12, typeid(CAreaRadova6), 176},
    {65, "RADOVA-7", classNameOf<CPanelRadova7>(), 12, typeid(CAreaRadova7), 176},
    {58, "RADOVA-1", classNameOf<CPanelRadova1>(), 10, typeid(CAreaRadova1), 213},
    {63, "RADOVA-2", classNameOf<CPanelRadova2>(), 12, typeid(CAreaRadova2), 275},
    {60, "RADOVA-3", classNameOf<CPanelRadova3>(), 10, typeid(CAreaRadova3), 249},
    {61, "RADOVA-4", classNameOf<CPanelRadova4>(), 10, typeid(CAreaRadova4), 262},
    {62, "RADOVA-5", classNameOf<CPanelRadova5>(), 9, typeid(CAreaRadova5), 250},
};

// Every model of the sample is made by its class id and by its name, holds areas of its
// own class for each of its buttons, and names its picture; the Radova pictures are ours.
TEST_F(KippelModelsTest, EachModelIsMadeByIdAndNameWithItsAreaClassAndPicture)
{
    for (const Model &m : Models) {
        SCOPED_TRACE(m.name);
        load(QString::fromLatin1(m.name));
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
        EXPECT_EQ(doc->m_PanelInfo.NumButtons, m.buttons);
        EXPECT_EQ(panel().LastAreaIndex(), m.buttons);
        EXPECT_EQ(panel().AreaArraySize(), m.buttons + 1);
        for (int i = 0; i < panel().AreaArraySize(); ++i)
            EXPECT_EQ(std::type_index(typeid(*panel().Area(i))), m.areaClass);
        for (int i = 1; i <= m.buttons; ++i)
            EXPECT_EQ(area(i).PanelButtonNumber, i) << i;
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, m.picture);
        EXPECT_EQ(ProgramBitmaps::byId(m.picture).isNull(), m.picture == 176);

        EXPECT_EQ(doc->CreatePanelByModelName(QString::fromLatin1(m.name)), PanelFactory::Result::Created);
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
    }
    // KIPPEL-1's areas start on two lines; the others' on one.
    EXPECT_EQ(CAreaKippel1().IsVertical, 1);
    EXPECT_EQ(CAreaKippel2().IsVertical, 0);
}

// A database that gives a model more buttons than its table gets an area for each; one
// that gives fewer leaves the table's areas in place but reaches only its own.
TEST_F(KippelModelsTest, TheAreaArrayFollowsTheDatabaseButNeverShrinksBelowTheModel)
{
    open();
    for (const int buttons : {3, 6, 20}) {
        doc->m_PanelInfo.NumButtons = buttons;
        ASSERT_EQ(doc->CreatePanelByType(24), PanelFactory::Result::Created);
        EXPECT_EQ(panel().AreaArraySize(), std::max(buttons, 6) + 1) << buttons;
        EXPECT_EQ(panel().LastAreaIndex(), buttons);
    }
}

class RecordingSizeChooser : public IFontSizeChooser
{
public:
    void SetSizeRange(int minimum, int maximum) override
    {
        smallest = minimum;
        largest = maximum;
    }
    int MinimumSize() const override { return smallest; }
    int MaximumSize() const override { return largest; }
    bool HasSizeEntry(const QString &) const override { return false; }
    void AddSizeEntry(const QString &, int) override {}
    int smallest = 0;
    int largest = 0;
};

// The text limits of each row: reset text height, the dialog's sizes and lines, the
// characters, text height and gap of a line, the lift of a single character.
TEST_F(KippelModelsTest, TextLimitsPerModel)
{
    struct Limits
    {
        const char *model;
        int defaultHeight, smallest, largest, chars, maxHeight, gap, singleChar, dialogLines;
    };
    const Limits limits[] = {
        {"KIPPEL-1", 140, 10, 14, 14, 100, 170, 40, 2}, {"KIPPEL-2", 120, 10, 14, 14, 80, 80, 20, 2},
        {"KIPPEL-3", 100, 8, 12, 8, 80, 80, 20, 2},     {"KIPPEL-4", 100, 8, 12, 8, 80, 80, 20, 2},
        {"KIPPEL-5", 100, 8, 12, 8, 80, 55, 20, 1},     {"KIPPEL-6", 100, 8, 12, 8, 80, 55, 20, 2},
        {"RADOVA-7", 100, 8, 12, 8, 80, 55, 20, 2},
    };
    for (const Limits &l : limits) {
        SCOPED_TRACE(l.model);
        load(QString::fromLatin1(l.model));
        CAreaVirevevo reset(&panel());
        reset.ResetToDefaults();
        EXPECT_EQ(reset.LogFont1.lfHeight, l.defaultHeight);
        RecordingSizeChooser chooser;
        panel().SetNumberComboRange(&chooser);
        EXPECT_EQ(std::pair(chooser.smallest, chooser.largest), std::pair(l.smallest, l.largest));
        EXPECT_EQ(panel().GetMaxCharsPerLine(1), l.chars);
        EXPECT_EQ(panel().GetMaxTextHeight(1), l.maxHeight);
        EXPECT_EQ(panel().GetLineGap(), l.gap);
        EXPECT_EQ(panel().GetSingleCharOffset(), l.singleChar);
        EXPECT_EQ(panel().SetInputDlgLineCount(area(1)), l.dialogLines); // a one-line cap
    }
}

// The Radova keypads on the keypad base leave the dialog its own line count.
TEST_F(RadovaModelsTest, DialogLinesAndTextLimitsOfTheKeypadBase)
{
    for (const char *model : {"RADOVA-2", "RADOVA-3", "RADOVA-4", "RADOVA-5"}) {
        load(QString::fromLatin1(model));
        EXPECT_EQ(panel().SetInputDlgLineCount(area(1)), 0) << model;
        EXPECT_EQ(panel().GetLineGap(), 80) << model;
    }
}

// SIVERN models keep only the spare area, whatever buttons their finish gives: nothing
// walks a button, and the current area is the spare one.
TEST_F(SivernModelTest, KeepsOnlyTheSpareAreaWhateverTheDatabaseGives)
{
    for (const int finish : {13101, 13102}) {
        load(QStringLiteral("SIVERN-2"), finish);
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), classNameOf<CPanelSivern>());
        EXPECT_EQ(doc->m_PanelInfo.NumButtons, finish == 13101 ? 0 : 3);
        EXPECT_EQ(panel().AreaArraySize(), 1);
        EXPECT_EQ(panel().LastAreaIndex(), 0);
        EXPECT_TRUE(panel().ButtonAreas().empty());
        doc->m_nSelectedArea = 2;
        EXPECT_EQ(panel().GetCurrentArea(), panel().Area(0));
        EXPECT_EQ(panel().CountOrderedButtons(), 0);
        render();
    }
}

// A model without a picture draws none, also when the document still names the picture
// of the model shown before it.
TEST_F(SivernModelTest, DrawsNoPictureLeftByTheModelBefore)
{
    load(QStringLiteral("HULVAN-1"));
    const int before = doc->m_PanelInfo.PanelImageResId;
    ASSERT_NE(before, 0);
    loadInto(QStringLiteral("SIVERN-1"));
    const QImage own = render();
    doc->m_PanelInfo.PanelImageResId = before;
    ASSERT_TRUE(panel().InitNewLayout());
    EXPECT_EQ(render(QStringLiteral("sivern-after-hulvan")), own);
}

// The five Kippel keypads with own values read their buttons' offsets under their own
// names, as numbers the way the program always read them; the bezel offsets stay.
TEST_F(KippelModelsTest, ButtonOffsetsFromEachModelsValueNames)
{
    const QString laserKey = QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\LaserVirevevo");
    struct Case
    {
        const char *model;
        const char *x; // null: the value is missing
        const char *y;
        int offsetX, offsetY;
    };
    const Case cases[] = {
        {"KIPPEL-2", "250", "40", 250, 40}, {"KIPPEL-1", "-7", "abc", -7, 0},
        {"KIPPEL-3", "12", nullptr, 12, 0}, {"KIPPEL-4", " 8mm", "+3", 8, 3},
        {"KIPPEL-5", "5", "6", 5, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        RegistryKey::deleteKey(RegistryHive::LocalMachine, laserKey);
        RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, laserKey);
        const QString prefix = QString::fromLatin1(c.model).remove(QLatin1Char('-'));
        if (c.x)
            key.setValue(prefix + QStringLiteral("OFFSETX"), QString::fromLatin1(c.x));
        if (c.y)
            key.setValue(prefix + QStringLiteral("OFFSETY"), QString::fromLatin1(c.y));
        key.setValue(QString(), QStringLiteral("99")); // the unnamed value is no bezel offset of theirs
        load(QString::fromLatin1(c.model));
        const CPanelVirevevo &p = panel();
        EXPECT_EQ((std::array{p.LaserOffsets().buttonX, p.LaserOffsets().buttonY, p.LaserOffsets().faceplateX, p.LaserOffsets().faceplateY}),
                  (std::array{c.offsetX, c.offsetY, 0, 0}));
    }

    // Without the key nothing changes.
    RegistryKey::deleteKey(RegistryHive::LocalMachine, laserKey);
    load(QStringLiteral("KIPPEL-2"));
    panel().LaserOffsets().buttonX = 31;
    panel().LaserOffsets().faceplateY = 32;
    panel().LoadFixtureOffsets();
    EXPECT_EQ((std::array{panel().LaserOffsets().buttonX, panel().LaserOffsets().buttonY, panel().LaserOffsets().faceplateY}), (std::array{31, 0, 32}));

    // The keypads with legends keep the base's four values.
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, laserKey);
    key.setValue(QStringLiteral("QUAVINBUTTONSFIXTUREOFFSETX"), QStringLiteral("91"));
    key.setValue(QStringLiteral("QUAVINBEZELFIXTUREOFFSETY"), QStringLiteral("94"));
    load(QStringLiteral("KIPPEL-6"));
    EXPECT_EQ((std::array{panel().LaserOffsets().buttonX, panel().LaserOffsets().faceplateY}), (std::array{91, 94}));
}

} // namespace
