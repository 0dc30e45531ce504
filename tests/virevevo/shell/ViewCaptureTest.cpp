#include "AppFixture.h"
#include "CaptureProbes.h"
#include "CompleteOrder.h"
#include "PlainPanel.h"
#include "TestPictures.h"

#include "platform/painting/PaintContext.h"
#include "platform/dao/DaoDatabase.h"
#include "virevevo/document/snapshot/OffscreenPanelCapture.h"
#include "virevevo/document/snapshot/SnapshotImage.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// The first cap of the sample touch panel, in display units.
const QRect kFirstCap(62, 72, 186, 76);

int darkPixels(const QImage &image, const QRect &area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 60;
    return dark;
}

} // namespace

// The sample touch panel, chosen in the first new-panel dialog, with text on its first cap.
class ViewCaptureTest : public AppTest
{
protected:
    ViewCaptureTest()
    {
        dialog.model = QStringLiteral("KORVAN-1 Touch");
        started = start();
        doc = app.GetActiveDocument();
        frame = app.GetMainFrame();
        view = &frame->GetActiveView();
        doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("LIGHTS");
        // The touch panel records its picture with the text; a text edit redraws it.
        view->RaiseShowOptionEvents();
    }

    // A panel of the base class, which draws its area text as Show Text says.
    void usePlainPanel()
    {
        doc->m_pPanel = std::make_unique<PlainPanel>(doc->MakePanelContext());
        CAreaVirevevo *area = doc->m_pPanel->Area(1);
        area->Rect = {620, -720, 2480, -1480};
        area->IsButton = 1;
        area->IsVisible = 1;
        area->NumTextLines = 1;
        area->TextLine1 = QStringLiteral("LIGHTS");
    }

    bool started = false;
    CVirevevoDoc *doc = nullptr;
    CMainFrame *frame = nullptr;
    CVirevevoView *view = nullptr;
};

TEST_F(ViewCaptureTest, TheCanvasScrollsInPlainModeAndFitsTheWindowInTheLaserModes)
{
    ASSERT_TRUE(started);
    view->resize(260 + view->verticalScrollBar()->sizeHint().width(), 300);
    EXPECT_TRUE(view->IsScrolling());
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0) << "the panel is wider than the window";

    doc->m_nMode = EngravingMode::LaserRasters;
    view->RefreshButtonArea();
    EXPECT_TRUE(view->IsScaleToFit());
    EXPECT_FALSE(view->IsScrolling());
    view->resize(260, 205);
    const QImage fitted = view->viewport()->grab().toImage();
    EXPECT_EQ(fitted.pixel(250, 100), qRgb(0, 0, 0)) << "the bezel's right edge is in the window";
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);

    doc->m_nMode = EngravingMode::Plain;
    view->RefreshButtonArea();
    EXPECT_TRUE(view->IsScrolling());
    EXPECT_EQ(view->CanvasSize().cx, 520);
}

TEST_F(ViewCaptureTest, HiddenTextIsLeftOutOnScreenButNotWhenDrawnIntoAnotherSurface)
{
    ASSERT_TRUE(started);
    usePlainPanel();
    frame->OnViewShowText();
    frame->OnViewShowTextAreaOutlines();
    ASSERT_FALSE(frame->ShowText());
    ASSERT_FALSE(frame->ShowAreas());

    const QImage offscreen = view->DrawOffscreen();
    EXPECT_EQ(offscreen.size(), QSize(520, 410));
    EXPECT_EQ(darkPixels(offscreen, kFirstCap), 0);

    QImage surface(520, 410, QImage::Format_RGB32);
    surface.fill(Qt::gray);
    {
        QPainter painter(&surface);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        view->DrawPanelOnDC(dc);
    }
    EXPECT_GT(darkPixels(surface, kFirstCap), 20) << "the text is drawn whatever Show Text says";

    frame->OnViewShowText();
    EXPECT_GT(darkPixels(view->DrawOffscreen(), kFirstCap), 20);
}

TEST_F(ViewCaptureTest, TheExportedPictureIsTheViewsWithoutOutlines)
{
    ASSERT_TRUE(started);
    ASSERT_TRUE(frame->ShowAreas());
    QList<bool> raised;
    const auto hook = doc->ShowAreasEvent.hook([&](bool show) { raised << show; });
    QTemporaryDir folder;
    const QString base = folder.filePath(QStringLiteral("panel"));
    ASSERT_TRUE(doc->ExportBitmap(&base));
    doc->ShowAreasEvent.unhook(hook);
    EXPECT_EQ(raised, (QList<bool>{false, true})) << "the panels that draw outlines hear of the capture";
    const QImage picture(base + QStringLiteral(".jpg"));
    EXPECT_EQ(picture.size(), QSize(520, 410));
    EXPECT_GT(darkPixels(picture, kFirstCap), 20);
    EXPECT_LT(qGray(picture.pixel(480, 396)), 60) << "the whole panel, to its bezel's corner";
    EXPECT_TRUE(frame->ShowAreas()) << "the outlines come back after the capture";
}

// Every picture of the panel (the window, its capture in a window too small for the
// panel as a host's run has, the capture without a view, the shipping label's picture)
// shows the same texts, for a keypad drawn pass by pass and for the image panel that
// records its texts into its picture.
class CaptureTextsTest : public AppTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(CaptureTextsTest, EveryPictureShowsTheTextsTheWindowShows)
{
    dialog.model = QString::fromLatin1(GetParam());
    ASSERT_TRUE(start());
    CVirevevoDoc &doc = *app.GetActiveDocument();
    CMainFrame &frame = *app.GetMainFrame();
    CVirevevoView &view = frame.GetActiveView();
    CPanelVirevevo &panel = *doc.m_pPanel;
    for (CAreaVirevevo &area : panel.ButtonAreas())
        area.TextLine1 = QStringLiteral("ON");
    frame.OnViewShowTextAreaOutlines(); // outlines off, as for an export
    ASSERT_FALSE(frame.ShowAreas());

