#include "AppFixture.h"
#include "ImageProbes.h"
#include "ModelClassName.h"
#include "TestPictures.h"
#include "WindowCapture.h"

#include "virevevo/models/orbel/PanelOrbel.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/capabilities/SingleRowPositions.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/ViewInput.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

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

// A spacer carries no legend: the text typed on any face of the button it replaced is
// neither drawn nor saved, nor back when the layout is opened again.
TEST_F(OrbelShellTest, AButtonTurnedSpacerLosesItsText)
{
    ASSERT_TRUE(startShown(QStringLiteral("BEXOL-7 Keypad"))) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    CVirevevoView &view = app.GetMainFrame()->GetActiveView();
    CountingErrorSound sound;
    ScriptedDialogRunner textRunner;
    view.Input().SetDialogServices(textRunner, sound);
    textRunner.user = [](QDialog &d) {
        auto *line = d.findChild<QLineEdit *>(QStringLiteral("line1"));
        line->setFocus();
        line->clear();
        QTest::keyClicks(line, QStringLiteral("TWO"));
        d.accept();
    };
    auto holdingText = [&doc] {
        QList<int> ids;
        for (int id = 1; id <= doc.m_pPanel->LastAreaIndex(); ++id) {
            if (!doc.m_pPanel->Area(id)->TextLine1.isEmpty())
                ids << id;
        }
        return ids;
    };

    // Position 2's single cap, clicked and double-clicked as the dealer does.
    const QPoint centre = clientRect(*doc.m_pPanel, 19).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
    ASSERT_FALSE(holdingText().isEmpty());
    ASSERT_EQ(doc.m_pPanel->Area(19)->TextLine1, QStringLiteral("TWO"));

    // The command is given on the position's programming area, as a click on the
    // programming face selects it: the cap's own text must go all the same.
    doc.m_nSelectedArea = 19 + CPanelOrbelBase::FaceAreas;
    app.GetMainFrame()->Commands().Run(CommandId::ConvertButtonToSpacer);
    const auto *keypad = As<IConfigurablePositions>(doc.m_pPanel.get());
    ASSERT_TRUE(keypad && keypad->IsSpacer(19));
    EXPECT_EQ(holdingText(), QList<int>{});
    const QImage drawn = view.RefreshSnapshot();
    for (int id = 1; id <= doc.m_pPanel->LastAreaIndex(); ++id)
        doc.m_pPanel->Area(id)->TextLine1.clear();
    EXPECT_EQ(drawn, view.RefreshSnapshot()) << "the spacer is drawn without a legend";

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Spacer.egr"));
    ASSERT_TRUE(saveCompleted(path)) << shownTexts().join('|').toStdString();
    ASSERT_TRUE(doc.OpenLayoutFile(path));
    keypad = As<IConfigurablePositions>(doc.m_pPanel.get());
    ASSERT_TRUE(keypad && keypad->IsSpacer(19));
    EXPECT_EQ(holdingText(), QList<int>{});
}

// A click and a Ctrl-click pick two caps that combine: the window frames both, as the
// combine command will take both.
TEST_F(OrbelShellTest, BothPickedCapsAreFramed)
{
    ASSERT_TRUE(startShown(QStringLiteral("BEXOL-7 Keypad"))) << shownTexts().join('|').toStdString();
    CVirevevoView &view = app.GetMainFrame()->GetActiveView();
    const CPanelVirevevo &panel = *app.GetActiveDocument()->m_pPanel;
    clickAreaCentre(view, panel, 19);
    clickAreaCentre(view, panel, 37, Qt::ControlModifier);
    ASSERT_TRUE(As<IButtonCombining>(&panel)->CanCombineSelection());

    const QImage shown = shownWindow(view);
    keepTestPicture(shown, QStringLiteral("bexol7-two-picked"));
    for (const int id : {19, 37}) {
        // The middle half of the cap's top and bottom edges carries the selected frame.
        const QRect cap = clientRect(panel, id);
        for (const int y : {cap.top(), cap.bottom()}) {
            const QRect edge(cap.center().x() - cap.width() / 4, y - 1, cap.width() / 2, 3);
            EXPECT_GE(countNear(shown, edge, Qt::black, 30), edge.width()) << id << " at " << y;
        }
    }
}

// Tab moves on to one cap: the pair picked before is no longer framed, as after a click.
TEST_F(OrbelShellTest, TabAfterAPickedPairFramesOnlyTheCapItReaches)
{
    ASSERT_TRUE(startShown(QStringLiteral("BEXOL-7 Keypad"))) << shownTexts().join('|').toStdString();
    CVirevevoView &view = app.GetMainFrame()->GetActiveView();
    const CVirevevoDoc &doc = *app.GetActiveDocument();
    const CPanelVirevevo &panel = *doc.m_pPanel;
    clickAreaCentre(view, panel, 19);
    clickAreaCentre(view, panel, 37, Qt::ControlModifier);
    ASSERT_TRUE(As<IButtonCombining>(&panel)->CanCombineSelection());

    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(view.viewport(), Qt::Key_Tab);
        QList<int> picked;
        for (int i = 1; i <= panel.LastAreaIndex(); ++i) {
            if (panel.Area(i)->IsSelected)
                picked << i;
        }
        EXPECT_EQ(picked, QList<int>{doc.m_nSelectedArea}) << "after Tab " << press + 1;
        EXPECT_FALSE(As<IButtonCombining>(&panel)->CanCombineSelection());
    }
}

} // namespace
