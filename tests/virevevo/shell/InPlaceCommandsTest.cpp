#include "MenuProbes.h"
#include "ShellFixture.h"
#include "view/ViewInputFixture.h"

#include "virevevo/panel/rows/FinishChoice.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/commands/ServerCommandIds.h"
#include "virevevo/shell/frame/InPlaceCommands.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/ViewContextMenu.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// Plays a user who cancels the finish dialog: it counts that it was opened, returns false and
// leaves the panel information untouched.
class CancelledFinishDialog : public IFacePlateTrimDialog
{
public:
    bool RunFacePlateTrim(const QString &, SPanelInfo *) override
    {
        ++runs;
        return false;
    }
    int runs = 0;
};

} // namespace

// The main frame of an embedded run over a two-column keypad, its document telling a
// recording host.
class InPlaceCommandsTest : public ShellTest
{
protected:
    // The embedded flag, the dialog and the panel are set before the frame is built, so the frame
    // finds them in place from the start. The view gets a fixed size last, because the
    // right-clicks are aimed at cap centres in its viewport.
    InPlaceCommandsTest()
    {
        app.SetMessageService(&messages);
        app.m_bEmbedded = true;
        doc.SetFacePlateTrimDialog(&finishDialog);
        makeRowPanel<ColumnPanel>(doc, 12, QStringLiteral("BEXOL-10"), 14);
        frame = std::make_unique<CMainFrame>(app, doc);
        frame->InitialUpdateFrame();
        frame->GetActiveView().resize(1300, 300);
    }

    // A stand-in for each forwarded command of the view's context menu, and for the
    // frame's part switches, disabled as the frame disables them on a read-only panel.
    void addStandIns(CCommandTable &table)
    {
        for (const int id : ViewContextMenu::EntryIds({true, true})) {
            const bool ownCommand = inPlaceIds.contains(id) || id == CViewInput::ExcludeButtonFromOrderCommand;
            if (id != 0 && !ownCommand)
                table.Add(SCommand{id, QStringLiteral("x"), {}, {}, false, [](QAction &a) { a.setEnabled(false); },
                                   [this, id] { ran << id; }});
        }
    }

    const QList<int> inPlaceIds{ServerCommandId::ShowTextAreaOutlines, ServerCommandId::SetBezelsButtons,
                                ServerCommandId::PrintPanel};
    CVirevevoApp app;
    FakeHost host;
    CancelledFinishDialog finishDialog;
    // Takes the addresses of `host` and the base's `messages`, and is declared before `frame`,
    // which is built over it. Members are destroyed in reverse order, so the frame goes first;
    // keep this order.
    CVirevevoDoc doc{&host, &messages};
    std::unique_ptr<CMainFrame> frame;
    QList<int> ran;
};

TEST_F(InPlaceCommandsTest, TheContextMenuOfAnEmbeddedRunIsTheInPlaceMenu)
{
    CCommandTable standIns;
    addStandIns(standIns);
    CInPlaceCommands inPlace(*frame, standIns, {});
    const std::unique_ptr<QMenu> menu =
        ViewContextMenu::Build({true, true}, {&frame->GetActiveView().Input().Commands(), &inPlace, &standIns});
    EXPECT_EQ(menuTree(*menu), (QStringList{
                               "Show Text &Area Outlines\tCtrl+A",
                               "Set Bezels/Buttons",
                               "Print Panel",
                               "-",
                               "Combine &Text Areas",
                               "Uncombine Text &Areas",
                               "Combine &Button Caps",
                               "&Uncombine Button Caps",
                               "-",
                               "Button &Cap Color",
                               "-",
                               "Exclude button from order",
                               "Hide button(s)",
                               "Un&hide all buttons",
                               "Set Engravable Area>",
                               "  Single Area",
                               "  Left && Right Areas",
                               "  Left, Right and Center Areas",
                               "Shingle Position Normal",
                               "Convert Button To Spacer",
                               "-",
                               "Set Title Group",
                               "Cancel Title Group",
                               "-",
                               "Switch Part(s)>",
                               "  Left Column>",
                               "    6-button",
                               "    3-button",
                               "    2-button",
                               "  Right Column>",
                               "    6-button",
                               "    3-button",
                               "    2-button",
                           }))
        << menuTree(*menu).join('\n').toStdString();

    // In place the part switches are offered and run the frame's handlers, also where the
    // frame's own rule refuses them.
    const QMenu *parts = menu->actions().last()->menu();
    // The last entry at each level leads to Switch Part(s), Right Column, 2-button.
    QAction *right2 = parts->actions().last()->menu()->actions().last();
    EXPECT_TRUE(right2->isEnabled());
    right2->trigger();
    EXPECT_EQ(ran, (QList<int>{ServerCommandId::SwitchPartsLast}));
}

