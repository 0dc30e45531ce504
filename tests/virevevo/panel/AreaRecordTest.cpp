/*
 * Checks the rules of a single area record: what assignment, copying and resetting keep, how its
 * rectangle is split, and when it counts as blank, engravable or counted in a mode. The answers
 * depend on the area's own fields and on the document behind it, so the table tests set the panel
 * name, type and mode there before they ask. A last test checks which hosts hear that a document
 * was modified.
 */
#include "PanelFixture.h"

#include "virevevo/panel/areas/AreaVirevevo.h"

namespace {

using AreaRecordTest = PanelFixture;

TEST_F(AreaRecordTest, AssignmentKeepsTheTargetsPlaceInItsPanelWhileCopyTakesEverything)
{
    makePanel(2);
    CAreaVirevevo source(&panel());
    source.TextLine1 = QStringLiteral("Lights");
    source.ButtonLayoutOrder = 7.5;
    source.IsOriginalLF = 0;
    source.FamilyValues = {1, 2, 3, 4};
    source.FamilyState = 9;

    CAreaVirevevo &target = area(1);
    // Differs from the 7.5 of the source, so a value carried over by the assignment would show.
    target.ButtonLayoutOrder = 2;
    target = source;
    EXPECT_EQ(target.TextLine1, QStringLiteral("Lights"));
    EXPECT_EQ(target.FamilyValues[3], 4);
    EXPECT_EQ(target.FamilyState, 9);
    EXPECT_EQ(target.ButtonLayoutOrder, 2);
    // The source holds 0, so the target has kept its own value here as it did its layout order.
    EXPECT_EQ(target.IsOriginalLF, 1);

    // Unlike the assignment, the copy constructor takes the order and the flag as well, and the
    // copy belongs to the same panel and document.
    const CAreaVirevevo copy(source);
    EXPECT_EQ(copy.ButtonLayoutOrder, 7.5);
    EXPECT_EQ(copy.IsOriginalLF, 0);
    EXPECT_EQ(copy.Panel(), &panel());
    EXPECT_EQ(copy.Document(), &doc);
}

TEST_F(AreaRecordTest, ResetClearsTheContentButKeepsHeightsAndFeedbackText)
{
    makePanel(1);
    CAreaVirevevo &a = area(1);
    a.TextLine1 = QStringLiteral("A");
    a.Rect = {1, 2, 3, 4};
    // Fields are given values other than their defaults, so the checks below show which of them
    // the reset touches.
    a.IsButton = a.IsHidden = 1;
    a.JustificationHorz = 2;
    a.ArialFontHeightMM = 3;
    a.ButtonLayoutOrder = 4;
    a.FeedbackText = QStringLiteral("on");
    a.AnalogFeedback = 50;
    a.CapColor = {1, 2, 3};

    a.ResetToDefaults();
    EXPECT_TRUE(a.TextLine1.isEmpty());
    EXPECT_EQ(a.Rect, RECT{});
    EXPECT_EQ(a.IsButton, 0);
    EXPECT_EQ(a.IsHidden, 0);
    // Defaults are not all zero: the justification returns to 1, the cap to white and the font
    // height to 60.
    EXPECT_EQ(a.JustificationHorz, 1);
    EXPECT_EQ(a.AnalogFeedback, 0);
    EXPECT_EQ(a.CapColor, (RgbColor{255, 255, 255}));
    EXPECT_EQ(a.LogFont1.lfHeight, 60);
    EXPECT_EQ(a.LogFont2.lfFaceName, QStringLiteral("Arial"));
    // From here to the feedback text, the values set above must survive the reset.
    EXPECT_EQ(a.ArialFontHeightMM, 3);
    EXPECT_EQ(a.ButtonLayoutOrder, 4);
    EXPECT_EQ(a.FeedbackText, QStringLiteral("on"));
    EXPECT_EQ(a.IsVertical, 0);
}

TEST(AreaRecord, SplitRectOverlapsTheHalvesByTenEachWay)
{
    CAreaVirevevo a;
    // The middle is -201 / 2 = -100 in whole numbers. The upper part ends 10 units above it, at
    // -90, and the lower one starts 10 below, at -110.
    a.Rect = {0, 0, 100, -201};
    a.SplitRect();
    EXPECT_EQ(a.UpperRect, (RECT{0, 0, 100, -90}));
    EXPECT_EQ(a.LowerRect, (RECT{0, -110, 100, -201}));
}

// Either condition is enough: a tab order of 0, or being a button even with a tab order of 3.
TEST(AreaRecord, BlankMeansButtonOrOutsideTheTabOrder)
{
    CAreaVirevevo a;
    a.TabOrder = 3;
    EXPECT_FALSE(a.IsBlank());
    a.TabOrder = 0;
    EXPECT_TRUE(a.IsBlank());
    a.TabOrder = 3;
    a.IsButton = 1;
    EXPECT_TRUE(a.IsBlank());
}

// One row of inputs from both the document and the area, with the expected answer last.
struct EngravableCase
{
    const char *model;
    int mode;
    int panelTypeId;
    int tabOrder;
    int buttonId;
    int isButton;
    int isObsolete;
    int isVisible;
    int maxTextLines;
    bool engravable;
};

class AreaEngravableTest : public PanelFixture, public ::testing::WithParamInterface<EngravableCase>
{
};

TEST_P(AreaEngravableTest, FollowsTheModelModeAndArea)
{
    const EngravableCase &c = GetParam();
    makePanel(1);
    doc.m_PanelInfo.PanelName = QString::fromLatin1(c.model);
    doc.m_PanelInfo.PanelTypeId = c.panelTypeId;
    doc.m_nMode = c.mode;
    CAreaVirevevo &a = area(1);
    a.TabOrder = c.tabOrder;
    a.ButtonId = c.buttonId;
    a.IsButton = c.isButton;
    a.IsObsolete = c.isObsolete;
    a.IsVisible = c.isVisible;
    a.MaxTextLines = c.maxTextLines;
    EXPECT_EQ(a.IsEngravable(), c.engravable);
}

// The first row is the engravable base, and most rows change one input of it or of a neighbour. A
// tab order of 0 rules an area out, except on panel types 150 and 159. Button id 451 also needs
// the area to be visible and to have a text line, while 450 needs neither. A button is refused on
// PELLAN-2 but accepted when the panel has no name.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaEngravableTest,
    ::testing::Values(EngravableCase{"BEXOL-1", 11, 0, 1, 5, 0, 0, 0, 0, true},
                      EngravableCase{"KIPPEL-6", 11, 0, 1, 5, 0, 0, 0, 0, false},
                      EngravableCase{"BEXOL-1", 14, 0, 1, 5, 0, 0, 0, 0, false},
                      EngravableCase{"BEXOL-1", 11, 0, 1, 5, 0, 1, 0, 0, false},
                      EngravableCase{"BEXOL-1", 11, 0, 0, 5, 0, 0, 0, 0, false},
                      EngravableCase{"BEXOL-1", 11, 150, 0, 5, 0, 0, 0, 0, true},
                      EngravableCase{"BEXOL-1", 11, 159, 0, 5, 0, 0, 0, 0, true},
                      EngravableCase{"BEXOL-1", 11, 0, 1, 451, 0, 0, 1, 1, true},
                      EngravableCase{"BEXOL-1", 11, 0, 1, 451, 0, 0, 0, 1, false},
                      EngravableCase{"BEXOL-1", 11, 0, 1, 451, 0, 0, 1, 0, false},
                      EngravableCase{"BEXOL-1", 11, 0, 1, 450, 0, 0, 0, 0, true},
                      EngravableCase{"PELLAN-2", 11, 0, 1, 5, 1, 0, 0, 0, false},
                      EngravableCase{"PELLAN-2", 11, 0, 1, 5, 0, 0, 0, 0, true},
                      EngravableCase{"", 11, 0, 1, 5, 1, 0, 0, 0, true}));

