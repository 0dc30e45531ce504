/*
 * Takes one combinable keypad through a whole session: start with the model, pick two small caps,
 * combine them from the menu, save, and open the file again. Each step builds on the one before,
 * so ASSERTs stop the test where going on would mean nothing. The same document object serves
 * throughout, while its panel is looked up afresh at each use, so the last checks read the
 * reopened panel.
 */
#include "AppFixture.h"
#include "MenuProbes.h"
#include "ModelClassName.h"
#include "dialogs/DialogFixture.h"

#include "virevevo/models/keypads/PanelMirlet.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

using MirletEndToEnd = AppTest;

// The combining keypad as a user meets it: chosen in the new-panel dialog, two small
// caps Control-clicked on the view and combined from the Options menu, saved and
// opened again with its caps.
TEST_F(MirletEndToEnd, TwoSmallCapsAreCombinedFromTheMenuSavedAndOpenedAgain)
{
    dialog.model = QStringLiteral("HULVAN-9 Keypad");
    ASSERT_TRUE(start()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), classNameOf<CPanelMirlet>());

    CMainFrame &frame = *app.GetMainFrame();
    CVirevevoView &view = frame.GetActiveView();
    frame.resize(1400, 1000);
    frame.show();
    // The clicks below take the result of ScaleRectForDisplay() as viewport coordinates, and the
    // test relies on that only with scale-to-fit off.
    ASSERT_FALSE(view.IsScaleToFit());
    const auto controlClick = [&](int i) {
        // A copy, because the scaling changes the rectangle in place and the area must keep its
        // own.
        RECT r = doc.m_pPanel->Area(i)->Rect;
        doc.m_pPanel->ScaleRectForDisplay(&r);
        const QRect client = QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, client.center());
    };
    // The third position shows its two small caps.
    controlClick(8);
    controlClick(9);
    ASSERT_EQ(doc.m_nSelectedArea, 9);

    QMenu *options = menuOf(frame.menuBar(), QStringLiteral("&Options"));
    ASSERT_NE(options, nullptr);
    // Stands in for opening the menu. Qt emits this signal just before a menu is shown, so
    // handlers bound to it have run before the entry's enabled state is read.
    emit options->aboutToShow();
    QAction *combine = nullptr;
    for (QAction *action : options->actions()) {
        if (action->text() == QLatin1String("Combine &Button Caps"))
            combine = action;
    }
    ASSERT_NE(combine, nullptr);
    ASSERT_TRUE(combine->isEnabled());
    combine->trigger();
    const auto shown = [&] {
        QList<int> inLayout;
        for (int i = 1; i <= 9; ++i) {
            if (doc.m_pPanel->Area(i)->IsVisible)
                inLayout << i;
        }
        return inLayout;
    };
    // Area 7 has taken the place of the small caps 8 and 9.
    ASSERT_EQ(shown(), QList<int>({1, 4, 7}));
    EXPECT_TRUE(doc.IsModified());

    // Every cap ordered carries a text, so that saving warns of no blank cap.
    for (CAreaVirevevo &area : doc.m_pPanel->ButtonAreas()) {
        if (area.IsVisible)
            area.TextLine1 = QStringLiteral("K%1").arg(area.PanelButtonNumber);
    }
    doc.m_OrderInfo = completeOrder();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Combined.egr"));
    // The path is set up beforehand as the answer to the save's file question. Whether the save
    // worked is judged by the file being there.
    files.saveAnswer = path;
    doc.OnFileSave();
    ASSERT_TRUE(QFileInfo::exists(path)) << shownTexts().join('|').toStdString();

    ASSERT_TRUE(doc.OpenLayoutFile(path)) << shownTexts().join('|').toStdString();
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), classNameOf<CPanelMirlet>());
    EXPECT_EQ(shown(), QList<int>({1, 4, 7}));
    EXPECT_EQ(doc.m_pPanel->Area(8)->IsHidden, 1);
    EXPECT_EQ(doc.m_pPanel->Area(7)->IsHidden, 0);
    // "K" with area 7's button number. Only visible caps were given a text above, so this one
    // comes from the combined cap.
    EXPECT_EQ(doc.m_pPanel->Area(7)->TextLine1, "K7");
}

} // namespace