TEST_F(InPlaceCommandsTest, ARightClickOnTheEmbeddedViewOffersTheInPlaceCommands)
{
    QList<QStringList> shown;
    // The presenter receives the menu instead of the screen, so the click returns without waiting
    // for a choice. It keeps the texts only, not the menu.
    frame->GetActiveView().Input().SetMenuPresenter([&](QMenu &menu, const QPoint &) { shown << menuTree(menu); });
    QTest::mouseClick(frame->GetActiveView().viewport(), Qt::RightButton, {}, capCentre(3));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].mid(0, 3),
              (QStringList{"Show Text &Area Outlines\tCtrl+A", "Set Bezels/Buttons", "Print Panel"}));
}

// Switch Part(s) is offered to the panel that can switch its parts; a class without the
// two columns gets no entry, whatever model name the document carries.
TEST_F(InPlaceCommandsTest, SwitchPartsIsOfferedToThePanelWithTwoColumns)
{
    QList<QStringList> shown;
    frame->GetActiveView().Input().SetMenuPresenter([&](QMenu &menu, const QPoint &) { shown << menuTree(menu); });
    QTest::mouseClick(frame->GetActiveView().viewport(), Qt::RightButton, {}, capCentre(3));
    // Same model name and numbers as in the fixture, but a class without two columns, so the class
    // alone accounts for the difference between the two menus.
    makeRowPanel<PlainPanel>(doc, 12, QStringLiteral("BEXOL-10"), 14);
    QTest::mouseClick(frame->GetActiveView().viewport(), Qt::RightButton, {}, capCentre(3));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Switch Part(s)>")));
    EXPECT_FALSE(shown[1].contains(QStringLiteral("Switch Part(s)>")));
}

TEST_F(InPlaceCommandsTest, AreaOutlinesInPlaceFlipTheFramesOptionButNotItsMark)
{
    // Dereferenced at once, so the test relies on the embedded frame having this object as a
    // child.
    CInPlaceCommands &inPlace = *frame->findChild<CInPlaceCommands *>();
    QAction &outlines = *inPlace.Action(ServerCommandId::ShowTextAreaOutlines);
    QAction &viewMark = *frame->Commands().Action(CommandId::ViewShowTextAreaOutlines);
    const bool before = frame->ShowAreas();
    const bool markBefore = viewMark.isChecked();
    QList<bool> raised;
    // Captures a local list by reference, hence the unhook before the test goes on to remove the
    // panel.
    const auto hook = doc.ShowAreasEvent.hook([&](bool show) { raised << show; });

    inPlace.Run(ServerCommandId::ShowTextAreaOutlines);
    EXPECT_EQ(frame->ShowAreas(), !before);
    // Exactly one event is raised, and it carries the new state, not the old one.
    EXPECT_EQ(raised, (QList<bool>{!before}));
    EXPECT_EQ(viewMark.isChecked(), markBefore);
    // The in-place action takes its check mark from the frame's option when it is updated, while
    // the View menu's action above has kept its old mark.
    inPlace.UpdateAction(ServerCommandId::ShowTextAreaOutlines);
    EXPECT_EQ(outlines.isChecked(), !before);
    EXPECT_TRUE(outlines.isEnabled());
    doc.ShowAreasEvent.unhook(hook);

    doc.m_pPanel.reset();
    inPlace.UpdateAction(ServerCommandId::ShowTextAreaOutlines);
    EXPECT_FALSE(outlines.isEnabled()) << "nothing to outline without a panel";
}