struct CountedCase
{
    bool embedded;
    int mode;
    bool counted;
};

class AreaCountedInModeTest : public ::testing::TestWithParam<CountedCase>
{
};

// The area is engravable but not blank, so the answer shows which test was asked.
TEST_P(AreaCountedInModeTest, EmbeddedHostsChooseTheTestByMode)
{
    const CountedCase &c = GetParam();
    RecordingHost host;
    host.embedded = c.embedded;
    CVirevevoDoc doc(&host);
    // Set before the panel is built on the document, because area 1 is dereferenced straight
    // after.
    doc.m_PanelInfo.NumButtons = 1;
    doc.m_pPanel = std::make_unique<PlainPanel>(PanelContext{&doc});
    doc.m_nMode = c.mode;
    CAreaVirevevo &a = *doc.m_pPanel->Area(1);
    // A tab order other than 0 on an area that is no button keeps it from being blank.
    a.TabOrder = 1;
    EXPECT_EQ(a.IsCountedInMode(), c.counted);
}

// Standalone, mode 13 counts the area just as mode 12 does. Embedded, modes 11 and 12 count it,
// and modes 13 to 15 do not.
INSTANTIATE_TEST_SUITE_P(Cases, AreaCountedInModeTest,
                         ::testing::Values(CountedCase{false, 12, true}, CountedCase{false, 13, true},
                                           CountedCase{true, 11, true}, CountedCase{true, 12, true},
                                           CountedCase{true, 13, false}, CountedCase{true, 14, false},
                                           CountedCase{true, 15, false}));

TEST(Document, SettingTheModifiedFlagTellsOnlyAnEmbeddingHost)
{
    RecordingHost host;
    CVirevevoDoc embedded(&host);
    // Clearing the flag is not reported, even to an embedding host.
    embedded.SetModifiedFlag(false);
    EXPECT_TRUE(host.events.isEmpty());
    embedded.SetModifiedFlag(true);
    EXPECT_TRUE(embedded.IsModified());
    // The whole list is compared, so a second event would fail the test as well.
    EXPECT_EQ(host.events, QStringList{QStringLiteral("OnDocumentModified")});

    host.embedded = false;
    // Emptied so that the last check speaks of the standalone document alone.
    host.events.clear();
    CVirevevoDoc standalone(&host);
    standalone.SetModifiedFlag(true);
    EXPECT_TRUE(host.events.isEmpty());
}

} // namespace
