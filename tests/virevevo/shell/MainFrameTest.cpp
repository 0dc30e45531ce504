/*
 * Runs CMainFrame against the registry: a test stores view options and a window placement or
 * leaves them out, builds a document and frame with makeFrame(), then checks the frame's state,
 * its commands or what closing it wrote. The registry is the only thing carried from one
 * makeFrame() to the next, so a second call in a test plays the next run of the program. Values to
 * be read back must therefore be stored before the call.
 */
#include "MenuProbes.h"
#include "ShellFixture.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <memory>

namespace {

const QString kViewMenu = RegistryPaths::Program + QStringLiteral("\\ViewMenu");
const QString kWindowPos = RegistryPaths::Program + QStringLiteral("\\WindowPos");

} // namespace

class MainFrameTest : public ShellTest
{
protected:
    // The services go in before any document or frame exists, because makeFrame() hands this same
    // app to both.
    MainFrameTest()
    {
        app.SetMessageService(&messages);
        app.SetFileChooser(&files);
    }

    CMainFrame &makeFrame()
    {
        // The old frame was built on the old document, so it has to go before the next line
        // replaces that document. References from an earlier makeFrame() end here.
        frame.reset();
        doc = std::make_unique<CVirevevoDoc>(&app, &app);
        frame = std::make_unique<CMainFrame>(app, *doc);
        frame->InitialUpdateFrame();
        return *frame;
    }

    static void store(const QString &key, std::initializer_list<std::pair<const char *, quint32>> values)
    {
        RegistryKey k = RegistryKey::create(RegistryHive::LocalMachine, key);
        for (const auto &[name, value] : values)
            k.setValue(QString::fromLatin1(name), value);
    }

