/*
 * Drives a group title through the whole program, once for each of three paper inserts. The
 * new-panel dialog makes the panel, clicks on the view select two buttons, and frame commands
 * create, name and finally dissolve the title, with a save and a reopening in between. The
 * document's title list is the state followed throughout, and titlesOf copies it into plain values
 * that can be compared before and after the file is read back.
 */
#include "UserFileSave.h"
#include "ModelClassName.h"

#include "virevevo/models/paper/GroupTitleModels.h"
#include "virevevo/models/paper/PaperGroupTitlePanelBase.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/ViewInput.h"
#include "virevevo/shell/view/VirevevoView.h"
#include "virevevo/shell/view/VirtualKeys.h"

#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>

namespace {

struct Insert
{
    // The model's entry as the new-panel dialog lists it.
    const char *choice;
    QString className;
    // Two neighbouring buttons of one row and group.
    int first;
    int second;
};

// The result is a copy, so it stays usable after the document is reopened. Comparing two of them
// also compares the order of the titles and of the button ids.
std::list<std::pair<QString, std::list<int>>> titlesOf(const CVirevevoDoc &doc)
{
    std::list<std::pair<QString, std::list<int>>> titles;
    for (const SPaperGroupTitle &t : doc.m_lstGroupTitles)
        titles.emplace_back(t.m_strText, t.m_areaIds);
    return titles;
}

// A group-title insert on the program's main road: chosen in the new-panel dialog, two
// buttons picked on the view, titled and named by the frame's commands and the area-text
// dialog, saved, opened again, and the title dissolved.
class GroupTitleEndToEnd : public AppTest, public ::testing::WithParamInterface<Insert>
{
protected:
    // Both accessors ask the program afresh on each call, so they follow whatever document and
    // view are active after a file is opened.
    CVirevevoView &view() { return app.GetMainFrame()->GetActiveView(); }
    CVirevevoDoc &doc() { return *app.GetActiveDocument(); }

    // A click in the middle of the area, on the window at display scale.
    void clickArea(const CAreaVirevevo &area)
    {
        // Works on a copy, since scaling changes the rectangle in place and the area must keep its
        // own. Half the sum of two edges is the middle whichever of them is greater.
        RECT r = area.Rect;
        doc().m_pPanel->ScaleRectForDisplay(&r);
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {},
                          QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }

    void save(const QString &path) { saveAsUser(app, files, path); }

    UserFileSave saveAsUser;
    ScriptedDialogRunner textRunner;
    CountingErrorSound sound;
};

TEST_P(GroupTitleEndToEnd, ATitleIsSetNamedSavedReopenedAndCancelled)
{
    const Insert &insert = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Titled.egr"));
    // The model must be set before start, which makes the panel from it.
    dialog.model = QString::fromLatin1(insert.choice);
    ASSERT_TRUE(start());
    ASSERT_TRUE(doc().m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc().m_pPanel), insert.className);
    EXPECT_TRUE(doc().m_lstGroupTitles.empty());
    CCommandTable &commands = app.GetMainFrame()->Commands();
    // Must come before Enter Text is run, so that the area-text dialog goes to the scripted runner
    // instead of waiting for a real user.
    view().Input().SetDialogServices(textRunner, sound);

    CPanelVirevevo *panel = doc().m_pPanel.get();
    clickArea(*panel->Area(insert.first));
    // clickArea sends no modifier with the click, so the view has to learn from this key press
    // that the second button is added to the selection. Releasing the key afterwards lets later
    // clicks select normally.
    view().Input().OnKeyDown(VirtualKeys::Control, 1, Qt::ControlModifier);
    clickArea(*panel->Area(insert.second));
    view().Input().OnKeyUp(VirtualKeys::Control, 1, Qt::NoModifier);
    EXPECT_EQ(panel->SelectionList(), (std::vector<int>{insert.first, insert.second}));

    commands.Run(CommandId::SetTitleGroup);
    // A title records button ids, not area indexes, so the expected list is built from the ids of
    // the two areas.
    const int firstId = panel->Area(insert.first)->ButtonId;
    const int secondId = panel->Area(insert.second)->ButtonId;
    ASSERT_EQ(titlesOf(doc()), (std::list<std::pair<QString, std::list<int>>>{{QString(), {firstId, secondId}}}));

    // The new title is the one selected: Enter Text opens its area-text dialog.
    textRunner.user = [](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("text"))->setText(QStringLiteral("Hall"));
        d.accept();
    };
    commands.Run(CommandId::EditEnterText);
    EXPECT_EQ(textRunner.runs, 1);
    // Hall was entered, but the title and its area are expected to hold it in capitals.
    const auto named = std::list<std::pair<QString, std::list<int>>>{{QStringLiteral("HALL"), {firstId, secondId}}};
    EXPECT_EQ(titlesOf(doc()), named);
    EXPECT_EQ(doc().m_lstGroupTitles.front().m_pArea->TextLine1, "HALL");

    save(path);
    ASSERT_TRUE(QFileInfo::exists(path)) << shownTexts().join('|').toStdString();
    ASSERT_TRUE(app.OpenDocumentFile(path)) << shownTexts().join('|').toStdString();
    EXPECT_EQ(titlesOf(doc()), named);
    // The pointer taken before the file was opened belongs to the former panel and must be fetched
    // again.
    panel = doc().m_pPanel.get();
    // Taken while the title still shortens the button. Once the title is dissolved the top edge
    // must be greater, as heights grow upwards here: a top of, say, -100 would go back to 0.
    const int top = panel->Area(insert.first)->Rect.top;

    // Picked on the view and cancelled by the command: the buttons are whole again.
    clickArea(*doc().m_lstGroupTitles.front().m_pArea);
    commands.Run(CommandId::CancelTitleGroup);
    EXPECT_TRUE(doc().m_lstGroupTitles.empty());
    EXPECT_FALSE(panel->Area(insert.first)->IsShortened);
    EXPECT_GT(panel->Area(insert.first)->Rect.top, top);
}

// The test name is the class name without its first letter, so CPanelNiskel6 becomes PanelNiskel6.
// Test names must be unique, so two inserts of the same class would clash.
INSTANTIATE_TEST_SUITE_P(Inserts, GroupTitleEndToEnd,
                         ::testing::Values(Insert{"NISKEL-1 Insert", classNameOf<CPanelNiskel6>(), 9, 10},
                                           Insert{"LUMOVA-6 Insert", classNameOf<CPanelNiskel7>(), 1, 2},
                                           Insert{"PAPER-72 Insert", classNameOf<CPaperGroupTitlePanelBase>(), 1, 2}),
                         [](const auto &param) { return param.param.className.mid(1).toStdString(); });

} // namespace
