/*
 * Checks, mostly against tables of expected values, which class, areas, pictures, text limits and
 * laser fixture offsets the touch-panel models get. Tests that rely on the sample database call
 * loadTouch, which loads a model in a finish; others open a document, fill in its panel info by
 * hand and create the panel by class id or model name. Document and panel work as a pair:
 * SetPanelBitmapId leaves its choice in doc->m_PanelInfo, so the fields a case depends on are set
 * before the call under test. Loops that follow open() reuse one document, so a field that a round
 * does not set carries over from the round before.
 */
#include "TouchFixture.h"
#include "ModelClassName.h"

#include "platform/Registry.h"
#include "virevevo/models/touch/TouchPanels.h"
#include "virevevo/panel/text/FontSizeChooser.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <array>

namespace {

using TouchModelsTest = TouchFixture;

// One row of expectations for a freshly loaded model. picture is the id the document holds for the
// display, printPicture the one GetPanelImageId returns; they differ for most rows, as with
// QUAVIN-1's 153 and 162, but are both 454 for MERIN-11.
struct Model
{
    int classId;
    const char *name;
    QString className;
    // The last area index, not an array size: areas are numbered from 1, so 36 means areas 1 to
    // 36.
    int areas;
    int picture;
    int printPicture;
};

// The sample's models in their default finishes. MERIN-11's glass finish has a name of
// no picture of its own.
const Model Models[] = {
    {28, "QUAVIN-1", classNameOf<CPanelQuavin3>(), 36, 153, 162},
    {39, "MERIN-1", classNameOf<CPanelMerin1>(), 36, 156, 185},
    {13, "BEXOL-9", classNameOf<CPanelBexol9>(), 36, 445, 455},
    {43, "MERIN-11", classNameOf<CPanelMerin11>(), 36, 454, 454},
    {40, "MERIN-3", classNameOf<CPanelMerin3>(), 5, 206, 207},
    {38, "LORVEX-6", classNameOf<CPanelLorvex6>(), 20, 494, 492},
    {44, "MERIN-12", classNameOf<CPanelMerin12>(), 20, 476, 478},
    {37, "VOSKAR-1", classNameOf<CPanelVoskar1>(), 10, 343, 199},
};

TEST_F(TouchModelsTest, EachModelIsMadeByIdAndNameAndLoadsItsAreasAndPictures)
{
    for (const Model &m : Models) {
        SCOPED_TRACE(m.name);
        loadTouch(QString::fromLatin1(m.name));
        // The class name is compared from two sides, as the factory registered it and as the panel
        // reports it, so the two cannot drift apart unnoticed.
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
        EXPECT_EQ(panel().GetPanelClassName(), m.className);
        EXPECT_EQ(panel().LastAreaIndex(), m.areas);
        for (int i = 1; i <= m.areas; ++i)
            EXPECT_EQ(area(i).PanelButtonNumber, i) << i;
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, m.picture);
        EXPECT_EQ(panel().GetPanelImageId(), m.printPicture);
        // Creating by name on the loaded document must lead to the same class as the load did. It
        // comes last because the checks above concern the panel that the load set up with its
        // areas and pictures.
        EXPECT_EQ(doc->CreatePanelByModelName(QString::fromLatin1(m.name)), PanelFactory::Result::Created);
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
    }
    // The models the sample has no rows for share those classes.
    const std::pair<const char *, QString> others[] = {
        {"QUAVIN-2", classNameOf<CPanelQuavin3>()},
        {"HULVAN-8", classNameOf<CPanelBexol9>()},
        {"MERIN-4", classNameOf<CPanelMerin4>()},
        {"MERIN-5", classNameOf<CPanelMerin5>()},
        {"VOSKAR-2", classNameOf<CPanelVoskar1>()},
        {"VOSKAR-3", classNameOf<CPanelVoskar1>()},
        {"MERIN-2", classNameOf<CPanelVoskar1>()},
    };
    open();
    for (const auto &[name, className] : others) {
        ASSERT_EQ(doc->CreatePanelByModelName(QString::fromLatin1(name)), PanelFactory::Result::Created) << name;
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), className) << name;
    }
}

