// The controls as a host uses them: linked by name, through ostrel/include only, with
// classes of its own derived from the library's.
#include "ostrel/Bitmaps.h"
#include "ostrel/LibraryResources.h"
#include "ostrel/SizingControlBar.h"
#include "ostrel/SubListCtrl.h"

#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A picture saved as a bitmap file for the length of a test.
struct ScopedPicture
{
    explicit ScopedPicture(const QImage &image) : path(folder.filePath(QStringLiteral("picture.bmp")))
    {
        image.save(path, "BMP");
    }
    QTemporaryDir folder;
    QString path;
};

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

// A host's list of parts: a picture before each name, names of at least two letters.
class PartList : public CSubListCtrl
{
public:
    explicit PartList(QWidget *parent) : CSubListCtrl(parent, GRID_VERTICAL | GRID_HORIZONTAL, 0, parent)
    {
        Subclass(parent, GRID_VERTICAL | GRID_HORIZONTAL, 0);
        AddItem(0, 0, QStringLiteral("Keypad"), 0);
        AddItem(1, 0, QStringLiteral("Bezel"), 0);
    }
    void CreateHeaderColumns() override { InsertColumn(0, QStringLiteral("Part"), 0, 200); }
    void InitBtnInfo() override { SetBtnInfo(0, 1); }
    int GetColBmpIndex(int, int, int &hasImage) override
    {
        hasImage = 1;
        return 1;
    }
    int ValidEditText(const QString *text) override { return text->size() >= 2; }
    void SaveEditText(int row, int column, const QString *text) override
    {
        item(row, column)->setText(*text);
    }
};

TEST(OstrelControlsHost, ADerivedListEditsACellInAWindow)
{
    QMainWindow window;
    auto *list = new PartList(&window);
    QImage picture(12, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ScopedPicture file(picture);
    auto *bitmap = new CZqBitmapObj(&file.path, 1);
    ASSERT_EQ(bitmap->LoadBmpFile(&file.path, 0), 1);
    list->GetBmpList()->push_back(bitmap);
    window.setCentralWidget(list);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    list->OnBtnClicked(1, 0);
    ASSERT_TRUE(list->GetColEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Frame"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(list->GetColEdit());
    EXPECT_EQ(list->item(1, 0)->text(), QStringLiteral("Frame"));
    // The picture stands before the text.
    const QImage drawn = list->viewport()->grab().toImage();
    const QRect cell = list->GetColumnRect(0, 0);
    EXPECT_EQ(drawn.pixel(cell.left() + 5, cell.top() + 5), QColor(Qt::darkGreen).rgb());
    EXPECT_EQ(list->GetImageSize(), QSize(12, 12));
}

TEST(OstrelControlsHost, BitmapsShareTheirColourTable)
{
    CZqBitmapObj missing(0u, 3);
    EXPECT_EQ(missing.LoadBmpResource(), 0);
    EXPECT_FALSE(missing.HasBitmap());
    EXPECT_EQ(missing.GetBmpPalette(), &CZqBitmapObj::m_BmpPalette);
}

TEST(OstrelControlsHost, TheCornerGripsAreTheLibrarysResources)
{
    const QRgb face = qRgb(0xC0, 0xC0, 0xC0);
    struct Grip
    {
        unsigned id;
        QRgb slope, corner;
    };
    // The slope is lit and the lower right in shadow when raised, the other way round when
    // sunken.
    for (const Grip &grip : {Grip{kCornerGripRaisedBitmap, qRgb(255, 255, 255), qRgb(0, 0, 0)},
                             Grip{kCornerGripSunkenBitmap, qRgb(0x80, 0x80, 0x80), qRgb(255, 255, 255)}}) {
        SCOPED_TRACE(grip.id);
        CZqBitmapObj bitmap(grip.id, 1);
        ASSERT_EQ(bitmap.LoadBmpResource(), 1);
        const QImage &image = bitmap.GetBitmap();
        EXPECT_EQ(image.size(), QSize(20, 20));
        EXPECT_EQ(CZqBitmapObj::m_BmpPalette.size(), 16);
        EXPECT_EQ(image.pixel(2, 2), face);
        EXPECT_EQ(image.pixel(10, 9), grip.slope);
        EXPECT_EQ(image.pixel(15, 15), face);
        EXPECT_EQ(image.pixel(19, 19), grip.corner);
    }
}

} // namespace
