/*
 * Prints a one-button panel to a PDF and inspects the file with pdfinfo, pdftotext and pdftoppm,
 * so the checks rest on the finished pages and not on recorded calls. The fixture's print() fills
 * the document, asks the panel for its page count, draws each page and returns the file's path;
 * the other helpers read that path for the number of pages, the text or the pixels. The first test
 * needs no PDF and checks the page decision alone.
 */
#include "FakePanelDocument.h"
#include "PdfTools.h"
#include "PlainPanel.h"

#include "TestEnvironment.h"
#include "platform/painting/PaintContext.h"
#include "virevevo/panel/drawing/PrintPages.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

// The order form's place on the page: a line of text.
class OrderFormPanel : public PlainPanel
{
public:
    using PlainPanel::PlainPanel;

    void PrintOrderForm(PaintContext &dc, const CPanelDocument &, int) override
    {
        dc.painter().save();
        // The position is in device pixels, so the mapping in force is dropped here and comes back
        // with restore() for whatever is drawn next. At 300 DPI the baseline lies at 3300 - 200 =
        // 3100 pixels.
        dc.painter().resetTransform();
        dc.painter().setFont(QFont(QStringLiteral("Arial"), 12));
        dc.painter().drawText(QPointF(100, dc.painter().device()->height() - 200), QStringLiteral("ORDERFORM"));
        dc.painter().restore();
    }
};

class PanelPrintTest : public ::testing::Test
{
protected:
    // Prints the panel as the view's print routine does: the job's pages, each its own.
    QString print(int dpi, int panelHeight)
    {
        doc.m_PanelInfo.NumButtons = 1;
        doc.m_PanelInfo.PanelWidth = 6000;
        doc.m_PanelInfo.PanelHeight = panelHeight;
        doc.m_strImagesFolder = sampleDir() + QStringLiteral("/Database/Images/Dovizero/");
        doc.m_PanelInfo.BezelImageFileName = QStringLiteral("sample-faceplate.emf");
        doc.m_PanelInfo.BezelPrintImageFileName = QStringLiteral("sample-faceplate.emf");
        OrderFormPanel panel(PanelContext{&doc});
        CAreaVirevevo &text = *panel.Area(1);
        // Thousandths of an inch with y growing upwards: the area reaches from 0.1 to 0.4 inch
        // below the panel's top.
        text.Rect = {1000, -100, 5000, -400};
        text.IsVisible = 1;
        text.TextLine1 = QStringLiteral("PANELTEXT");
        text.LogFont1.lfFaceName = QStringLiteral("Arial");

        // Resolution and height are part of the name, so the prints of one test do not overwrite
        // each other.
        const QString pdf = dir.filePath(QStringLiteral("panel-%1-%2.pdf").arg(dpi).arg(panelHeight));
        QPdfWriter writer(pdf);
        writer.setResolution(dpi);
        // Without margins writer.height() is the whole sheet, 11 * dpi pixels, which is what the
        // page count below is taken from.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        PaintContext dc(painter, PaintContext::Device::Printer, dpi, dpi);
        dc.setMapping(PaintContext::Mapping::HiEnglish);
        const int pages = panel.PanelPageCount(writer.height(), dpi);
        for (int page = 1; page <= pages; ++page) {
            // The writer already stands on its first page when painting begins; a call for page 1
            // too would add a blank page and spoil the page counts.
            if (page > 1)
                writer.newPage();
            panel.DrawPanelPrint(dc, page, pages);
        }
        // Ending the painter finishes the PDF, so the file is complete before a tool reads it.
        painter.end();
        return pdf;
    }

    static int pageCount(const QString &pdf)
    {
        const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
        const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
        // Skips the six characters of "Pages:" and reads the rest of that line. Output without a
        // number gives 0, which fails the callers' comparison.
        return info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    }

    static QString pageText(const QString &pdf, int page)
    {
        const QString p = QString::number(page);
        return runTool(QStringLiteral("pdftotext"), {"-f", p, "-l", p, pdf, "-"});
    }

    QImage pageImage(const QString &pdf, int dpi)
    {
        const QString prefix = dir.filePath(QStringLiteral("page"));
        // With -singlefile the tool adds no page number to the name, so the picture is exactly
        // prefix + ".png". A failed run leaves a null image.
        runTool(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png", "-singlefile", pdf,
                                         prefix});
        return QImage(prefix + QStringLiteral(".png"));
    }

    FakePanelDocument doc;
    QTemporaryDir dir;
};

TEST(PrintPages, TheDecisionIsTakenAsA600DpiPrinterWould)
{
    // Letter at 600 DPI: 6600 pixels; c = 6450, v = 9329, v * 0.75 = 6996.75.
    for (const int dpi : {150, 300, 600, 1200}) {
        SCOPED_TRACE(dpi);
        const int pixels = 11 * dpi;
        EXPECT_EQ(PrintPages::PageCount(pixels, dpi, 6996), 1);
        EXPECT_EQ(PrintPages::PageCount(pixels, dpi, 6997), 2);
    }
    EXPECT_EQ(PrintPages::PageCount(0, 0, 1), 1) << "a device without a resolution prints one page";
}

TEST_F(PanelPrintTest, APanelThatFitsSharesItsPageWithTheOrderForm)
{
    for (const int dpi : {300, 1200}) {
        SCOPED_TRACE(dpi);
        const QString pdf = print(dpi, 3000);
        ASSERT_EQ(pageCount(pdf), 1);
        const QString text = pageText(pdf, 1);
        EXPECT_TRUE(text.contains(QStringLiteral("PANELTEXT"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("ORDERFORM")));
    }
}

TEST_F(PanelPrintTest, ATallPanelPutsTheOrderFormAloneOnPageTwo)
{
    for (const int dpi : {300, 1200}) {
        SCOPED_TRACE(dpi);
        // 7000 is just over the 6996.75 that one page holds.
        const QString pdf = print(dpi, 7000);
        ASSERT_EQ(pageCount(pdf), 2);
        EXPECT_TRUE(pageText(pdf, 1).contains(QStringLiteral("PANELTEXT")));
        EXPECT_FALSE(pageText(pdf, 1).contains(QStringLiteral("ORDERFORM")));
        // An exact match, so nothing of the panel may reach page two; trimming takes off the form
        // feed that pdftotext puts after a page.
        EXPECT_EQ(pageText(pdf, 2).trimmed(), QStringLiteral("ORDERFORM"));
    }
}

TEST_F(PanelPrintTest, TheFaceplatePictureIsPrintedAtTheDocumentsSize)
{
    const QImage page = pageImage(print(300, 3000), 50);
    ASSERT_FALSE(page.isNull());
    // The sample's inlay centre (3000, 650) and bezel (250, 1500), at 50 pixels an inch.
    EXPECT_EQ(page.pixelColor(150, 32), QColor(0xf1, 0xea, 0xd2));
    EXPECT_EQ(page.pixelColor(12, 75), QColor(0x3a, 0x3d, 0x42));
    EXPECT_EQ(page.pixelColor(310, 75), QColor(Qt::white)) << "beyond six inches";
}

} // namespace