TEST_F(TouchModelsTest, EveryPictureIdHasADrawingOfItsPanelsSize)
{
    // Sizes are display pixels, the unit TouchFixture gets by dividing panel measures by 10: a
    // panel 6000 wide gives an image 600 wide. A new picture id belongs in the group of its
    // panel's size.
    const std::pair<QSize, std::vector<int>> sizes[] = {
        {QSize(600, 430), {153, 156, 162, 185, 445, 455, 452, 453, 454, 456, 458, 460, 464, 465, 466, 467, 468, 469}},
        {QSize(420, 330), {206, 207, 363, 340, 354}},
        {QSize(350, 600), {476, 477, 478, 486, 487, 488, 492, 493, 494, 495, 497, 498}},
        {QSize(875, 550), {189, 199, 343, 361, 362}},
    };
    for (const auto &[size, ids] : sizes) {
        for (const int id : ids)
            EXPECT_EQ(ProgramBitmaps::byId(id).size(), size) << id;
    }
}

// The models whose array ends at their own last index still give each button of a
// larger database an area; the real-size ones take the document's count, or the saved
// layout's when the document has none.
TEST_F(TouchModelsTest, TheAreaArrayFollowsTheDatabase)
{
    open();
    // The counts lie below, at and above the 40 that class 28 never goes under. Its array has 41,
    // 41 and 46 entries, class 40 with its minimum of 5 has 6, 41 and 46, and class 38 without a
    // minimum has 4, 41 and 46. The extra entry is there because areas count from 1.
    const std::array<int, 3> counts{3, 40, 45};
    for (const int buttons : counts) {
        // Set before the panels are created, since the array sizes checked below are those of
        // panels made for this count.
        doc->m_PanelInfo.NumButtons = buttons;
        ASSERT_EQ(doc->CreatePanelByType(28), PanelFactory::Result::Created);
        EXPECT_EQ(panel().AreaArraySize(), std::max(buttons, 40) + 1) << buttons;
        ASSERT_EQ(doc->CreatePanelByType(40), PanelFactory::Result::Created);
        EXPECT_EQ(panel().AreaArraySize(), std::max(buttons, 5) + 1) << buttons;
        ASSERT_EQ(doc->CreatePanelByType(38), PanelFactory::Result::Created);
        EXPECT_EQ(panel().AreaArraySize(), buttons + 1) << buttons;
    }
}

TEST_F(TouchModelsTest, TextLimitsByIndexAndKindAndLineGaps)
{
    struct Limit
    {
        const char *model;
        int areaIndex;
        int chars;
        int height;
    };
    // The special index differs between models: on QUAVIN-1 only area 36 of those listed takes 14
    // characters at height 100, and 35 falls back to 8 at 80, while MERIN-1 gives the larger
    // limits to both 35 and 36.
    const Limit limits[] = {
        {"QUAVIN-1", 36, 14, 100}, {"QUAVIN-1", 35, 8, 80}, {"QUAVIN-1", 17, 8, 80},  {"QUAVIN-1", 1, 5, 80},
        {"MERIN-1", 35, 14, 100},  {"MERIN-1", 36, 14, 100}, {"MERIN-1", 34, 8, 80},  {"MERIN-1", 9, 5, 80},
        {"BEXOL-9", 35, 14, 100},  {"MERIN-3", 1, 8, 80},   {"MERIN-3", 5, 8, 80},    {"LORVEX-6", 1, 25, 80},
        {"MERIN-12", 1, 50, 80},   {"VOSKAR-1", 1, 8, 80},
    };
    for (const Limit &l : limits) {
        loadTouch(QString::fromLatin1(l.model));
        EXPECT_EQ(panel().GetMaxCharsPerLine(l.areaIndex), l.chars) << l.model << " " << l.areaIndex;
        EXPECT_EQ(panel().GetMaxTextHeight(l.areaIndex), l.height) << l.model << " " << l.areaIndex;
    }
    // A button keeps 5 characters whatever its index.
    loadTouch(QStringLiteral("MERIN-1"));
    // The kind of area wins over its index: area 35 took 14 characters in the table above and
    // drops to 5 once it is marked as a button.
    area(35).IsButton = -1;
    EXPECT_EQ(panel().GetMaxCharsPerLine(35), 5);

    const std::pair<int, int> gaps[] = {{28, 36}, {39, 36}, {43, 36}, {13, 36}, {40, 55},
                                        {41, 55}, {42, 55}, {38, 80}, {44, 80}, {37, 70}};
    // The document loaded for MERIN-1 stays in use; each round only replaces its panel, so the gap
    // is checked by class id without loading a model.
    for (const auto &[classId, gap] : gaps) {
        ASSERT_EQ(doc->CreatePanelByType(classId), PanelFactory::Result::Created);
        EXPECT_EQ(panel().GetLineGap(), gap) << classId;
    }
    loadTouch(QStringLiteral("LORVEX-6"));
    EXPECT_EQ(panel().SetInputDlgLineCount(area(1)), 2);
}

