// The controls as a host uses them: linked by name, through ostrel/include only, with
// classes of its own derived from the library's.
#include "ostrel/Bitmaps.h"
#include "ostrel/SizingControlBar.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A host's bar: its own window inside and its own caption.
class OutputBar : public CSizingControlBar
{
public:
    explicit OutputBar(QMainWindow *frame)
        : CSizingControlBar(frame, QSize(300, 90), 7, 1, Qt::AllDockWidgetAreas, Qt::BottomDockWidgetArea)
    {
        auto *layout = new QVBoxLayout(Client());
        layout->addWidget(new QLabel(QStringLiteral("Build output")));
        SetCaption();
    }
    void SetCaption() override { setWindowTitle(QStringLiteral("Output")); }
};

TEST(OstrelControlsHost, ADerivedBarDocksAndItsEdgeDrags)
{
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("document")));
    window.resize(640, 480);
    auto *bar = new OutputBar(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Output"));
    EXPECT_EQ(bar->IsHorz(), 1);
    // The edge of a bottom bar is its top strip: dragged up, the bar grows.
    QWidget *frame = bar->widget();
    const QPoint start = bar->EdgeRect().center();
    EXPECT_EQ(start.y(), 2);
    QTest::mousePress(frame, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(start - QPoint(0, 50)), frame->mapToGlobal(QPointF(start)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(frame, &move);
    QTest::mouseRelease(frame, Qt::LeftButton, {}, start - QPoint(0, 50));
    EXPECT_EQ(bar->HorizontalSize().height(), 140);
    QTest::qWait(10);
    EXPECT_NEAR(bar->height(), 140, 30);
}

TEST(OstrelControlsHost, BitmapsShareTheirColourTable)
{
    CZqBitmapObj missing(0u, 3);
    EXPECT_EQ(missing.LoadBmpResource(), 0);
    EXPECT_FALSE(missing.HasBitmap());
    EXPECT_EQ(missing.GetBmpPalette(), &CZqBitmapObj::m_BmpPalette);
}

} // namespace
