/*
 * Runs a panel's set-up against the sample device database and checks what ends up in its areas. A
 * case builds its panel with makeSetupPanel, adjusts the document or the areas, then calls either
 * InitNewLayout or one narrower step such as LoadButtonGroups, and reads back the areas, the shown
 * messages or the recorded view calls. The steps take model, class, colours and button count from
 * the document's m_PanelInfo when they run. Changes to it therefore belong after makeSetupPanel,
 * which overwrites name, count and colours, and before the call under test.
 */
#include "LayoutSetupFixture.h"

namespace {

const QString kLaserKey = QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\LaserVirevevo");

TEST_F(LayoutSetupTest, ANewLayoutTakesEveryButtonRowOfItsGroup)
{
    CPanelVirevevo &panel = makeSetupPanel();
    // Both offsets are stored as strings and must be in place before InitNewLayout, since the
    // expected cut path includes them. Taking 12 off x and -7 off y leaves 320, 320, 1280, 880,
    // which is the area's rectangle with y negated and each side moved in by 20.
    RegistryKey::create(RegistryHive::LocalMachine, kLaserKey)
        .setValue(QStringLiteral("QUAVINBUTTONSFIXTUREOFFSETX"), QStringLiteral("12"));
    RegistryKey::create(RegistryHive::LocalMachine, kLaserKey)
        .setValue(QStringLiteral("QUAVINBUTTONSFIXTUREOFFSETY"), QStringLiteral("-7"));

    ASSERT_TRUE(panel.InitNewLayout());

    const CAreaVirevevo &first = area(1);
    EXPECT_EQ(first.Rect, (RECT{300, -300, 1300, -900}));
    EXPECT_EQ(first.ButtonId, 901);
    EXPECT_EQ(first.PanelButtonNumber, 1);
    EXPECT_EQ(first.ButtonNameInReport, QStringLiteral("Set-up 1"));
    EXPECT_EQ(first.JustificationHorz, 0);
    EXPECT_EQ(first.JustificationVert, 0);
    EXPECT_EQ(first.UpperRect.left, 300);
    // The cut path of a button, mirrored and moved by the registry's button offsets.
    EXPECT_EQ(first.CutPath, (RECT{332, 313, 1292, 873}));
    EXPECT_EQ(area(2).JustificationHorz, 2);
    EXPECT_EQ(area(3).EnlargeTo, 1);
    EXPECT_NE(area(3).IsEnlargable, 0);

    // makeSetupPanel clears view.calls as its last step, so the list holds only what the set-up
    // itself called, in that order.
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(view.calls, (QStringList{QStringLiteral("RefreshButtonArea"), QStringLiteral("ResetToolTipArea")}));
    // A model outside the list of models without group labels keeps them.
    EXPECT_EQ(doc->m_PanelInfo.bGroupLabel1, 1);
}

TEST_F(LayoutSetupTest, OnlyTheDeviceDatabasesOwnFacesBringTheirDefaultTexts)
{
    makeSetupPanel().InitNewLayout();

    struct Case
    {
        int area;
        int line;
        const char *face;
        const char *text;
    };
    // A face is matched without regard to case but stored as the row spells it, so ARIAL keeps its
    // capitals. Where the face is refused or missing, the line ends with Arial and an empty text,
    // so a refused face loses its default text too.
    const Case cases[] = {
        {.area = 1, .line = 1, .face = "ARIAL", .text = "Up"}, // as the row writes it
        {.area = 1, .line = 2, .face = "Arial", .text = ""},   // Tahoma is not taken
        {.area = 2, .line = 1, .face = "Talvorin Transport Outline", .text = "A"},
        {.area = 2, .line = 2, .face = "Arial", .text = ""}, // no face named
        {.area = 3, .line = 1, .face = "Arial", .text = ""},
    };
    for (const Case &c : cases) {
        const CAreaVirevevo &a = area(c.area);
        const LOGFONT &font = c.line == 1 ? a.LogFont1 : a.LogFont2;
        const QString &text = c.line == 1 ? a.TextLine1 : a.TextLine2;
        EXPECT_EQ(font.lfFaceName, QLatin1String(c.face)) << c.area << "/" << c.line;
        EXPECT_EQ(text, QLatin1String(c.text)) << c.area << "/" << c.line;
    }
}

TEST_F(LayoutSetupTest, TextAreasAbove450StartExcludedUnlessInitiallyVisible)
{
    CPanelVirevevo &panel = makeSetupPanel();
    // Areas 451 and 452 start with the opposite of the IsHidden value expected below, so a loader
    // that left them alone would fail. The limit is exclusive: 450 is made invisible too, but its
    // IsHidden is not rewritten.
    area(450).IsHidden = 1;
    area(451).IsHidden = 0;
    area(452).IsHidden = 1;

    ASSERT_TRUE(panel.LoadButtonGroups());

    EXPECT_EQ(area(450).IsVisible, 0);
    EXPECT_EQ(area(450).IsHidden, 1); // not of the second kind: keeps its state
    EXPECT_EQ(area(451).IsVisible, 0);
    EXPECT_EQ(area(451).IsHidden, 1);
    EXPECT_EQ(area(452).IsVisible, 1);
    EXPECT_EQ(area(452).IsHidden, 0);
    EXPECT_EQ(area(1).IsVisible, 1);
}

TEST_F(LayoutSetupTest, RowsNumberingNoAreaOfThePanelAreSkipped)
{
    // The group's rows number 0 to 453; this panel has areas up to 3 only, in an array
    // that is longer than its button count.
    CPanelVirevevo &panel = makeSetupPanel(452, 90, 90);
    // The count is lowered only after the panel is built, so entries 4 to 452 still exist and a
    // row written past area 3 can be seen there instead of running off the array.
    doc->m_PanelInfo.NumButtons = 3;

    ASSERT_TRUE(panel.LoadButtonGroups());

    EXPECT_EQ(area(0).ButtonId, 0);
    EXPECT_TRUE(area(0).TextLine1.isEmpty());
    EXPECT_TRUE(area(0).InputCue.isEmpty());
    // Area 3 is the last valid number and must still be filled, while 0 and 4 are the nearest
    // numbers outside the range.
    EXPECT_EQ(area(3).ButtonId, 903);
    EXPECT_EQ(area(4).ButtonId, 0);
    EXPECT_TRUE(area(4).InputCue.isEmpty());
    EXPECT_EQ(area(452).ButtonId, 0);
}

TEST_F(LayoutSetupTest, AnEnlargedAreaKeepsItsRectangleButTakesTheRest)
{
    CPanelVirevevo &panel = makeSetupPanel();
    const RECT enlarged{300, -1100, 2500, -1700};
    area(3).Rect = enlarged;
    area(3).IsEnlarged = 1;

    ASSERT_TRUE(panel.LoadButtonGroups());

    EXPECT_EQ(area(3).Rect, enlarged);
    EXPECT_EQ(area(3).ButtonId, 903);
    EXPECT_EQ(area(3).ButtonNameInReport, QStringLiteral("Set-up 3"));
    // The right edge of 2500 shows that UpperRect follows the rectangle the area kept, not the one
    // in its row.
    EXPECT_EQ(area(3).UpperRect.right, 2500);
}

TEST_F(LayoutSetupTest, ProgrammableCuesGoToTheAreaTheModelMapsThemTo)
{
    struct Case
    {
        const char *model;
        int classId;
        int area;
        const char *cue;
    };
    // The number in the cue is the button's own, so it shows which row arrived. VISTREL-1 or class
    // 20 adds 90, taking button 4 to area 94. DORNIX-1 and class 47 send button 5 to area 6, and
    // DORNIX-6 sends button 6 to area 5.
    const Case cases[] = {
        {.model = "SET-UP", .classId = 0, .area = 4, .cue = "In 4"},
        {.model = "SET-UP", .classId = 0, .area = 400, .cue = "In 400"},
        {.model = "VISTREL-1", .classId = 0, .area = 94, .cue = "In 4"},
        {.model = "SET-UP", .classId = 20, .area = 94, .cue = "In 4"},
        {.model = "DORNIX-1", .classId = 0, .area = 6, .cue = "In 5"},
        {.model = "DORNIX-6", .classId = 0, .area = 5, .cue = "In 6"},
        {.model = "SET-UP", .classId = 47, .area = 6, .cue = "In 5"},
    };
    for (const Case &c : cases) {
        CPanelVirevevo &panel = makeSetupPanel();
        doc->m_PanelInfo.PanelName = QLatin1String(c.model);
        doc->m_PanelInfo.ClassID = c.classId;
        panel.LoadProgrammableButtons();
        EXPECT_EQ(area(c.area).InputCue, QLatin1String(c.cue)) << c.model << " " << c.classId;
        // Button 0 and buttons past the panel's areas fill nothing.
        EXPECT_TRUE(area(0).InputCue.isEmpty()) << c.model;
    }
    // Pushed past the panel's areas by the 90 of VISTREL-1: nothing is written.
    makeSetupPanel();
    // Button 400 would land on 400 + 90 = 490, beyond the last area, 452. Area 400 staying empty
    // shows that the cue does not fall back to its unshifted place.
    doc->m_PanelInfo.PanelName = QStringLiteral("VISTREL-1");
    doc->m_pPanel->LoadProgrammableButtons();
    EXPECT_TRUE(area(400).InputCue.isEmpty());
}

TEST_F(LayoutSetupTest, ProgrammableRowsCarryAllTheirCuesAndMakeButtonsOnRadova2)
{
    CPanelVirevevo &panel = makeSetupPanel();
    doc->m_PanelInfo.PanelName = QStringLiteral("RADOVA-2");
    panel.LoadProgrammableButtons();

    const CAreaVirevevo &four = area(4);
    EXPECT_EQ(four.OutputCue, QStringLiteral("Out 4"));
    EXPECT_NE(four.LocalLogic, 0);
    EXPECT_EQ(four.ButtonModelExclusions, QStringLiteral("2,3"));
    EXPECT_EQ(four.ButtonName, QStringLiteral("Four"));
    EXPECT_EQ(four.DefaultButtonModel, 2);
    EXPECT_EQ(four.IsButton, 1);

    // Without a bezel colour no cue is loaded.
    makeSetupPanel();
    // makeSetupPanel sets this colour to 1, so it is zeroed afterwards. It also replaced the
    // panel, which leaves the earlier reference dangling, so the next call goes through doc.
    doc->m_PanelInfo.BezelColorId = 0;
    doc->m_pPanel->LoadProgrammableButtons();
    EXPECT_TRUE(area(4).InputCue.isEmpty());
}

TEST_F(LayoutSetupTest, AFailedButtonQueryStopsTheSetUpWithOneMessage)
{
    // The view is dropped from a copy, and before the document opens it, so the sample database
    // stays intact for the other tests.
    const auto copy = deviceCopy();
    execute(copy->path(), "DROP VIEW \"qryButtons\"");
    CPanelVirevevo &panel = makeSetupPanel(3, 90, 90, copy->folder());

    EXPECT_FALSE(panel.InitNewLayout());

    const QStringList texts = shownTexts();
    EXPECT_EQ(texts.filter(QStringLiteral("17.1.1")),
              QStringList{QStringLiteral(
                  "Talvorin database needs to be at least version 17.1.1.  Please update database and try again.")});
    // An empty group is reported as a selection error, so its absence shows that a failed query is
    // not also taken for a group without rows.
    EXPECT_TRUE(texts.filter(QStringLiteral("selection error")).isEmpty());
    // Beside it only the query's own report of the database error.
    EXPECT_EQ(texts.size(), 2);
    EXPECT_TRUE(view.calls.isEmpty());
}

// A panel without its buttons would be saved as a layout no open accepts.
TEST_F(LayoutSetupTest, AnEmptyButtonGroupIsReportedAndRefused)
{
    // No row has group 999, so here the query works but returns nothing, and the set-up must still
    // return false and leave the areas unfilled.
    CPanelVirevevo &panel = makeSetupPanel(3, 999, 90);
    EXPECT_FALSE(panel.InitNewLayout());
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("ButtonGroupId 999 selection error!")));
    EXPECT_EQ(area(1).ButtonId, 0);
}

