#include "PdfTools.h"
#include "PlusFixture.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QDir>
#include <QTemporaryDir>

namespace {

class PlusPrintTest : public PlusFixture
{
protected:
    // Prints one page of a job on a PDF printer of 1200 DPI, as the view's print routine does.
    QString print(int page = 1, int pageCount = 1)
    {
        const QString pdf = dir.filePath(QStringLiteral("plus.pdf"));
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        PaintContext dc(painter, PaintContext::Device::Printer, 1200, 1200);
        dc.setMapping(PaintContext::Mapping::HiEnglish);
        panel->DrawPanelPrint(dc, page, pageCount);
        EXPECT_TRUE(painter.worldTransform().isIdentity());
        painter.end();
        return pdf;
    }

    // The page at 100 DPI: one pixel per display unit, as the screen shows the panel.
    QImage rasterise(const QString &pdf)
    {
        const QString base = dir.filePath(QStringLiteral("page"));
        runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, base});
        return QImage(base + QStringLiteral(".png"));
    }

    QTemporaryDir dir;
};

// The print image and the texts at 1:1 from the page's top left, without frames.
TEST_F(PlusPrintTest, ThePrintPictureLandsAtFullSize)
{
    doc.m_nSelectedArea = 1;
    makePanel();
    area(1).TextLine1 = QStringLiteral("AB");
    const QImage page = rasterise(print());
    ASSERT_FALSE(page.isNull());
    page.save(QDir::temp().filePath(QStringLiteral("plus-print.png")));

    const QColor ink(0, 0, 0);
    // The print image's outline at the panel's left and right edges, and nothing beyond.
    EXPECT_GT(countNear(page, QRect(0, 150, 4, 100), ink, 100), 0);
    EXPECT_GT(countNear(page, QRect(515, 150, 5, 100), ink, 100), 0);
    EXPECT_EQ(countNear(page, QRect(525, 0, 100, 500), ink, 100), 0);
    // Below the panel only the order form's short lines, at the left.
    EXPECT_EQ(countNear(page, QRect(200, 415, 400, 100), ink, 100), 0);
    EXPECT_GT(countNear(page, QRect(65, 75, 180, 70), QColor(0, 160, 0)), 30);
    EXPECT_EQ(countNear(page, QRect(60, 70, 190, 80), QColor(0, 0, 255), 60), 0);
    EXPECT_TRUE(doc.messages.isEmpty());
}

// Later pages carry the order form only, from the page's top.
TEST_F(PlusPrintTest, PageTwoHasNoPanel)
{
    makePanel();
    area(1).TextLine1 = QStringLiteral("AB");
    const QString pdf = print(2, 2);
    const QImage page = rasterise(pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(countNear(page, QRect(200, 0, 330, 420), QColor(255, 255, 255), 30), 330 * 420);
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_FALSE(text.contains(QStringLiteral("AB")));
    EXPECT_TRUE(text.contains(QStringLiteral("Layout Quantity: ")));
}

TEST_F(PlusPrintTest, AMissingPrintImagePrintsThePlaceholderSilently)
{
    doc.m_PanelInfo.BezelPrintImageFileName = QStringLiteral("absent-print.png");
    makePanel();
    area(1).TextLine1 = QStringLiteral("PANELTEXT");
    const QString pdf = print();
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("IMAGE NOT AVAILABLE"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("PANELTEXT")));
    EXPECT_TRUE(doc.messages.isEmpty());
    const QImage page = rasterise(pdf);
    page.save(QDir::temp().filePath(QStringLiteral("plus-placeholder.png")));
    // The ring's outer edge at its left, 0.85 inch down.
    EXPECT_GT(countNear(page, QRect(0, 80, 3, 10), QColor(0, 0, 0), 100), 0);
}

} // namespace
