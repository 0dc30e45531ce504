#include "AppFixture.h"
#include "ModelClassName.h"
#include "SqliteFile.h"

#include "virevevo/models/orbel/PanelOrbel.h"
#include "virevevo/panel/ConfigurablePositions.h"
#include "virevevo/panel/PanelCapability.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"

#include <QTemporaryDir>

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

// The configurable keypads as a user meets them: offered by the new-panel dialog, made
// with the finish's buttons, and saved and opened again with their positions.
TEST_F(OrbelShellTest, TheKeypadIsChosenSavedAndOpenedAgain)
{
    dialog.model = QStringLiteral("BEXOL-7 Keypad");
    ASSERT_TRUE(start()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), classNameOf<CPanelOrbel>());
    EXPECT_EQ(heights(doc), QList<int>({1, 1, 1, 1, 1, 1}));
    {
        CNewFaceDlg offered(doc, false, app.FileChooser());
        ASSERT_TRUE(offered.OnInitDialog());
        for (const char *model : {"BEXOL-7 Keypad", "BEXOL-8 Keypad", "WEMBOR-1 Keypad"})
            EXPECT_GE(offered.ModelCombo()->findText(QString::fromLatin1(model)), 0) << model;
    }

    // Every cap has a text: a blank one would be warned of before the save.
    for (const int id : {1, 19, 37, 55, 73, 85})
        doc.m_pPanel->Area(id)->TextLine1 = QStringLiteral("PORCH");
    doc.m_OrderInfo = completeOrder();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Six buttons.egr"));
    ASSERT_TRUE(doc.SaveLayout(path)) << shownTexts().join('|').toStdString();
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM OrbelFields"), 6);
    ASSERT_TRUE(doc.OpenLayoutFile(path)) << shownTexts().join('|').toStdString();
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), classNameOf<CPanelOrbel>());
    EXPECT_EQ(heights(doc), QList<int>({1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(doc.m_pPanel->Area(19)->TextLine1, "PORCH");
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
    ASSERT_TRUE(keypad);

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
    EXPECT_FALSE(keypad->IsNormalShingle(58));
    commands.Run(CommandId::ConvertButtonToSpacer);
    EXPECT_TRUE(keypad->IsSpacer(58));
    EXPECT_TRUE(panel.Area(55)->IsVisible) << "a spacer shows one area";
}

} // namespace
