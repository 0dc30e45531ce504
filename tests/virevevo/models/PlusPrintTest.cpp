#include "PlusFixture.h"

namespace {

class PlusPrintTest : public PlusFixture
{
protected:
    // Prints one page of a job, as the view's print routine does.
    QString printPage(int page = 1, int pageCount = 1)
    {
        const QString pdf = folder.filePath(QStringLiteral("plus.pdf"));
        printPdfPage(pdf, [&](PaintContext &dc) {
            panel().DrawPanelPrint(dc, page, pageCount);
            EXPECT_TRUE(dc.painter().worldTransform().isIdentity());
        });
        return pdf;
    }
};

// The print image and the texts at 1:1 from the page's top left, without frames.
TEST_F(PlusPrintTest, ThePrintPictureLandsAtFullSize)
{
    loadKorvan();
    doc->m_nSelectedArea = 1;
    area(1).TextLine1 = QStringLiteral("AB");
    const QImage page = rasterisePdf(printPage());
    ASSERT_FALSE(page.isNull());
    keepTestPicture(page, QStringLiteral("plus-print"));

    const QColor ink(0, 0, 0);
    // The print image's outline at the panel's left and right edges, and nothing beyond.
    EXPECT_GT(countNear(page, QRect(0, 150, 4, 100), ink, 100), 0);
    EXPECT_GT(countNear(page, QRect(515, 150, 5, 100), ink, 100), 0);
    EXPECT_EQ(countNear(page, QRect(525, 0, 100, 500), ink, 100), 0);
    // Below the panel only the order form's lines, at the left: the model and finish
    // line, the longest, ends short of 300.
    EXPECT_EQ(countNear(page, QRect(300, 415, 300, 100), ink, 100), 0);
    EXPECT_GT(countNear(page, QRect(65, 75, 180, 70), QColor(0, 160, 0)), 30);
    EXPECT_EQ(countNear(page, QRect(60, 70, 190, 80), QColor(0, 0, 255), 60), 0);
    EXPECT_TRUE(shownTexts().isEmpty());
}

// Later pages carry the order form only, from the page's top.
TEST_F(PlusPrintTest, PageTwoHasNoPanel)
{
    loadKorvan();
    area(1).TextLine1 = QStringLiteral("AB");
    const QString pdf = printPage(2, 2);
    const QImage page = rasterisePdf(pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(countNear(page, QRect(300, 0, 230, 420), QColor(255, 255, 255), 30), 230 * 420);
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_FALSE(text.contains(QStringLiteral("AB")));
    EXPECT_TRUE(text.contains(QStringLiteral("Layout Quantity: ")));
}

TEST_F(PlusPrintTest, AMissingPrintImagePrintsThePlaceholderSilently)
{
    loadKorvan();
    doc->m_PanelInfo.BezelPrintImageFileName = QStringLiteral("absent-print.png");
    remake();
    area(1).TextLine1 = QStringLiteral("PANELTEXT");
    const QString pdf = printPage();
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("IMAGE NOT AVAILABLE"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("PANELTEXT")));
    EXPECT_TRUE(shownTexts().isEmpty());
    const QImage page = rasterisePdf(pdf);
    keepTestPicture(page, QStringLiteral("plus-placeholder"));
    // The ring's outer edge at its left, 0.85 inch down.
    EXPECT_GT(countNear(page, QRect(0, 80, 3, 10), QColor(0, 0, 0), 100), 0);
}

} // namespace
