/*
 * Checks the sizing rules first as plain arithmetic and then through a real bar docked in a main
 * window. The first three tests call the SizingRules functions with numbers and need no window.
 * The fixture shows a window with a bar at the top, and dragEdge plays press, move and release on
 * the bar's frame, so that the later tests see the same rules act on mouse events. Those tests
 * read the edge rectangle afresh for each drag, because its place depends on the size and dock
 * side of the moment.
 */
#include "ostrel/SizingControlBar.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using SizingRules::Dock;

// The strip is 6 pixels thick and lies on the side facing the document. For a 200x100 window
// docked at the top the client keeps 100 - 6 = 94 rows and the strip starts at y = 94. A floating
// window has no strip and its client keeps the whole area.
TEST(SizingRules, EdgeStripOnTheInnerSide)
{
    const QSize window(200, 100);
    const struct
    {
        Dock dock;
        QRect client;
        QRect edge;
    } cases[] = {
        {Dock::Top, QRect(0, 0, 200, 94), QRect(0, 94, 200, 6)},
        {Dock::Left, QRect(0, 0, 194, 100), QRect(194, 0, 6, 100)},
        {Dock::Right, QRect(6, 0, 194, 100), QRect(0, 0, 6, 100)},
        {Dock::Bottom, QRect(0, 6, 200, 94), QRect(0, 0, 200, 6)},
        {Dock::Floating, QRect(0, 0, 200, 100), QRect()},
    };
    for (const auto &c : cases) {
        const SizingRules::EdgeLayout layout = SizingRules::Edge(c.dock, window);
        EXPECT_EQ(layout.client, c.client) << int(c.dock);
        EXPECT_EQ(layout.edge, c.edge) << int(c.dock);
    }
}

// Top and left bars grow with a positive movement, bottom and right bars with a negative one:
// right, 100 - 20 = 80. The result never drops below 32, so 100 - 500 gives 32. At the other end
// 100 + 900 stops at 500, the old size plus the frame's 400.
TEST(SizingRules, DraggedSizes)
{
    const struct
    {
        const char *what;
        Dock dock;
        int old, movement, frame, expected;
    } cases[] = {
        {"top, down", Dock::Top, 100, 30, 400, 130},
        {"top, up past the minimum", Dock::Top, 100, -500, 400, 32},
        {"bottom, up", Dock::Bottom, 100, -30, 400, 130},
        {"left, right", Dock::Left, 100, 20, 400, 120},
        {"right, right", Dock::Right, 100, 20, 400, 80},
        {"beyond the frame", Dock::Top, 100, 900, 400, 500},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SizingRules::DraggedSize(c.dock, c.old, c.movement, c.frame), c.expected) << c.what;
}

TEST(SizingRules, FixedAndDynamicLayouts)
{
    using namespace SizingRules;
    // A stretched horizontal bar gets the length 32767 and keeps its own height. Unstretched, it
    // takes the frame's width plus 4, and a vertical bar the frame's height plus 4: 600 gives 604,
    // 400 gives 404.
    EXPECT_EQ(FixedLayout(true, true, {200, 80}, {90, 200}, 600, 400), QSize(32767, 80));
    EXPECT_EQ(FixedLayout(false, true, {200, 80}, {90, 200}, 600, 400), QSize(604, 80));
    EXPECT_EQ(FixedLayout(false, false, {200, 80}, {90, 200}, 600, 400), QSize(90, 404));
    const QSize floating(150, 120);
    // A commit of 170 and a height both change the remembered floating size, while a plain width
    // changes the result alone. Lengths under 32 are raised to 32, as the 20 and the 10 show.
    const struct
    {
        const char *what;
        int length;
        unsigned mode;
        QSize result, floatingAfter;
        bool docking;
    } cases[] = {
        {"a docking request", 50, LM_HORZDOCK, QSize(), floating, true},
        {"last width", 50, LM_MRUWIDTH, floating, floating, false},
        {"commit", 170, LM_COMMIT, QSize(170, 120), QSize(170, 120), false},
        {"a height", 20, LM_LENGTHY, QSize(150, 32), QSize(150, 32), false},
        {"a width", 10, 0, QSize(32, 120), floating, false},
    };
    for (const auto &c : cases) {
        const Dynamic dynamic = DynamicLayout(c.length, c.mode, floating);
        EXPECT_EQ(dynamic.docking, c.docking) << c.what;
        // A docking request is answered by the flag, so the result in its table row is a filler
        // and is not compared.
        if (!c.docking) {
            EXPECT_EQ(dynamic.result, c.result) << c.what;
        }
        EXPECT_EQ(dynamic.floating, c.floatingAfter) << c.what;
    }
}

class SizingBarWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setCentralWidget(new QLabel(QStringLiteral("document")));
        window.resize(600, 400);
        bar = new CSizingControlBar(&window, QSize(200, 100), 1, 1, Qt::AllDockWidgetAreas, Qt::TopDockWidgetArea);
        window.show();
        // A fatal failure in SetUp keeps the test body from running, so no test measures a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Drags the edge's middle by `by`, pressing and releasing on the bar's frame.
    void dragEdge(QPoint by, bool release = true)
    {
        QWidget *frame = bar->widget();
        const QPoint start = bar->EdgeRect().center();
        QTest::mousePress(frame, Qt::LeftButton, {}, start);
        // A move has no causing button, hence NoButton; the held left button goes in the buttons
        // argument, which marks the event as part of a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + by), frame->mapToGlobal(QPointF(start + by)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(frame, &move);
        if (release)
            QTest::mouseRelease(frame, Qt::LeftButton, {}, start + by);
    }
    void dragEdge(int dy, bool release = true) { dragEdge(QPoint(0, dy), release); }

    QMainWindow window;
    CSizingControlBar *bar = nullptr;
};

TEST_F(SizingBarWindow, DraggingTheEdgeOfATopBar)
{
    EXPECT_EQ(bar->IsHorz(), 1);
    EXPECT_EQ(bar->EdgeRect().height(), 6);
    EXPECT_EQ(bar->ClientToWnd(QPoint(3, 4)), QPoint(3, 4));
    dragEdge(40);
    EXPECT_EQ(bar->HorizontalSize().height(), 140);
    // 140 - 500 is far below zero, so the height ends at the minimum of 32.
    dragEdge(-500);
    EXPECT_EQ(bar->HorizontalSize().height(), 32);
    // The pointer leaving for another window ends the drag without a change.
    dragEdge(60, false);
    // Without the release the drag is still open here. Deactivating the window must drop it,
    // leaving 32 and not 32 + 60 = 92.
    EXPECT_TRUE(bar->IsTracking());
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_FALSE(bar->IsTracking());
    EXPECT_EQ(bar->HorizontalSize().height(), 32);
}

TEST_F(SizingBarWindow, AFloatingBarHasNoEdge)
{
    bar->setFloating(true);
    EXPECT_TRUE(bar->EdgeRect().isEmpty());
    EXPECT_EQ(bar->IsHorz(), 0);
    // With no edge to hold, a request to track is ignored and the pointer gets no resize cursor.
    bar->StartTracking(QPoint(10, 10));
    EXPECT_FALSE(bar->IsTracking());
    QTest::mouseMove(bar->widget(), QPoint(5, 5));
    EXPECT_FALSE(bar->widget()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(SizingBarWindow, ARightBarGrowsToTheLeft)
{
    window.addDockWidget(Qt::RightDockWidgetArea, bar);
    EXPECT_EQ(bar->IsHorz(), 0);
    // The strip takes columns 0 to 5 on the left of a right-hand bar, so client x 3 becomes 3 + 6
    // = 9.
    EXPECT_EQ(bar->ClientToWnd(QPoint(3, 4)), QPoint(9, 4));
    // Moving 30 to the left widens the bar: 200 - (-30) = 230.
    dragEdge(QPoint(-30, 0));
    EXPECT_EQ(bar->VerticalSize().width(), 230);
}

} // namespace
