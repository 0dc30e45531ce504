/*
 * Checks the base panel's rules for its area array and for the document it reads. The array holds
 * one entry more than the button count; entry 0 is a spare that lookups answer when nothing better
 * fits. Most tests call makePanel first, then change the document or the areas and ask again, so
 * they rely on answers worked out from the current state and not from values kept at construction.
 */
#include "PanelFixture.h"
#include "ScriptedPanelView.h"

#include <type_traits>
#include <utility>

namespace {

// A panel or an area reached as const reads the document and cannot change it.
template <class Panel>
concept ChangesItsDocument = requires(Panel &panel) { panel.MutableDoc(); };
// The concept is tried with a const panel too, so the second half holds only while MutableDoc is a
// non-const member.
static_assert(ChangesItsDocument<CPanelVirevevo> && !ChangesItsDocument<const CPanelVirevevo>);
static_assert(std::is_const_v<std::remove_pointer_t<decltype(std::declval<const CAreaVirevevo &>().Document())>>);

using PanelBaseTest = PanelFixture;

TEST_F(PanelBaseTest, ANewPanelHasEntriesZeroToNAndResetsTheView)
{
    ScriptedPanelView view;
    doc.m_PanelInfo.NumButtons = 3;
    PlainPanel panel(PanelContext{&doc, &view});
    EXPECT_EQ(panel.AreaArraySize(), 4);
    EXPECT_EQ(view.count(QStringLiteral("ResetToolTipArea")), 1);
    EXPECT_EQ(panel.DefaultTextHeight(), 60);
}

// Counts the areas of a model's own class that are destroyed.
struct CountedArea : CAreaVirevevo
{
    using CAreaVirevevo::CAreaVirevevo;
    ~CountedArea() override { ++destroyed; }
    static inline int destroyed = 0;
};

struct CountedAreaPanel : CPanelVirevevo
{
    explicit CountedAreaPanel(const PanelContext &context)
        : CPanelVirevevo(context)
    {
        CreateAreas<CountedArea>(context.document->m_PanelInfo.NumButtons);
    }
};

TEST_F(PanelBaseTest, DeletingThePanelDestroysEveryAreaOfTheModelsClass)
{
    doc.m_PanelInfo.NumButtons = 4;
    // The counter is static and outlives each panel, so it starts again from zero; four buttons
    // plus the spare entry give the 5 expected below.
    CountedArea::destroyed = 0;
    doc.m_pPanel = std::make_unique<CountedAreaPanel>(PanelContext{&doc});
    doc.m_pPanel.reset();
    EXPECT_EQ(CountedArea::destroyed, 5);
}

TEST_F(PanelBaseTest, OrderedButtonsAreVisibleButtonsThatAreNotExcluded)
{
    makePanel(5);
    area(0).IsButton = area(0).IsVisible = 1; // the spare entry never counts
    area(1).IsButton = area(1).IsVisible = 1;
    area(2).IsButton = area(2).IsVisible = area(2).IsHidden = 1;
    area(3).IsVisible = 1; // a spacer
    area(4).IsButton = 1; // not in the layout
    area(5).IsButton = area(5).IsVisible = 1;
    // Areas 1 and 5 remain: area 2 drops out through IsHidden, area 3 is no button and area 4 is
    // not visible.
    EXPECT_EQ(panel().CountOrderedButtons(), 2);
}

TEST_F(PanelBaseTest, ConfigurationListsTheCuesOfBlankAreas)
{
    makePanel(3);
    for (int i = 1; i <= 3; ++i)
        area(i).TabOrder = i;
    EXPECT_TRUE(panel().GetCurrentConfiguration().cues.isEmpty());
    EXPECT_TRUE(panel().GetCurrentConfiguration().settings.isEmpty());
    EXPECT_FALSE(panel().AnyAreaBlank());

    area(0).IsButton = 1;
    area(1).IsButton = 1;
    area(1).InputCue = QStringLiteral("I1");
    area(1).OutputCue = QStringLiteral("O1");
    area(3).TabOrder = 0;
    // Area 1 lists its cues, and area 3, whose TabOrder is now 0, lists an empty pair; area 2 is
    // unchanged since the list was empty. The spare adds nothing although it is marked as a
    // button.
    EXPECT_EQ(panel().GetCurrentConfiguration().cues, QStringLiteral("I1:O1,:,"));
    EXPECT_TRUE(panel().AnyAreaBlank());

    EXPECT_EQ(panel().GetRelatedProgrammableAreas(-5), QStringLiteral("-5"));
}

TEST_F(PanelBaseTest, LoopsStopAtTheEndOfTheAreaArray)
{
    makePanel(2);
    for (int i = 0; i <= 2; ++i)
        area(i).IsButton = area(i).IsVisible = 1;
    // A layout file that claims more buttons than the model has.
    doc.m_PanelInfo.NumButtons = 1000;
    // The array was built for two buttons, so index 2 stays the last one although NumButtons now
    // says 1000.
    EXPECT_EQ(panel().LastAreaIndex(), 2);
    EXPECT_EQ(panel().CountOrderedButtons(), 2);
    EXPECT_EQ(panel().Area(3), nullptr);
    EXPECT_EQ(panel().Area(-1), nullptr);
}

TEST_F(PanelBaseTest, CurrentAreaIsNeverNull)
{
    makePanel(3);
    EXPECT_EQ(panel().GetCurrentArea(), &area(0));

    doc.m_nEditedArea = 2;
    EXPECT_EQ(panel().GetCurrentArea(), &area(2));
    doc.m_nSelectedArea = 3;
    EXPECT_EQ(panel().GetCurrentArea(), &area(3));

    // Indices beyond the array, or beyond the panel's buttons, fall back to the spare.
    doc.m_nSelectedArea = 17;
    // A valid selection wins over the edited area, but a bad one does not fall back to it: area 2
    // is still being edited here.
    EXPECT_EQ(panel().GetCurrentArea(), &area(0));
    doc.m_nSelectedArea = -4;
    EXPECT_EQ(panel().GetCurrentArea(), &area(0));
    doc.m_nSelectedArea = 3;
    doc.m_PanelInfo.NumButtons = 2;
    // Entry 3 exists in the array, but the buttons now end at 2.
    EXPECT_EQ(panel().GetCurrentArea(), &area(0));
}

TEST_F(PanelBaseTest, PrintablePanelsWithoutSelectionAnswerAGroupTitle)
{
    makePanel(2);
    doc.m_strPanelKind = QStringLiteral("PRINTABLE");
    EXPECT_EQ(panel().GetCurrentArea(), &area(0));

    CAreaVirevevo first(&panel()), second(&panel());
    doc.m_lstGroupTitles.push_back({1, QStringLiteral("A"), &first, {}});
    doc.m_lstGroupTitles.push_back({2, QStringLiteral("B"), &second, {}});
    // With no title selected the last one in the list answers; a selected title beats it, and a
    // selected button beats both.
    EXPECT_EQ(panel().GetCurrentArea(), &second);
    first.IsSelected = 1;
    EXPECT_EQ(panel().GetCurrentArea(), &first);

    doc.m_nSelectedArea = 1;
    EXPECT_EQ(panel().GetCurrentArea(), &area(1));

    doc.m_nSelectedArea = 0;
    doc.m_lstGroupTitles.clear();
    doc.m_lstGroupTitles.push_back({3, QStringLiteral("laid out later"), nullptr, {}});
    // A title that has no area yet cannot be answered, so the spare is.
    EXPECT_EQ(panel().GetCurrentArea(), &area(0));
}

TEST_F(PanelBaseTest, ModelTestsReadTheDocumentsPanelInformation)
{
    makePanel(0);
    doc.m_PanelInfo.PanelName = QStringLiteral("LORVEX-6");
    EXPECT_TRUE(panel().IsRealSizeModel());
    EXPECT_TRUE(panel().IsEngravableModel());
    EXPECT_FALSE(panel().IsPrintableModel());
    doc.m_PanelInfo.PanelName = QStringLiteral("DORNIX-9");
    EXPECT_TRUE(panel().IsLightingWallBoxModel());
    EXPECT_TRUE(panel().IsEngravableModel());
    doc.m_PanelInfo.PanelName = QStringLiteral("KIPPEL-6");
    EXPECT_FALSE(panel().IsEngravableModel());
}

} // namespace
