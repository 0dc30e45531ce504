/*
 * Drives one main frame through a sequence of lock-light changes made by outside programs, and
 * after each change polls the three status bar labels until they read as expected or time runs
 * out.
 */
#include "ShellFixture.h"
#include "TestPictures.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/MainFrame.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>
#include <QTest>

// Run under a virtual X server, whose keyboard the test works as a user would: xdotool
// presses the lock keys, and xset lights Scroll Lock, which no key of the server's
// keymap does.
class KeyIndicatorPanes : public ShellTest
{
};

TEST_F(KeyIndicatorPanes, TheStatusBarShowsTheKeyboardsLightsOnX11)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the test needs X11";
    CVirevevoApp app;
    app.SetMessageService(&messages);
    CVirevevoDoc doc(&app, &app);
    CMainFrame frame(app, doc);
    frame.InitialUpdateFrame();
    frame.ActivateFrame();
    const auto panes = [&frame] {
        QStringList texts;
        for (const char *name : {"CAP", "NUM", "SCRL"}) {
            // A missing label yields "no pane", so the comparison fails with a readable text
            // instead of dereferencing null.
            const QLabel *pane = frame.statusBar()->findChild<QLabel *>(QLatin1String(name));
            texts << (pane ? pane->text() : QStringLiteral("no pane"));
        }
        return texts;
    };
    EXPECT_EQ(panes(), (QStringList{"", "", ""}));

    // The order matters: lights carry over from step to step, so the second Caps_Lock press turns
    // CAP off while NUM and SCRL stay lit.
    const struct
    {
        const char *program;
        QStringList arguments;
        QStringList shown;
    } steps[] = {
        {"xdotool", {"key", "Caps_Lock"}, {"CAP", "", ""}},
        {"xdotool", {"key", "Num_Lock"}, {"CAP", "NUM", ""}},
        {"xset", {"led", "named", "Scroll Lock"}, {"CAP", "NUM", "SCRL"}},
        {"xdotool", {"key", "Caps_Lock"}, {"", "NUM", "SCRL"}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.arguments.join(' ').toStdString());
        ASSERT_EQ(QProcess::execute(QLatin1String(step.program), step.arguments), 0);
        // The tool can exit before the frame has reacted; qWait keeps events running, for about 2
        // seconds at most (100 waits of 20 ms).
        for (int i = 0; i < 100 && panes() != step.shown; ++i)
            QTest::qWait(20);
        EXPECT_EQ(panes(), step.shown);
        // True only for the third step, where no expected text is empty.
        if (step.shown.count(QString()) == 0)
            keepTestPicture(frame.grab().toImage(), QStringLiteral("status-bar-all-lights"));
    }
}