TEST_F(LayoutSetupTest, TheDocumentReadsItsDeviceFactsAgainAfterASetUp)
{
    const auto copy = deviceCopy();
    CPanelVirevevo &panel = makeSetupPanel(452, 90, 90, copy->folder());
    // This comparison makes the document answer once while the version row is absent. The 0 after
    // the set-up then shows that the answer did not come from that earlier state.
    ASSERT_EQ(doc->CompareDeviceDbVersion(QStringLiteral("21.00.000")), -1);
    execute(copy->path(), "INSERT INTO \"Database Versions\" VALUES (76, '21.00.000', -1)");

    ASSERT_TRUE(panel.InitNewLayout());

    EXPECT_EQ(doc->CompareDeviceDbVersion(QStringLiteral("21.00.000")), 0);
}

TEST_F(LayoutSetupTest, ModelsWithoutGroupLabelsLoseThem)
{
    CPanelVirevevo &panel = makeSetupPanel();
    doc->m_PanelInfo.PanelName = QStringLiteral("HULVAN-7");
    panel.InitNewLayout();
    const SPanelInfo &info = doc->m_PanelInfo;
    // With flags of 0 or 1, the sum is 0 only if all four are cleared.
    EXPECT_EQ(info.bGroupLabel1 + info.bGroupLabel2 + info.bGroupLabel3 + info.bGroupLabel4, 0);
}

