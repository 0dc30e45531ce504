#include "AppFixture.h"
#include "ModelClassName.h"

#include "virevevo/models/orbel/PanelOrbel.h"
#include "virevevo/panel/ConfigurablePositions.h"
#include "virevevo/panel/PanelCapability.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/SingleRowPositions.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"

namespace {

using OrbelShellTest = AppTest;

QList<int> heights(const CVirevevoDoc &doc)
{
    const auto *keypad = As<IConfigurablePositions>(doc.m_pPanel.get());
    QList<int> all;
    for (int p = 1; keypad && p <= 6; ++p)
        all << keypad->GetPositionHeight(p);
    return all;
}

TEST_F(OrbelShellTest, TheWallKeypadStartsWithADoubleButton)
{
    dialog.model = QStringLiteral("WEMBOR-1 Keypad");
    ASSERT_TRUE(start()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), classNameOf<CPanelBexol8>());
    EXPECT_EQ(heights(doc), QList<int>({2, 0, 1, 1, 1, 1}));
    EXPECT_EQ(doc.m_pPanel->GetConfigurationCode(), 36666);
}

// The Options menu's commands change the positions of the selected button.
TEST_F(OrbelShellTest, TheOptionsCommandsChangeThePositions)
{
    dialog.model = QStringLiteral("BEXOL-7 Keypad");
    ASSERT_TRUE(start()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    CCommandTable &commands = app.GetMainFrame()->Commands();
    CPanelVirevevo &panel = *doc.m_pPanel;
    const auto *keypad = As<IConfigurablePositions>(&panel);
    const auto *singleRow = As<ISingleRowPositions>(&panel);
    ASSERT_TRUE(keypad && singleRow);

    // The two singles of positions 2 and 3, as Ctrl-clicks select them.
    for (const int id : {19, 37}) {
        RECT r = panel.Area(id)->Rect;
        panel.ScaleRectForDisplay(&r);
        panel.OnButtonUp(0x8, (r.left + r.right) / 2, (r.top + r.bottom) / 2, nullptr);
    }
    commands.Run(CommandId::OptionsCombineButtonCaps);
    EXPECT_EQ(heights(doc), QList<int>({1, 2, 0, 1, 1, 1}));
    EXPECT_EQ(doc.m_nSelectedArea, 25);
    commands.Run(CommandId::OptionsUncombineButtonCaps);
    EXPECT_EQ(heights(doc), QList<int>({1, 1, 1, 1, 1, 1}));

    doc.m_nSelectedArea = 55;
    commands.Run(CommandId::EngravableAreaLeftRightCenter);
    EXPECT_TRUE(panel.Area(58)->IsVisible);
    EXPECT_EQ(doc.m_nSelectedArea, 58);
    commands.Run(CommandId::ShinglePositionNormal);
    EXPECT_FALSE(singleRow->IsNormalShingle(58));
    commands.Run(CommandId::ConvertButtonToSpacer);
    EXPECT_TRUE(keypad->IsSpacer(58));
    EXPECT_TRUE(panel.Area(55)->IsVisible) << "a spacer shows one area";
}

} // namespace