// The finish name, engraving mode and cap colour group are the inputs; the display picture and the
// print picture are what they must lead to.
struct PictureCase
{
    int classId;
    const char *finish;
    int mode;
    int capGroup;
    int picture;
    int printPicture;
};

TEST_F(TouchModelsTest, PicturesByFinishModeAndCapGroup)
{
    // Each input matters for some class only. For class 40 modes 13 and 14 change the display
    // picture from 206 to 363 while the print picture stays 207. For class 37 the cap group
    // decides: "Black Bezel" shows 362 with group 17 and 189 with group 2. For class 38 the suffix
    // counts, even in print: "White Bezel Only" gives 495, with NB added 492.
    const PictureCase cases[] = {
        {43, "Ecru Bezel Only", 11, 2, 452, 454},       {43, "Almond Bezel Only", 11, 2, 452, 454},
        {43, "Butter Bezel Only", 11, 2, 458, 454},     {43, "Wine Bezel Only", 11, 2, 469, 454},
        {43, "", 11, 2, 454, 454},                      {43, "Black Bezel Only ", 11, 2, 454, 454},
        {40, "", 11, 2, 206, 207},                      {40, "", 12, 2, 206, 207},
        {40, "", 13, 2, 363, 207},                      {40, "", 14, 2, 363, 207},
        {41, "", 13, 2, 340, 340},                      {42, "", 11, 2, 354, 354},
        {44, "Black Bezel Only BL", 11, 2, 477, 478},   {44, "Almond Bezel Only NB", 11, 2, 487, 478},
        {44, "White Bezel Only", 11, 2, 478, 478},      {38, "Black Bezel Only BL", 11, 2, 494, 492},
        {38, "White Bezel Only BL NB", 11, 2, 492, 492}, {38, "White Bezel Only", 11, 2, 495, 495},
        {38, "White Bezel Only NB", 11, 2, 492, 492},   {38, "Almond Bezel Only", 11, 2, 493, 495},
        {37, "Silver Bezel", 11, 17, 343, 199},         {37, "Silver Bezel", 11, 2, 361, 199},
        {37, "Brushed Silver Bezel", 11, 17, 343, 199}, {37, "Black Bezel", 11, 17, 362, 199},
        {37, "Black Bezel", 11, 2, 189, 199},
    };
    open();
    for (const PictureCase &c : cases) {
        // All three inputs are written in every round, so no case inherits a finish, group or mode
        // from the one before it.
        doc->m_PanelInfo.BezelFinishName = QString::fromLatin1(c.finish);
        doc->m_PanelInfo.ButtonCapColorGroupId = c.capGroup;
        doc->m_nMode = c.mode;
        ASSERT_EQ(doc->CreatePanelByType(c.classId), PanelFactory::Result::Created);
        panel().SetPanelBitmapId();
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, c.picture) << c.classId << " '" << c.finish << "' " << c.mode;
        EXPECT_EQ(panel().GetPanelImageId(), c.printPicture) << c.classId << " '" << c.finish << "'";
    }
}

TEST_F(TouchModelsTest, OnlyBLFinishesTakeAreas19And20OutOfTheLayout)
{
    loadTouch(QStringLiteral("LORVEX-6"), 9381); // "Black Bezel Only BL"
    // Areas 17 and 18 are the controls: the expected values run 1, 1, 0, 0, so hiding one area too
    // many fails as well.
    for (int i = 17; i <= 20; ++i)
        EXPECT_EQ(area(i).IsVisible, i >= 19 ? 0 : 1) << i;
    loadTouch(QStringLiteral("LORVEX-6"), 9382); // "Black Bezel Only"
    for (int i = 17; i <= 20; ++i)
        EXPECT_EQ(area(i).IsVisible, 1) << i;
    // A panel whose array stops short of area 20 is left alone.
    open();
    // A count of 19 gives class 38 an array of 20 entries, indexes 0 to 19, so there is no area 20
    // to hide.
    doc->m_PanelInfo.NumButtons = 19;
    doc->m_PanelInfo.BezelFinishName = QStringLiteral("Black Bezel Only BL");
    ASSERT_EQ(doc->CreatePanelByType(38), PanelFactory::Result::Created);
    // Set by hand so that the check below shows what SetPanelBitmapId does, whatever visibility
    // the new area started with.
    area(19).IsVisible = 1;
    panel().SetPanelBitmapId();
    EXPECT_EQ(area(19).IsVisible, 1);
}