    // Members are destroyed in reverse order: the frame first, then the document it was built on,
    // then the app that both were given.
    CVirevevoApp app;
    std::unique_ptr<CVirevevoDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(MainFrameTest, AFirstRunShowsEverythingInANormalWindow)
{
    CMainFrame &f = makeFrame();
    EXPECT_TRUE(f.ShowToolBar());
    EXPECT_TRUE(f.ShowStatusBar());
    EXPECT_TRUE(f.ShowAreas());
    EXPECT_TRUE(f.ShowText());
    EXPECT_TRUE(f.ShowLines());
    EXPECT_TRUE(f.ShowPanel());
    EXPECT_FALSE(f.IsStartMaximized());
    // Left 15, top 15, right 440, bottom 440.
    EXPECT_EQ(f.geometry(), QRect(15, 15, 425, 425).intersected(QGuiApplication::primaryScreen()->availableGeometry()));
    // isVisible() is true only once the window itself is shown, so the bars are checked after the
    // frame is activated.
    f.ActivateFrame();
    EXPECT_TRUE(f.findChild<QToolBar *>()->isVisible());
    EXPECT_TRUE(f.statusBar()->isVisible());
    EXPECT_FALSE(f.statusBar()->findChild<QLabel *>(QStringLiteral("CAP")))
        << "offscreen nothing tells the keyboard's lights";
    EXPECT_EQ(f.windowTitle(), "Untitled - Talvorin Dovizero");
    EXPECT_TRUE(f.Commands().Action(CommandId::ViewShowTextAreaOutlines)->isChecked());
}

TEST_F(MainFrameTest, TheStoredPlacementAndOptionsComeBack)
{
    struct Case
    {
        const char *name;
        quint32 showCmd;
        bool maximized;
    };
    const Case cases[] = {
        {"ended normal", 1, false},
        {"ended maximised", 3, true},
        {"ended minimised starts normal", 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store(kWindowPos, {{"Flags", 0}, {"ShowCmd", c.showCmd}, {"Left", 40}, {"Top", 30}, {"Right", 640}, {"Bottom", 480}});
        // Stored as 0, the text is still shown: every run starts with it.
        store(kViewMenu, {{"ShowText", 0}, {"ShowAreas", 0}, {"ShowLines", 0}, {"ShowToolBar", 1}});
        CMainFrame &f = makeFrame();
        EXPECT_EQ(f.IsStartMaximized(), c.maximized);
        // 640 - 40 by 480 - 30. The maximised case expects this size too: the frame holds the
        // normal rectangle and reports the maximised start separately. The position is not
        // compared.
        EXPECT_EQ(f.geometry().size(), QSize(600, 450)) << "the normal rectangle";
        EXPECT_TRUE(f.ShowText());
        EXPECT_FALSE(f.ShowAreas());
        EXPECT_FALSE(f.ShowLines());
        // ShowStatusBar is the one option that store() did not write above, so reading it fails.
        EXPECT_TRUE(f.ShowStatusBar()) << "a value that cannot be read counts as on";
    }
}

TEST_F(MainFrameTest, ShowTextFollowsItsMarkAndShowAreasItsOption)
{
    CMainFrame &f = makeFrame();
    QList<bool> textEvents;
    QList<bool> areaEvents;
    // The document is the one makeFrame() has just created, so the hooks can only be set now and
    // the lists hold nothing from the start-up.
    doc->ShowTextEvent.hook([&](bool show) { textEvents << show; });
    doc->ShowAreasEvent.hook([&](bool show) { areaEvents << show; });

    // The text is shown, but its mark was taken away: the command turns the text on.
    f.Commands().Action(CommandId::ViewShowText)->setChecked(false);
    f.Commands().Run(CommandId::ViewShowText);
    EXPECT_TRUE(f.ShowText());
    EXPECT_TRUE(f.Commands().Action(CommandId::ViewShowText)->isChecked());
    f.Commands().Run(CommandId::ViewShowText);
    EXPECT_FALSE(f.ShowText());

    // The outlines are shown, whatever the mark says: the command hides them.
    f.Commands().Action(CommandId::ViewShowTextAreaOutlines)->setChecked(false);
    f.Commands().Run(CommandId::ViewShowTextAreaOutlines);
    EXPECT_FALSE(f.ShowAreas());
    EXPECT_FALSE(f.Commands().Action(CommandId::ViewShowTextAreaOutlines)->isChecked());

    // The first true is raised although the text was already shown, since the command goes by the
    // mark. The second run finds the mark set and gives false.
    EXPECT_EQ(textEvents, (QList<bool>{true, false}));
    EXPECT_EQ(areaEvents, QList<bool>{false});
    EXPECT_FALSE(doc->GetShowAreas()) << "the document answers the panels with the frame's options";
}

TEST_F(MainFrameTest, ClosingStoresTheOptionsAndThePlacement)
{
    {
        // The block ends the life of this reference, because the makeFrame() below destroys the
        // frame behind it.
        CMainFrame &f = makeFrame();
        f.ActivateFrame();
        f.OnViewToolbar();
        f.OnOptionsShowBlankButtonsWarning();
        EXPECT_TRUE(f.close());
    }
    EXPECT_TRUE(RegistryKey::exists(RegistryHive::LocalMachine, kWindowPos));
    EXPECT_FALSE(doc->GetShowExcludeWarning());
    // This replaces the document as well, so the warning option had to be checked before it. The
    // hidden toolbar can reach the new frame only through the registry.
    CMainFrame &next = makeFrame();
    EXPECT_FALSE(next.ShowToolBar());
    next.ActivateFrame();
    EXPECT_FALSE(next.findChild<QToolBar *>()->isVisible()) << "the next run starts with the toolbar hidden";
}

TEST_F(MainFrameTest, AnEmbeddedRunLeavesThePlacementAlone)
{
    app.m_bEmbedded = true;
    CMainFrame &f = makeFrame();
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(RegistryKey::exists(RegistryHive::LocalMachine, kWindowPos));
    // Being embedded holds back only the placement; the view options are still stored.
    EXPECT_TRUE(RegistryKey::exists(RegistryHive::LocalMachine, kViewMenu));
}

TEST_F(MainFrameTest, TheHelpMenuHoldsHelpLiveUpdateAndAbout)
{
    CMainFrame &f = makeFrame();
    // The title is compared with its ampersand, and a title that is not found gives null, hence
    // the ASSERT before the menu is used.
    const QMenu *help = menuOf(f.menuBar(), "&Help");
    ASSERT_TRUE(help);
    EXPECT_EQ(menuTree(*help), (QStringList{"&Help Contents", "&Live Update...", "&About Dovizero..."}));
    EXPECT_EQ(f.Commands().Action(CommandId::AppAbout)->statusTip(),
              "Display program information, version number and copyright");
}
