#include "../AppFixture.h"
#include "../WindowCapture.h"
#include "ImageProbes.h"
#include "TestPictures.h"

#include "virevevo/shell/frame/MainFrame.h"

namespace {

// A touch panel or remote in a shown main window.
class PressedButtonTest : public AppTest, public ::testing::WithParamInterface<const char *>
{
};

// A button held down under the pointer shows its pressed outline, and shows it whole; let
// go, the panel is as it was before.
TEST_P(PressedButtonTest, AHeldButtonShowsItsOutlineUntilItIsLetGo)
{
    ASSERT_TRUE(startShown(QString::fromLatin1(GetParam()))) << shownTexts().join('|').toStdString();
    CVirevevoView &view = app.GetMainFrame()->GetActiveView();
    CPanelVirevevo &panel = *app.GetActiveDocument()->m_pPanel;
    int button = 1;
    while (button < panel.LastAreaIndex() && !panel.Area(button)->IsButton)
        ++button;
    const QPoint centre = clientRect(panel, button).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
    const QImage before = shownWindow(view);

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, centre);
    const QImage held = shownWindow(view);
    keepTestPicture(held, QStringLiteral("pressed-") + dialog.model);
    EXPECT_GT(pixelsDiffering(held, before), 0) << "the pressed button is drawn";
    EXPECT_EQ(pixelsDiffering(held, repaintedWindow(view)), 0) << "and drawn whole";
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(pixelsDiffering(shownWindow(view), before), 0);
}

INSTANTIATE_TEST_SUITE_P(TouchPanelsAndRemotes, PressedButtonTest,
                         ::testing::Values("QUAVIN-1 Bezel", "TOBRIN-2 Remote", "LORVEX-5 Table Top"));

} // namespace