// A font size chooser without a widget: it keeps the range and the entry texts in the order they
// are added, so a test can read back what a panel offers. HasSizeEntry answers from the same list,
// so a caller that asks first sees its own earlier entries.
class RecordingSizes : public IFontSizeChooser
{
public:
    void SetSizeRange(int minimum, int maximum) override { range = {minimum, maximum}; }
    int MinimumSize() const override { return range.first; }
    int MaximumSize() const override { return range.second; }
    bool HasSizeEntry(const QString &text) const override { return entries.contains(text); }
    void AddSizeEntry(const QString &text, int) override { entries << text; }

    // Starts as 0 and 0 until SetSizeRange is called.
    std::pair<int, int> range;
    QStringList entries;
};

TEST_F(TouchModelsTest, Voskar1OffersSizes8And10AndStartsTextAtHeight100)
{
    loadTouch(QStringLiteral("VOSKAR-1"));
    RecordingSizes sizes;
    // The inner call runs first, so the chooser has its range before the combo is filled from what
    // that call returns.
    panel().FillNumberCombo(panel().SetNumberComboRange(&sizes));
    EXPECT_EQ(sizes.entries, QStringList({"8", "10"}));
    EXPECT_EQ(panel().DefaultTextHeight(), 100);

    // MERIN-3 is the contrast, offering 6 and 8 and starting at 60, which shows that VOSKAR-1's
    // values are its own.
    loadTouch(QStringLiteral("MERIN-3"));
    RecordingSizes base;
    panel().FillNumberCombo(panel().SetNumberComboRange(&base));
    EXPECT_EQ(base.entries, QStringList({"6", "8"}));
    EXPECT_EQ(panel().DefaultTextHeight(), 60);
}

// MERIN-3 and VOSKAR-1 read only their buttons' offsets, and a value that is missing
// leaves its offset as it was; the real-size remotes read theirs as the panel base does.
TEST_F(TouchModelsTest, FixtureOffsetsKeepWhatTheRegistryDoesNotHold)
{
    const QString laserKey = QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\LaserVirevevo");
    // The four numbers stand in the order in which offsetsAfterLoad returns them: buttonX,
    // buttonY, faceplateX, faceplateY.
    struct Offsets
    {
        const char *model;
        std::array<int, 4> expected;
    };
    // Overwrites all four offsets with -1 after the model is loaded and then reads the registry
    // again, so a -1 in the result means that LoadFixtureOffsets left that offset alone.
    const auto offsetsAfterLoad = [&](const char *model) {
        loadTouch(QString::fromLatin1(model));
        CPanelVirevevo &p = panel();
        p.LaserOffsets() = {-1, -1, -1, -1};
        p.LoadFixtureOffsets();
        return std::array{p.LaserOffsets().buttonX, p.LaserOffsets().buttonY, p.LaserOffsets().faceplateX, p.LaserOffsets().faceplateY};
    };
    // No key at all.
    for (const char *model : {"MERIN-3", "VOSKAR-1", "LORVEX-6"})
        EXPECT_EQ(offsetsAfterLoad(model), (std::array{-1, -1, -1, -1})) << model;

    // Created only after the loop above, which needs the key to be absent.
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, laserKey);
    // The text is read as a number as far as it goes: the leading blank is skipped and reading
    // stops at the letter, giving 12.
    key.setValue(QStringLiteral("KIPPEL5OFFSETX"), QStringLiteral(" 12abc"));
    // Too large for an int, so it ends at the largest one, 2147483647, instead of wrapping round.
    key.setValue(QStringLiteral("VOSKAR1BUTTONSFIXTUREOFFSETY"), QStringLiteral("99999999999"));
    key.setValue(QStringLiteral("5X1OFFSETX"), QStringLiteral("51"));
    key.setValue(QString(), QStringLiteral("7"));
    // With the key present, a missing value is treated in two ways: MERIN-3 finds no Y offset and
    // keeps -1, while LORVEX-6 gets 0 for its own, and QUAVIN-1 has all four set to 0.
    const Offsets expected[] = {
        {"MERIN-3", {12, -1, -1, -1}},
        {"VOSKAR-1", {-1, 2147483647, -1, -1}},
        {"LORVEX-6", {51, 0, 7, 7}},
        {"QUAVIN-1", {0, 0, 0, 0}},
    };
    for (const Offsets &o : expected)
        EXPECT_EQ(offsetsAfterLoad(o.model), o.expected) << o.model;
}

} // namespace