TEST_F(LayoutSetupTest, OldLayoutsOfSomeModelsHaveTheirFontHeightsCorrected)
{
    struct Case
    {
        const char *model;
        int formatVersion;
        int height;
    };
    // Every height starts at 80. Up to format version 2 the KIPPEL models go to 100, and QUAVIN-1
    // and MERIN-1 go to 60. Version 3, or a model not concerned, leaves 80.
    const Case cases[] = {
        {.model = "KIPPEL-1", .formatVersion = 2, .height = 100},
        {.model = "KIPPEL-2", .formatVersion = 1, .height = 100},
        {.model = "KIPPEL-1", .formatVersion = 3, .height = 80},
        {.model = "QUAVIN-1", .formatVersion = 2, .height = 60},
        {.model = "MERIN-1", .formatVersion = 0, .height = 60},
        {.model = "SET-UP", .formatVersion = 2, .height = 80},
    };
    for (const Case &c : cases) {
        CPanelVirevevo &panel = makeSetupPanel(2, 90, 90);
        doc->m_PanelInfo.PanelName = QLatin1String(c.model);
        doc->m_nLayoutFormatVersion = c.formatVersion;
        // Starting at 0 gives the spare entry the same height, so a correction loop that wrongly
        // began there would be noticed.
        for (int i = 0; i <= 2; ++i)
            area(i).LogFont1.lfHeight = area(i).LogFont2.lfHeight = 80;
        panel.FixLegacyFontHeights();
        EXPECT_EQ(area(2).LogFont1.lfHeight, c.height) << c.model << " " << c.formatVersion;
        EXPECT_EQ(area(2).LogFont2.lfHeight, c.height) << c.model << " " << c.formatVersion;
        EXPECT_EQ(area(0).LogFont1.lfHeight, 80) << "the spare entry is no button";
    }
}

} // namespace
