/*
 * Runs ChooseFacePlateTrim on a prepared panel and checks what the choice does to the document,
 * its areas and the views. A test puts the record the dialog hands back in dialog.answer, or
 * leaves that unset to cancel, and then reads the panel info and the calls the view double
 * recorded. The record starts as a copy of the current panel info, so only the fields a test sets
 * differ.
 */
#include "LayoutSetupFixture.h"

namespace {

using FinishChoiceTest = LayoutSetupTest;

TEST_F(FinishChoiceTest, CancellingLeavesTheLayoutAsItWas)
{
    CPanelVirevevo &panel = makeSetupPanel();
    ASSERT_TRUE(panel.InitNewLayout());
    // Setting up the layout may have called the view already; clearing here leaves only the calls
    // the choice makes.
    view.calls.clear();
    doc->m_strPanelKind = QStringLiteral("PRINTABLE");
    doc->m_PanelInfo.HasPanelLayout = -1;
    area(1).TextLine1 = QStringLiteral("Kept");

    // A cancelled choice still returns true, so the result alone does not tell whether anything
    // changed; the checks below do.
    EXPECT_TRUE(panel.ChooseFacePlateTrim());

    EXPECT_EQ(dialog.captions, QStringList{QStringLiteral("Choose a Face Plate/Trim pair")});
    EXPECT_EQ(view.calls, QStringList{QStringLiteral("UpdateAllViews")});
    EXPECT_EQ(doc->m_strPanelKind, QStringLiteral("PRINTABLE"));
    EXPECT_EQ(doc->m_PanelInfo.HasPanelLayout, -1);
    EXPECT_EQ(area(1).TextLine1, QStringLiteral("Kept"));
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(FinishChoiceTest, ANewFinishReloadsTheButtonsAndTurnsASidewaysPanel)
{
    CPanelVirevevo &panel = makeSetupPanel();
    SPanelInfo chosen = doc->m_PanelInfo;
    chosen.BezelFinishId = 2002;
    chosen.BezelColorId = 3;
    chosen.IsSideway = -1;
    // The dialog hands back 2750 by 4500 with the sideways flag set; the document must end up with
    // 4500 by 2750.
    chosen.PanelWidth = 2750;
    chosen.PanelHeight = 4500;
    dialog.answer = chosen;

    ASSERT_TRUE(panel.ChooseFacePlateTrim());

    const SPanelInfo &info = doc->m_PanelInfo;
    EXPECT_EQ(info.BezelFinishId, 2002);
    EXPECT_EQ(info.PanelWidth, 4500);
    EXPECT_EQ(info.PanelHeight, 2750);
    EXPECT_EQ(area(1).ButtonId, 901);
    EXPECT_EQ(doc->m_rgbBezel, (RgbColor{239, 222, 205}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(view.calls, (QStringList{QStringLiteral("UpdateAllViews"), QStringLiteral("RaiseShowOptionEvents")}));
}

TEST_F(FinishChoiceTest, ModelsThatKeepTheirButtonsAreNotReloaded)
{
    CPanelVirevevo &panel = makeSetupPanel();
    SPanelInfo chosen = doc->m_PanelInfo;
    chosen.PanelName = QStringLiteral("BEXOL-7");
    chosen.IsSideway = -1;
    chosen.PanelWidth = 2750;
    dialog.answer = chosen;

    ASSERT_TRUE(panel.ChooseFacePlateTrim());

    EXPECT_EQ(area(1).ButtonId, 0);
    // Sideways is set here too, but for this model the width stays as chosen, with no swap.
    EXPECT_EQ(doc->m_PanelInfo.PanelWidth, 2750);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(FinishChoiceTest, APanelWithLayoutsKeepsItsLayoutInTheNewFinish)
{
    CPanelVirevevo &panel = makeSetupPanel(8, 50, 100);
    SPanelInfo &info = doc->m_PanelInfo;
    info.ClassID = 100;
    info.BezelFinishId = 5001;
    info.HasPanelLayout = -1;
    ASSERT_TRUE(panel.InitNewLayout());
    ASSERT_TRUE(doc->GetPanelButtonLayout(&doc->m_LayoutInfo, 5001, 2, false));
    // Layout 2 was just loaded; the id and the visible list are overwritten so that the panel
    // holds layout 1 with buttons 501 and 503 before the finish changes.
    doc->m_LayoutInfo.LayoutId = 1;
    doc->m_LayoutInfo.LayoutButtonIdVisible = QStringLiteral("501,503");
    view.calls.clear();
    dialog.answer = info;
    dialog.answer->BezelFinishId = 5002;

    ASSERT_TRUE(panel.ChooseFacePlateTrim());

    EXPECT_EQ(chooser.selections, (std::vector<std::pair<int, bool>>{{1, false}, {1, true}}));
    EXPECT_EQ(doc->m_LayoutInfo.LayoutId, 1);
    EXPECT_EQ(doc->m_LayoutInfo.LayoutConfiguration, 8);
    // The list "501,503" has to survive the change: areas 1 and 3 show and the other six are
    // hidden.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(area(i).IsVisible, i == 1 || i == 3 ? 1 : 0) << i;
    EXPECT_EQ(view.calls.front(), QStringLiteral("RefreshAfterModelChange"));
}

} // namespace