TEST_F(InPlaceCommandsTest, SetBezelsButtonsTellsTheHostWhetherOrNotAFinishWasOffered)
{
    CInPlaceCommands &inPlace = *frame->findChild<CInPlaceCommands *>();
    // Group 0 has nothing to offer, so the dialog stays closed; group 7 opens it once and it is
    // cancelled. Both events reach the host in either case, in this order.
    for (const int group : {0, 7}) {
        doc.m_PanelInfo.BezelFinishGroupId = group;
        // Cleared in each round, since the events and runs would otherwise add up over the two
        // groups.
        host.clear();
        finishDialog.runs = 0;
        inPlace.OnSetBezelsButtons();
        EXPECT_EQ(finishDialog.runs, group == 0 ? 0 : 1) << group;
        EXPECT_EQ(host.events, (QStringList{"OnBezelChanged", "OnBezelChangedID"})) << group;
    }
    // Offered as the frame's Faceplate/Trim Color is: where the group has finishes to
    // choose from (the sample's group 10 has two, group 40 one).
    for (const auto &[group, offered] : {std::pair{10, true}, std::pair{40, false}}) {
        doc.m_PanelInfo.BezelFinishGroupId = group;
        inPlace.UpdateAction(ServerCommandId::SetBezelsButtons);
        EXPECT_EQ(inPlace.Action(ServerCommandId::SetBezelsButtons)->isEnabled(), offered) << group;
    }
}

TEST_F(InPlaceCommandsTest, PrintPanelInPlacePrintsOnlyAPanel)
{
    int prints = 0;
    // A counter stands in for the real printing.
    CInPlaceCommands inPlace(*frame, frame->Commands(), [&prints] { ++prints; });
    inPlace.Run(ServerCommandId::PrintPanel);
    EXPECT_EQ(prints, 1);
    doc.m_pPanel.reset();
    // Run itself has to check for the panel here, as no UpdateAction call has disabled the command
    // beforehand.
    inPlace.Run(ServerCommandId::PrintPanel);
    EXPECT_EQ(prints, 1);
}

TEST_F(InPlaceCommandsTest, AWindowOpenedForTheHostHasTheServerMenusAndKeys)
{
    QStringList menus;
    for (const QAction *action : frame->menuBar()->actions())
        menus << action->text() + QLatin1Char('>')
              << menuTree(*action->menu(), MenuDetail::Texts, QStringLiteral("  "));
    EXPECT_EQ(menus, (QStringList{"&File>", "  &Update\tCtrl+S", "  Save Copy &As...", "  -", "  &Print\tCtrl+P",
                                  "  Print Pre&view", "  P&rint Setup...", "  -", "  E&xit", "&Edit>",
                                  "  &Undo\tCtrl+Z", "  -", "  Cu&t\tCtrl+X", "  &Copy\tCtrl+C", "  &Paste\tCtrl+V",
                                  "&View>", "  &Toolbar", "  &Status Bar", "&Help>", "  &About Dovizero..."}))
        << menus.join('\n').toStdString();

    QMenu *edit = frame->menuBar()->actions().at(1)->menu();
    // The menu is never opened, so its signal is sent by hand to let the entries take their
    // current state.
    Q_EMIT edit->aboutToShow();
    for (const QAction *action : edit->actions())
        EXPECT_FALSE(action->isEnabled() && !action->isSeparator()) << action->text().toStdString();

    QStringList keys;
    // These are the actions added to the window itself. The Edit menu shows keys such as Ctrl+Z,
    // but they are not expected among them.
    for (const QAction *action : frame->actions()) {
        if (!action->shortcut().isEmpty())
            keys << action->shortcut().toString();
    }
    // Sorted so that the order in which the actions were added does not matter.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"Ctrl+P", "Ctrl+S", "Esc"})) << "only the server's keys";

    // No placement is kept for a host's window; it opens as large as a first run's,
    // within the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On a large screen the rectangle stays whole. With an available area of 400 by 300 at the
    // origin it would be cut to 385 by 285, as it starts at 15, 15.
    EXPECT_EQ(frame->geometry(), QRect(15, 15, 425, 425).intersected(screen));
}