    const SIZE canvas = view.CanvasSize();
    view.resize(canvas.cx + 40, canvas.cy + 40);
    QImage window(view.viewport()->size(), QImage::Format_RGB32);
    {
        QPainter painter(&window);
        view.OnDraw(painter, window.rect());
    }
    keepTestPicture(window, QStringLiteral("capture-texts-window-") + dialog.model);
    const std::vector<int> shown = textPixels(window, panel, doc);
    ASSERT_FALSE(shown.empty());
    for (const int pixels : shown)
        EXPECT_GT(pixels, 5) << "every cap shows its text in the window";

    view.resize(60, 40);
    const QImage captured = view.DrawOffscreen();
    keepTestPicture(captured, QStringLiteral("capture-texts-small-window-") + dialog.model);
    EXPECT_EQ(textPixels(captured, panel, doc), shown);
    EXPECT_EQ(textPixels(CapturePanelOffscreen(panel, doc), panel, doc), shown);
    EXPECT_EQ(textPixels(DrawPanelPicture(panel, doc), panel, doc), shown);
}

INSTANTIATE_TEST_SUITE_P(KeypadAndImagePanel, CaptureTextsTest,
                         ::testing::Values("BEXOL-4 Keypad", "KORVAN-1 Touch"));

// A repaint of part of the window, after a click or a scroll, draws there what the
// whole window's repaint drew: nothing the models draw in device pixels moves with the
// repainted rectangle's corner.
class PartialRepaintTest : public AppTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(PartialRepaintTest, APartOfTheWindowRepaintsAsTheWholeWindowDid)
{
    dialog.model = QString::fromLatin1(GetParam());
    ASSERT_TRUE(start());
    CVirevevoView &view = app.GetMainFrame()->GetActiveView();
    const SIZE canvas = view.CanvasSize();
    view.resize(canvas.cx + 40, canvas.cy + 40);
    QImage whole(view.viewport()->size(), QImage::Format_RGB32);
    {
        QPainter painter(&whole);
        view.OnDraw(painter, whole.rect());
    }
    QImage part = whole.copy();
    const QRect clip(canvas.cx / 3, canvas.cy / 4, canvas.cx / 2, canvas.cy / 2);
    {
        QPainter painter(&part);
        view.OnDraw(painter, clip);
    }
    keepTestPicture(part, QStringLiteral("partial-repaint-") + dialog.model);
    EXPECT_EQ(part.copy(clip), whole.copy(clip));
}

INSTANTIATE_TEST_SUITE_P(DevicePixelDrawing, PartialRepaintTest,
                         ::testing::Values("BEXOL-10 Keypad", "BEXOL-8 Keypad", "KIPPEL-2 Keypad", "DORNIX-2 Wall Box",
                                           "QUAVIN-1 Bezel"));

// The exported picture is for the customer: a cap the dealer picked shows no frame there,
// though the window frames it; with or without a pick the exports are the same.
class ExportSelectionTest : public AppTest, public ::testing::WithParamInterface<const char *>
{
protected:
    QImage exported(CVirevevoDoc &doc, const QString &name)
    {
        const QString base = folder.filePath(name);
        EXPECT_TRUE(doc.ExportBitmap(&base)) << name.toStdString();
        const QImage picture(base + QStringLiteral(".jpg"));
        keepTestPicture(picture, QStringLiteral("export-%1-%2").arg(dialog.model, name));
        return picture;
    }
    QTemporaryDir folder;
};

TEST_P(ExportSelectionTest, TheExportShowsNoSelection)
{
    dialog.model = QString::fromLatin1(GetParam());
    ASSERT_TRUE(start());
    CVirevevoDoc &doc = *app.GetActiveDocument();
    CPanelVirevevo &panel = *doc.m_pPanel;
    const QImage unpicked = exported(doc, QStringLiteral("none"));
    const QImage shownUnpicked = CapturePanelOffscreen(panel, doc);
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        RECT r = panel.Area(i)->Rect;
        panel.ScaleRectForDisplay(&r);
        panel.OnButtonUp(0, (r.left + r.right) / 2, (r.top + r.bottom) / 2, nullptr);
        ASSERT_EQ(doc.m_nSelectedArea, i);
        const QImage shown = CapturePanelOffscreen(panel, doc);
        keepTestPicture(shown, QStringLiteral("shown-%1-area%2").arg(dialog.model).arg(i));
        EXPECT_NE(shown, shownUnpicked) << "outside the export the pick is framed";
        EXPECT_EQ(exported(doc, QStringLiteral("area%1").arg(i)), unpicked);
    }
    // The picture a save stores is the export's.
    doc.m_OrderInfo = completeOrder();
    const QString path = folder.filePath(QStringLiteral("Picked.egr"));
    ASSERT_TRUE(doc.SaveLayout(path)) << shownTexts().join('|').toStdString();
    CDaoDatabase db;
    db.Open(path, false, true);
    EXPECT_EQ(QImage::fromData(ReadSnapshot(db, QStringLiteral("Picked.jpg")), "JPG"), unpicked);
}

INSTANTIATE_TEST_SUITE_P(KeypadAndImagePanel, ExportSelectionTest,
                         ::testing::Values("BEXOL-2 Keypad", "KORVAN-1 Touch"));
