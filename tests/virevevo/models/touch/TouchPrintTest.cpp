#include "TouchFixture.h"

#include "virevevo/panel/capabilities/LaserRasters.h"

namespace {

class TouchPrintTest : public TouchFixture
{
protected:
    // The model with `text` in area `index`, printed in red where the model lets it.
    void loadWithText(const char *model, int index, const QString &text, int height = 200, int finish = 0)
    {
        loadTouch(QString::fromLatin1(model), finish);
        doc->m_rgbPrintText = {200, 0, 0};
        CAreaVirevevo &a = area(index);
        a.TextLine1 = text;
        a.NumTextLines = 1;
        a.LogFont1.lfHeight = height;
        a.LogFont1.lfWeight = 400;
    }

    // The laser rasters of the panel, a pixel per display unit.
    QImage rasters()
    {
        doc->m_nPrintMode = PrintMode::LaserRasters;
        QImage image(350, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintContext dc(painter, PaintContext::Device::Printer, 100, 100);
            As<ILaserRasters>(&panel())->PrintLaserRasters(dc);
        }
        doc->m_nPrintMode = PrintMode::Plain;
        return image;
    }
};

const QColor Red(200, 0, 0);

// LORVEX-6's area 1 lies at (300, -400, 1650, -850); printed at 0.55 its text, shrunk
// with it, is centred at about (53, 34) pixels instead of (97, 62).
TEST_F(TouchPrintTest, ARealSizePanelPrintsItsTextShrunkTo055OnOnePage)
{
    loadWithText("LORVEX-6", 1, QStringLiteral("TV"));
    const QImage page = print(QStringLiteral("touch-lorvex6"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(countNear(page, QRect(16, 22, 75, 25), Red, 60), 5);
    EXPECT_EQ(countNear(page, QRect(92, 48, 80, 40), Red, 60), 0);
    EXPECT_EQ(countNear(page, page.rect(), Red, 60), countNear(page, QRect(16, 22, 75, 25), Red, 60));
    // The order form follows on the same page, however tall the panel.
    doc->m_PanelInfo.PanelHeight = 9000;
    EXPECT_EQ(panel().PanelPageCount(13200, 1200), 1);
    loadTouch(QStringLiteral("QUAVIN-1"));
    doc->m_PanelInfo.PanelHeight = 9000;
    EXPECT_EQ(panel().PanelPageCount(13200, 1200), 2);
}

// A real-size proof shrinks the panel to 0.55 and its legends with it: on VOSKAR-1's first
// cap (1200 units wide) the capitals stand as tall, for the cap's width, as on the
// screen, on a printer of any resolution.
TEST_F(TouchPrintTest, ARealSizeProofShowsTheLegendInTheScreensProportion)
{
    loadWithText("VOSKAR-1", 1, QStringLiteral("HALL"));
    doc->m_rgbText = doc->m_rgbPrintText;
    const RECT r = area(1).Rect;
    const auto capOn = [&](double pixelsPerUnit) {
        return QRectF(QPointF(r.left, -r.top) * pixelsPerUnit, QPointF(r.right, -r.bottom) * pixelsPerUnit)
            .toAlignedRect();
    };
    const QRect shownCap = capOn(0.1);
    const QRect shown = boundsNear(render(QStringLiteral("touch-voskar1-legend")), shownCap, Red, 60);
    ASSERT_FALSE(shown.isEmpty());
    const double onScreen = double(shown.height()) / shownCap.width();
    constexpr int PageDpi = 300;
    for (const int dpi : {300, 1200}) {
        SCOPED_TRACE(dpi);
        const QString pdf = folder.filePath(QStringLiteral("voskar1-%1.pdf").arg(dpi));
        printPdfPage(pdf, [&](PaintContext &dc) { panel().DrawPanelPrint(dc, 1, 2); }, dpi);
        const QImage page = rasterisePdf(pdf, PageDpi).convertToFormat(QImage::Format_RGB32);
        keepTestPicture(page.copy(capOn(PageDpi / 1000.0 * 0.55).adjusted(-40, -40, 40, 40)),
                        QStringLiteral("touch-voskar1-legend-%1dpi-print").arg(dpi));
        const QRect printedCap = capOn(PageDpi / 1000.0 * 0.55);
        const QRect printed = boundsNear(page, printedCap, Red, 60);
        ASSERT_FALSE(printed.isEmpty());
        EXPECT_NEAR(double(printed.height()) / printedCap.width() / onScreen, 1.0, 0.1)
            << printed.height() << " of " << printedCap.width() << " on paper, " << shown.height() << " of "
            << shownCap.width() << " on the screen";
    }
}

TEST_F(TouchPrintTest, Bexol9PrintsItsTextBlack)
{
    // Area 35 spans (1800, -150, 4200, -500), above the screen.
    const QRect area35(180, 15, 240, 35);
    loadWithText("QUAVIN-1", 35, QStringLiteral("LOBBY"));
    EXPECT_GT(countNear(print(QStringLiteral("touch-quavin1")), area35, Red, 60), 10);
    loadWithText("BEXOL-9", 35, QStringLiteral("LOBBY"));
    const QImage page = print(QStringLiteral("touch-bexol9"));
    EXPECT_EQ(countNear(page, area35, Red, 60), 0);
    EXPECT_GT(countNear(page, area35, Qt::black, 60), 10);
}

// Asking for the printer's picture, or printing, leaves the user's outlines setting as
// it was: the areas are still framed on the screen afterwards.
TEST_F(TouchPrintTest, PrintingMerin11LeavesTheOutlinesSettingAlone)
{
    loadWithText("MERIN-11", 1, QStringLiteral("ON"), 200, 9431);
    panel().GetPanelImageId();
    printPdf();
    EXPECT_TRUE(doc->GetShowAreas());
    const QImage frames =
        paint(QColor(1, 2, 3), [&](PaintContext &dc) { panel().DrawAreaFrames(dc, {0, 0, 400, 260}); });
    EXPECT_GT(countNear(frames, frames.rect(), doc->m_rgbArea.toQColor(), 0), 0);
}

// The rasters draw the texts at layout size, bold and a height of 80 raised to 90, and
// give every font back what it had.
TEST_F(TouchPrintTest, RastersDraw80As90BoldAndRestoreTheFonts)
{
    loadWithText("LORVEX-6", 1, QStringLiteral("HALL"), 80);
    area(2).TextLine1 = QStringLiteral("HALL");
    area(2).NumTextLines = 1;
    area(2).LogFont1.lfHeight = 90;
    area(2).LogFont1.lfWeight = 400;
    const QImage drawn = rasters();
    keepTestPicture(drawn, QStringLiteral("touch-lorvex6-rasters"));
    EXPECT_EQ(area(1).LogFont1.lfHeight, 80);
    EXPECT_EQ(area(1).LogFont1.lfWeight, 400);
    EXPECT_EQ(area(2).LogFont1.lfHeight, 90);
    EXPECT_EQ(area(2).LogFont1.lfWeight, 400);
    EXPECT_GT(countNear(drawn, QRect(80, 50, 35, 25), Red, 60), 10) << "at layout size";

    // The same as text that was 90 and bold to begin with.
    area(1).LogFont1.lfHeight = 90;
    area(1).LogFont1.lfWeight = 700;
    EXPECT_EQ(rasters(), drawn);

    options.text = false;
    const QImage nothing = rasters();
    EXPECT_EQ(countNear(nothing, nothing.rect(), Qt::white, 0), nothing.width() * nothing.height());
}

} // namespace
