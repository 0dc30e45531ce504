/*
 * Checks the rules that sort panel models into kinds and switch features on or off for them. Most
 * take a panel record and decide by its name, its class id or both; the rest take a bare name. The
 * tables pair real names with class id 0 and made-up names with real ids, so that each way of
 * matching is seen on its own. A model changed in one rule may need its row changed here for
 * several others.
 */
#include "virevevo/records/PanelInfo.h"
#include "virevevo/panel/ModelTests.h"

#include <gtest/gtest.h>

namespace {

// Sets only the two fields these rules are tested on; an id of 0 stands for a record without a
// class.
SPanelInfo model(const char *name, int classId = 0)
{
    SPanelInfo info;
    info.PanelName = QString::fromLatin1(name);
    info.ClassID = classId;
    return info;
}

// One model with the answer expected from each of the six rules below. A new row needs all six,
// which also shows that a model does not slip into a kind it should not have.
struct ModelCase
{
    const char *name;
    int classId;
    bool mirlet;
    bool pellan;
    bool realSize;
    bool printable;
    bool wallBox;
    bool wholePanel;
};

class ModelTestsTest : public ::testing::TestWithParam<ModelCase>
{
};

TEST_P(ModelTestsTest, NamesAndClassIdsDecide)
{
    const ModelCase &c = GetParam();
    const SPanelInfo info = model(c.name, c.classId);
    EXPECT_EQ(ModelTests::IsRowsOfThreeKeypad(info), c.mirlet);
    EXPECT_EQ(ModelTests::IsModuleStrip(info), c.pellan);
    EXPECT_EQ(ModelTests::IsRealSizeModel(info), c.realSize);
    EXPECT_EQ(ModelTests::IsPrintableModel(info), c.printable);
    EXPECT_EQ(ModelTests::IsLightingWallBoxModel(info), c.wallBox);
    EXPECT_EQ(ModelTests::IsListedAsWholePanel(info), c.wholePanel);
}

// SOMETHING with id 12 shows that an id can be enough, and hulvan-9 that names are case-sensitive.
// Class 50 does not make a wall box by itself: X with 50 fails and DORNIX-8 with 50 passes, while
// 66 is enough under any name. One model can be of several kinds, as PELLAN-4 is a module strip,
// printable and a whole panel.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelTestsTest,
    ::testing::Values(
        //        name          id  mirlet pellan real  print wall  whole
        ModelCase{"", 0, false, false, false, false, false, false},
        ModelCase{"HULVAN-9", 0, true, false, false, false, false, false},
        ModelCase{"SOMETHING", 12, true, false, false, false, false, false},
        ModelCase{"hulvan-9", 0, false, false, false, false, false, false},
        ModelCase{"PELLAN-1", 0, false, true, false, true, false, false},
        ModelCase{"PELLAN-4", 46, false, true, false, true, false, true},
        ModelCase{"MERIN-12", 44, false, false, true, false, false, true},
        ModelCase{"X", 40, false, false, true, false, false, false},
        ModelCase{"BEXOL-6", 4, false, false, false, true, false, false},
        ModelCase{"X", 72, false, false, false, true, false, false},
        ModelCase{"X", 50, false, false, false, false, false, false},
        ModelCase{"DORNIX-8", 50, false, false, false, false, true, false},
        ModelCase{"X", 66, false, false, false, false, true, false},
        ModelCase{"DORNIX-13", 18, false, false, false, false, false, true},
        ModelCase{"VISTREL-1", 0, false, false, false, false, false, true}));

TEST(ModelTests, NameOnlyTests)
{
    EXPECT_TRUE(ModelTests::IsRowsOfThreeKeypadName(QStringLiteral("BEXOL-11")));
    // BEXOL-1 is the beginning of a listed name and BEXOL-40 below starts with one; both must
    // fail, because names are compared whole.
    EXPECT_FALSE(ModelTests::IsRowsOfThreeKeypadName(QStringLiteral("BEXOL-1")));
    EXPECT_TRUE(ModelTests::IsModuleStripName(QStringLiteral("PELLAN-3")));
    EXPECT_FALSE(ModelTests::IsModuleStripName(QStringLiteral("Pellan-3")));
    EXPECT_TRUE(ModelTests::StartsFromTemplate(QStringLiteral("BEXOL-4")));
    EXPECT_FALSE(ModelTests::StartsFromTemplate(QStringLiteral("BEXOL-40")));

    // The keys with fixed legends; the remotes, two-mode panels, wall keypads and wall
    // boxes take the dealer's text.
    for (const char *name : {"KIPPEL-6", "KIPPEL-7", "RADOVA-6", "RADOVA-7", "BEXOL-5"})
        EXPECT_FALSE(ModelTests::IsEngravableModelName(QString::fromLatin1(name))) << name;
    // The empty name and the lower-case tobrin-1 pass as well, so the rule shuts out particular
    // names and lets through whatever it does not know.
    for (const char *name : {"", "BEXOL-1", "KIPPEL-5", "DORNIX-2", "tobrin-1", "TOBRIN-1", "TOBRIN-2", "LORVEX-5",
                             "MERIN-10", "RADOVA-1", "DORNIX-1", "DORNIX-7", "DORNIX-26"})
        EXPECT_TRUE(ModelTests::IsEngravableModelName(QString::fromLatin1(name))) << name;
}

} // namespace

