#include "AppFixture.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>
#include <QToolBar>

namespace {

// The sample's paper insert finish.
constexpr int kPaperCutFinish = 4001;

// Lets the program wait for input once, as it does between two actions of the user.
void waitForInput()
{
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
    // Never longer than this, should the loop not wait at all.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class ToolBarTest : public AppTest
{
protected:
    QToolBar &toolBar() const { return *app.GetMainFrame()->findChild<QToolBar *>(); }
    QAction &button(int id) const { return *app.GetMainFrame()->Commands().Action(id); }
};

TEST_F(ToolBarTest, HoldsItsButtonsInOrderEachWithIconAndTip)
{
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    QList<int> ids;
    for (const QAction *action : toolBar().actions()) {
        ids << (action->isSeparator() ? 0 : action->data().toInt());
        if (action->isSeparator())
            continue;
        SCOPED_TRACE(ids.last());
        EXPECT_FALSE(action->icon().isNull());
        EXPECT_FALSE(action->toolTip().isEmpty());
    }
    // New, Open, Save | outlines | Print | Help Contents, e-mail.
    EXPECT_EQ(ids, (QList<int>{57600, 57601, 57603, 0, 32786, 0, 57607, 0, 32808, 32833}));
    EXPECT_EQ(button(CommandId::EmailDocument).toolTip(), "e-mail Dovizero document to Talvorin");
}

TEST_F(ToolBarTest, EmailIsOfferedDuringStartUpThenFollowsTheFinish)
{
    bool emailDuringStartUp = false;
    bool saveDuringStartUp = true;
    dialog.onShown = [&] {
        // As if the run had a paper-cut layout before its start-up ended.
        SPanelInfo &info = app.GetActiveDocument()->m_PanelInfo;
        const int finish = info.BezelFinishId;
        info.BezelFinishId = kPaperCutFinish;
        app.GetActiveDocument()->ReloadDeviceFacts();
        waitForInput();
        emailDuringStartUp = button(CommandId::EmailDocument).isEnabled();
        saveDuringStartUp = button(CommandId::FileSave).isEnabled();
        info.BezelFinishId = finish;
        app.GetActiveDocument()->ReloadDeviceFacts();
    };
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    EXPECT_TRUE(emailDuringStartUp);
    EXPECT_FALSE(saveDuringStartUp) << "no panel to save yet";
    waitForInput();
    EXPECT_TRUE(button(CommandId::EmailDocument).isEnabled());
    EXPECT_TRUE(button(CommandId::FileSave).isEnabled());

    // Nothing tells the frame of a new finish: the buttons catch up when the program
    // next waits for the user.
    SPanelInfo &info = app.GetActiveDocument()->m_PanelInfo;
    const int finish = info.BezelFinishId;
    info.BezelFinishId = kPaperCutFinish;
    app.GetActiveDocument()->ReloadDeviceFacts();
    ASSERT_TRUE(app.GetActiveDocument()->IsPaperCutFinish());
    waitForInput();
    EXPECT_FALSE(button(CommandId::EmailDocument).isEnabled()) << "greyed for a paper-cut finish";
    info.BezelFinishId = finish;
    app.GetActiveDocument()->ReloadDeviceFacts();
    waitForInput();
    EXPECT_TRUE(button(CommandId::EmailDocument).isEnabled());
}
