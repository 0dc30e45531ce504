#include "AppFixture.h"
#include "MenuProbes.h"
#include "WindowCapture.h"

#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using CommandKeysTest = AppTest;

// A command's key acts on the areas picked when it is pressed, as its menu item would,
// though the menu last opened on another pick that greyed the item. Afterwards the
// items show what the new pick allows without a menu being opened.
TEST_F(CommandKeysTest, ACombineKeyActsOnTheAreasPickedNow)
{
    ASSERT_TRUE(startShown(QStringLiteral("VISTREL-1 Caps"), QSize(1400, 1000)))
        << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    CMainFrame &frame = *app.GetMainFrame();
    CVirevevoView &view = frame.GetActiveView();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QMenu *options = menuOf(frame.menuBar(), QStringLiteral("&Options"));
    ASSERT_NE(options, nullptr);
    const auto click = [&](int i, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        clickAreaCentre(view, *doc.m_pPanel, i, keys, doc.m_pPanel->Area(i)->IsButton != 0);
    };
    const auto area = [&](int i) { return doc.m_pPanel->Area(i); };

    const struct
    {
        const char *name;
        int first;
        int second;
        Qt::Key key;
        int combine;
        int uncombine;
    } cases[] = {
        // Two caps side by side, and two text areas.
        {"Ctrl+B", 94, 95, Qt::Key_B, CommandId::OptionsCombineButtonCaps, CommandId::OptionsUncombineButtonCaps},
        {"Ctrl+T", 1, 2, Qt::Key_T, CommandId::OptionsCombineAreaTexts, CommandId::OptionsUncombineAreaTexts},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QAction &combine = *frame.Commands().Action(c.combine);
        click(c.first);
        emit options->aboutToShow();
        ASSERT_FALSE(combine.isEnabled()) << "one area picked combines with nothing";

        click(c.first);
        click(c.second, Qt::ControlModifier);
        QTest::keyClick(&frame, c.key, Qt::ControlModifier);
        EXPECT_FALSE(area(c.first)->IsVisible || area(c.second)->IsVisible) << "the pair is taken in";
        ASSERT_NE(doc.m_nSelectedArea, 0);
        EXPECT_TRUE(area(doc.m_nSelectedArea)->IsVisible) << "their long area stands in their place";
        keepWindowPicture(frame, QStringLiteral("command-key-%1").arg(QLatin1String(c.name).right(1)));

        QCoreApplication::processEvents();
        EXPECT_FALSE(combine.isEnabled());
        EXPECT_TRUE(frame.Commands().Action(c.uncombine)->isEnabled());
    }
}

} // namespace
