/*
 * Checks the view's context menu in two ways: as a QMenu built straight from command tables, and
 * as what a right click on the view presents. Both flatten the menu to a list of strings, so one
 * comparison covers entries, separators and submenus. The view tests replace the menu's display
 * with a presenter that stores those strings in `shown`, while the fixture's host records the
 * events the click sent. Whether the view is embedded is fixed at construction, hence a fixture
 * class for each case.
 */
#include "ViewInputFixture.h"

#include "virevevo/models/keypads/PanelMirlet.h"
#include "virevevo/records/DocumentModes.h"
#include "virevevo/shell/view/ViewContextMenu.h"

#include <QMenu>
#include <QTest>

namespace {

// The texts of a menu's entries, submenus as "title>" and separators as "-".
QStringList texts(const QMenu &menu)
{
    QStringList found;
    for (const QAction *action : menu.actions())
        found << (action->isSeparator() ? QStringLiteral("-")
                  : action->menu()       ? action->menu()->title() + QLatin1Char('>')
                                         : action->text());
    return found;
}

// A table that holds every command of the menu.
void addEveryCommand(CCommandTable &table, const ViewContextMenu::SOptions &options)
{
    // Id 0 is passed over and an id already in the table is not added again, so EntryIds may
    // repeat ids.
    for (const int id : ViewContextMenu::EntryIds(options)) {
        if (id != 0 && !table.Action(id))
            table.Add(SCommand{id, QStringLiteral("x"), {}, {}, false, {}, {}});
    }
}

} // namespace

TEST(ViewContextMenu, OnlyTheTwoColumnKeypadsKeepTheirPartSwitch)
{
    struct
    {
        ViewContextMenu::SOptions options;
        const char *last;
    } const cases[] = {
        {{false, false}, "Review Saved Image"},
        {{true, false}, "Cancel Title Group"},
        {{false, true}, "Switch Part(s)>"},
        {{true, true}, "Switch Part(s)>"},
    };
    for (const auto &c : cases) {
        CCommandTable table;
        // With every command at hand nothing is dropped for want of one, so the options alone
        // decide the entries.
        addEveryCommand(table, c.options);
        const std::unique_ptr<QMenu> menu = ViewContextMenu::Build(c.options, {&table});
        const QStringList entries = texts(*menu);
        EXPECT_EQ(entries.last(), QString::fromLatin1(c.last));
        EXPECT_EQ(entries.first(), c.options.embedded ? "Show Text &Area Outlines\tCtrl+A" : "Combine &Text Areas");
        // Joined with '|', two separators in a row would read "-|-".
        EXPECT_FALSE(entries.join('|').contains("-|-"));
        if (c.options.switchParts) {
            const QMenu *parts = menu->actions().last()->menu();
            EXPECT_EQ(texts(*parts), (QStringList{"Left Column>", "Right Column>"}));
            EXPECT_EQ(texts(*parts->actions().first()->menu()), (QStringList{"6-button", "3-button", "2-button"}));
        }
    }
}

TEST(ViewContextMenu, CommandsNoTableHoldsAreLeftOutWithTheirSeparators)
{
    CCommandTable table;
    int runs = 0;
    table.Add(SCommand{32832, QStringLiteral("x"), {}, {}, false, {}, [&runs] { ++runs; }});
    table.Add(SCommand{32884, QStringLiteral("x"), {}, {}, false, [](QAction &a) { a.setEnabled(false); }, {}});
    // A null table in the list is passed over and the next one is searched. The labels compared
    // below are the menu's own, not the "x" the commands were added with.
    const std::unique_ptr<QMenu> menu = ViewContextMenu::Build({false, false}, {nullptr, &table});
    EXPECT_EQ(texts(*menu), (QStringList{"&Exclude button from order", "-", "Review Saved Image"}));
    EXPECT_FALSE(menu->actions().last()->isEnabled()) << "the command's rule holds in the menu";
    menu->actions().first()->trigger();
    EXPECT_EQ(runs, 1);
}

class ContextMenuViewTest : public ViewInputTest
{
protected:
    explicit ContextMenuViewTest(bool embedded = false) : ViewInputTest(embedded)
    {
        view.Input().SetMenuPresenter([this](QMenu &menu, const QPoint &) { shown << texts(menu); });
    }
    QList<QStringList> shown;
};

class EmbeddedContextMenuViewTest : public ContextMenuViewTest
{
protected:
    EmbeddedContextMenuViewTest() : ContextMenuViewTest(true) {}
};

TEST_F(ContextMenuViewTest, ARightClickSelectsTheCapAndShowsTheMenu)
{
    makeRowPanel(doc, 4);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, capCentre(2));
    EXPECT_EQ(doc.m_nSelectedArea, 2);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], (QStringList{"&Exclude button from order"}));
    EXPECT_TRUE(host.events.isEmpty()) << "a run of its own tells no host";
}

TEST_F(EmbeddedContextMenuViewTest, AMultiSelectionOfARowKeypadSurvivesARightClick)
{
    // Area 1 is the selection and 2 and 3 carry the multi-selection flag. The click lands on 3,
    // already part of that set, so it must not become the selection.
    makeRowPanel<CPanelMirlet>(doc, 6, QStringLiteral("HULVAN-9"));
    doc.m_nSelectedArea = 1;
    area(2).IsSelected = 1;
    area(3).IsSelected = 1;
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, capCentre(3));
    EXPECT_EQ(doc.m_nSelectedArea, 1) << "the click left the selection alone";
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(host.events, (QStringList{"OnRButtonDown", "OnRButtonUp", "OnRButtonUpEx"}));
    // The centre of cap 3 is x = 2 * 100 + 45 = 245, y = 55. The flags are 0 because the button is
    // already up when the release is reported.
    EXPECT_EQ(host.pointsOf("OnRButtonUp").value(0), (QVariantList{capCentre(3).x(), capCentre(3).y(), 0}));
}

TEST_F(EmbeddedContextMenuViewTest, TheProgrammingModesShowNoMenuButStillTellTheHost)
{
    makeRowPanel(doc, 4);
    for (const int mode : {EngravingMode::LaserVectors, EngravingMode::LaserBoth}) {
        doc.m_nMode = mode;
        host.clear();
        // The handler is called without a press before it, so no OnRButtonDown is expected.
        view.Input().OnRButtonUp(0, capCentre(1), QPoint());
        EXPECT_TRUE(shown.isEmpty()) << mode;
        EXPECT_EQ(host.events, (QStringList{"OnRButtonUp", "OnRButtonUpEx"})) << mode;
    }
}