namespace {

// The rules the shell, output and document once kept as their own lists: each holds for
// its names and, where it has class ids, for those ids under any name.
struct RuleCase
{
    // A plain function pointer lets rules of the same signature share one table; a rule that takes
    // only a name does not fit and is checked after the loop.
    bool (*rule)(const SPanelInfo &);
    const char *name;
    int classId;
    bool holds;
};

TEST(ModelTests, RulesOfTheShellOutputAndDocument)
{
    using namespace ModelTests;
    // RENAMED rows can hold only through the class id, and rows with id 0 only through the name.
    // The ids belong to their own rule: 72 holds for TypesTitlesInCapitals but not for
    // BuildsGroupTitlesOnOpen, and 99 for IsPicturePanel but not for SendsLaserRasters. Where a
    // name with id 0 is false, as BEXOL-8 is for ExcludesInProgrammingMode, the name alone does
    // not decide.
    const RuleCase cases[] = {
        {SendsLaserRasters, "VOSKAR-3", 0, true},
        {SendsLaserRasters, "RENAMED", 37, true},
        {SendsLaserRasters, "MERIN-2", 0, false},
        {SendsLaserRasters, "DURMEL", 0, true},
        {SendsLaserRasters, "RENAMED", 19, true},
        {SendsLaserRasters, "RENAMED", 99, false},
        {SendsLaserRasters, "MERIN-13", 45, false},
        {OpensButtonDialogSideBySide, "KIPPEL-5", 0, true},
        {OpensButtonDialogSideBySide, "RENAMED", 10, true},
        {OpensButtonDialogSideBySide, "BEXOL-2", 8, false},
        {OffersHorizontalAlignment, "LORVEX-6", 0, true},
        {OffersHorizontalAlignment, "RENAMED", 20, true},
        {PrintsNearLeftEdge, "LUMOVA-1", 0, true},
        {PrintsNearLeftEdge, "RENAMED", 15, true},
        {PrintsNearLeftEdge, "LUMOVA-2", 0, false},
        {StaysPortrait, "BEXOL-6", 0, true},
        {StaysPortrait, "RENAMED", 4, true},
        {ExcludesInProgrammingMode, "BEXOL-8", 0, false},
        {ExcludesInProgrammingMode, "RENAMED", 6, true},
        {TypesTitlesInCapitals, "RENAMED", 72, true},
        {TypesTitlesInCapitals, "NISKEL-1", 0, false},
        {BuildsGroupTitlesOnOpen, "RENAMED", 15, true},
        {BuildsGroupTitlesOnOpen, "RENAMED", 72, false},
        {IsPicturePanel, "RENAMED", 99, true},
        {IsConfigurableKeypad, "WEMBOR-1", 0, true},
        {IsConfigurableKeypad, "RENAMED", 5, true},
        {KeepsTextsOutOfLayout, "PELLAN-1", 0, true},
        {KeepsTextsOutOfLayout, "RENAMED", 20, true},
        {KeepsTextsOutOfLayout, "RENAMED", 47, true},
        {KeepsTextsOutOfLayout, "DORNIX-25", 51, false},
        {KeepsTextsOutOfLayout, "PELLAN-4", 46, false},
        // The command's list names models: a renamed model of a two-mode class has no switch.
        {HasModeButton, "PELLAN-1", 0, true},
        {HasModeButton, "PELLAN-2", 0, false},
        {HasModeButton, "RENAMED", 54, false},
    };
    for (const RuleCase &c : cases)
        EXPECT_EQ(c.rule(model(c.name, c.classId)), c.holds) << c.name << " " << c.classId;

    EXPECT_TRUE(IsHiddenInModelList(QStringLiteral("PELLAN-2")));
    EXPECT_FALSE(IsHiddenInModelList(QStringLiteral("PELLAN-4")));
    // PELLAN-1 is listed under another model's name; a name without such a replacement comes back
    // as it was given.
    EXPECT_EQ(ModelListName(QStringLiteral("PELLAN-1")), QStringLiteral("PELLAN-4"));
    EXPECT_EQ(ModelListName(QStringLiteral("BEXOL-1")), QStringLiteral("BEXOL-1"));
    EXPECT_TRUE(LacksTransportFont(QStringLiteral("VISTREL-1")));
    EXPECT_TRUE(LacksTransportOutlineFont(QStringLiteral("HULVAN-8")));
    // The two font lists are separate: VISTREL-1 is on the first and not on the second.
    EXPECT_FALSE(LacksTransportOutlineFont(QStringLiteral("VISTREL-1")));
}

} // namespace
