#include "PaperFixture.h"
#include "PdfTools.h"
#include "PrintQueues.h"
#include "ScriptedPrinterDialogs.h"

#include "virevevo/output/PanelPrintController.h"
#include "virevevo/output/QueueResolution.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

const QString NotEngraveable = QStringLiteral("This is not an engraveable bezel!");

class PrintableBaseOutputTest : public PaperFixture
{
protected:
    // The panel printed as File Print prints it, to a PDF at `dpi`.
    QString printPdf(int dpi, const QString &name = QStringLiteral("paper.pdf"))
    {
        PanelPrintController controller(*doc, dialogs);
        QPrinter &printer = controller.Printer();
        printer.setFullPage(true);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.filePath(name);
        printer.setOutputFileName(pdf);
        printer.setResolution(dpi);
        EXPECT_TRUE(controller.PrintPanel());
        return pdf;
    }

    // HULVAN-4 with a legend on each label and a complete order.
    void orderedInsert(int finish, const QString &databaseFolder = sampleFolder())
    {
        loadPaper(QStringLiteral("HULVAN-4"), finish, databaseFolder);
        for (int i = 1; i <= 6; ++i)
            area(i).TextLine1 = QStringLiteral("L%1").arg(i);
        SOrderInfo &order = doc->m_OrderInfo;
        order = completeOrder();
        order.Quantity = 3;
        order.DealerAddressLine2 = QStringLiteral("   ");
        order.DealerAddressLine3 = QStringLiteral("Springfield");
        order.TalvorinOrderNumber = QStringLiteral("T-9");
        order.OrderDescription = QStringLiteral("Paper please");
        doc->m_PanelInfo.FilePath = QStringLiteral("Untitled");
    }

    // The label raster on a Letter page of 300 DPI.
    QImage rasters()
    {
        QImage sheet = page(300);
        QPainter painter(&sheet);
        PaintContext dc(painter, PaintContext::Device::Printer, 300, 300);
        doc->m_nPrintMode = PrintMode::LaserRasters;
        paper().PrintLaserRasters(dc);
        painter.end();
        return sheet;
    }

    ScriptedPrinterDialogs dialogs;
    QTemporaryDir dir;
};

// Read from the top the form is: title, dealer, order numbers, quantity, parts, comment,
// layout title and version; no date line without a saved date.
TEST_F(PrintableBaseOutputTest, TheOrderFormReadsDownwardsInItsOrder)
{
    orderedInsert(3301);
    const QString pdf = printPdf(600);
    ASSERT_EQ(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    qsizetype at = 0;
    for (const char *line :
         {"HULVAN-4 Insert - White Insert (HV4-W2)", "Northwind Controls", "12 Harbour Road", "Springfield",
          "Talvorin Order #: T-9", "Dealer Order #: NW-7", "Layout Quantity: 3", "Total Number of Parts: 18",
          "Comments: Paper please", "Untitled", "Dovizero Version "}) {
        const qsizetype found = text.indexOf(QLatin1String(line), at);
        EXPECT_GE(found, at) << line << "\n" << text.toStdString();
        at = std::max(at, found);
    }
    const QString afterVersion = text.mid(text.indexOf(QStringLiteral("Dovizero Version ")));
    EXPECT_EQ(afterVersion.trimmed().count(QLatin1Char('\n')), 0) << afterVersion.toStdString();

    // Embedded, the layout title is left out.
    host.embedded = true;
    EXPECT_FALSE(pdfText(printPdf(600, QStringLiteral("embedded.pdf"))).contains(QStringLiteral("Untitled")));
}

// The insert and its form share a page; a panel too tall for that prints the form on a
// second page, at any resolution.
TEST_F(PrintableBaseOutputTest, ATallInsertTakesTwoPages)
{
    for (const int dpi : {300, 600}) {
        orderedInsert(3301);
        EXPECT_EQ(pdfPages(printPdf(dpi)), 1) << dpi;
        loadPaper(QStringLiteral("HULVAN-2"));
        const QString pdf = printPdf(dpi, QStringLiteral("tall.pdf"));
        ASSERT_EQ(pdfPages(pdf), 2) << dpi;
        const QString second = runTool(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-f"), QStringLiteral("2"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(second.contains(QStringLiteral("Layout Quantity: "))) << dpi;
    }
}

// On paper the engraved label's caption lies in the panel's bottom 0.18 inch.
TEST_F(PrintableBaseOutputTest, ThePrintedCaptionLiesAtThePanelsBottom)
{
    orderedInsert(3303);
    const QString pdf = printPdf(300);
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("With An Engraved Label")));
    const QString base = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, base});
    const QImage sheet(base + QStringLiteral(".png"));
    ASSERT_FALSE(sheet.isNull());
    keepTestPicture(sheet, QStringLiteral("paper-print"));
    // The page origin is (475, 150) pixels of 300 DPI: the panel spans y 50 to 350 here.
    EXPECT_GT(countNear(sheet, QRect(190, 333, 140, 15), Qt::black, 80), 20);
    EXPECT_EQ(countNear(sheet, QRect(190, 312, 140, 18), Qt::black, 80), 0);
}

// The rasters carry the label's buttons only: the first four legends in black at the
// page's top left, in a strip as high as the label.
TEST_F(PrintableBaseOutputTest, TheRasterIsTheLabelStrip)
{
    orderedInsert(3303);
    const QImage sheet = rasters();
    keepTestPicture(sheet, QStringLiteral("paper-rasters"));
    const QRect ink = inkBox(sheet);
    ASSERT_FALSE(ink.isNull());
    EXPECT_LT(ink.bottom(), 400 * 300 / 1000);
    for (int k = 0; k < 4; ++k) {
        const int left = (100 + k * 475) * 300 / 1000;
        EXPECT_GT(countNear(sheet, QRect(left, 15, 425 * 300 / 1000, 90), Qt::black, 60), 20) << k;
    }
    EXPECT_EQ(countNear(sheet, QRect(600, 0, 1900, 120), Qt::black, 60), 0);
    EXPECT_TRUE(messages.shown.empty());

    ASSERT_TRUE(paper().LoadLabelButtons());
    EXPECT_EQ(paper().LabelArea(5), nullptr);
    EXPECT_EQ(paper().LabelArea(1)->TextLine1, "L1");
    EXPECT_EQ(paper().LabelArea(4)->Rect, (RECT{1525, -50, 1950, -350}));
    QImage sheet300 = page(300);
    QPainter painter(&sheet300);
    const PaintContext dc(painter, PaintContext::Device::Printer, 300, 300);
    const QImage strip = paper().RenderLabelRaster(dc, 2550);
    EXPECT_EQ(strip.size(), QSize(2550, 120));
    EXPECT_GT(countNear(strip, strip.rect(), Qt::black, 60), 100);
    // Black on white: every pixel a grey between them.
    int coloured = 0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            coloured += QColor(strip.pixel(x, y)).saturation() != 0 ? 1 : 0;
    EXPECT_EQ(coloured, 0);
    paper().ReleaseLabelButtons();
}

// The strip is printed at the page's top: a label the device database makes taller
// than the page is printed as far as the page goes, at any resolution, and one of no
// height not at all.
TEST_F(PrintableBaseOutputTest, TheLabelStripIsNoTallerThanThePage)
{
    // A page of 80 by 60 pixels at 1200 DPI: a label of 0.05 inch is 60 rows there.
    QImage small(80, 60, QImage::Format_RGB32);
    QPainter painter(&small);
    const PaintContext dc(painter, PaintContext::Device::Printer, 1200, 1200);
    const auto database = deviceCopy();
    const struct
    {
        const char *height; // thousandths of an inch
        int rows;
    } cases[] = {{"40", 48}, {"50", 60}, {"51", 60}, {"2e9", 60}, {"-2e9", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.height);
        execute(database->path(), (QByteArray("UPDATE \"Engraveable Label\" SET \"LabelHeight\" = ") + c.height).constData());
        orderedInsert(3303, database->folder());
        ASSERT_TRUE(paper().LoadLabelButtons());
        const QImage strip = paper().RenderLabelRaster(dc, 80);
        EXPECT_EQ(strip.height(), c.rows);
        EXPECT_EQ(strip.isNull(), c.rows == 0);
        paper().ReleaseLabelButtons();
    }
    EXPECT_TRUE(messages.shown.empty());
}

// The engraver's raster is laid out at the resolution of the queue it goes to, the
// queue's default or the one chosen in Print Setup: as many rows as the label is high
// there, as many columns as the page is wide, and in the same place on paper.
TEST_F(PrintableBaseOutputTest, TheRasterFollowsTheQueuesResolution)
{
    orderedInsert(3303);
    const PrintQueues queues({QStringLiteral("Engraver300=300"), QStringLiteral("Office600=600")});
    const struct
    {
        QString queue;
        QStringList chosen; // in Print Setup's properties
        int dpi;
    } cases[] = {
        {QStringLiteral("Engraver300"), {}, 300},
        {QStringLiteral("Office600"), {}, 600},
        {QStringLiteral("Engraver300"), {QStringLiteral("Resolution"), QStringLiteral("600x600dpi")}, 600},
    };
    std::map<int, int> widths;
    std::vector<QRect> places; // at 100 DPI
    for (const auto &c : cases) {
        SCOPED_TRACE(c.queue.toStdString() + " " + c.chosen.join(' ').toStdString());
        PanelPrintController controller(*doc, dialogs);
        QPrinter &printer = controller.Printer();
        printer.setFullPage(true);
        printer.setPrinterName(c.queue);
        ASSERT_TRUE(printer.isValid());
        printer.printEngine()->setProperty(kQueueOptionsProperty, c.chosen);
        ASSERT_TRUE(controller.SendRastersToLaser());
        const QString pdf = queues.LastJob(c.queue);
        ASSERT_FALSE(pdf.isEmpty());
        // pdfimages -list: a header of two lines, then "page num type width height ...".
        const QStringList images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       .mid(2);
        ASSERT_EQ(images.size(), 1);
        const QStringList columns = images[0].simplified().split(QLatin1Char(' '));
        widths[c.dpi] = columns.value(3).toInt();
        EXPECT_EQ(columns.value(4).toInt(), int(paper().Label().Height * c.dpi / 1000.0));
        const QImage sheet = rasterisePdf(pdf);
        keepTestPicture(sheet, QStringLiteral("paper-rasters-%1-%2dpi").arg(c.queue).arg(c.dpi));
        places.push_back(inkBox(sheet));
    }
    EXPECT_GT(widths[300], 2000);
    EXPECT_NEAR(widths[600], 2 * widths[300], 2);
    ASSERT_FALSE(places.front().isNull());
    for (const QRect &place : places) {
        for (const int edge : {place.left() - places.front().left(), place.top() - places.front().top(),
                               place.right() - places.front().right(), place.bottom() - places.front().bottom()})
            EXPECT_LE(std::abs(edge), 2) << "an edge 1/50 inch or more from its place at 300 DPI";
    }
}

// A document whose device database returns the rows of a button group last first.
class ReversingDoc : public CVirevevoDoc
{
public:
    using CVirevevoDoc::CVirevevoDoc;
    bool GetButtonRows(std::vector<SButtonRow> *rows, int buttonGroupId) override
    {
        const bool read = CVirevevoDoc::GetButtonRows(rows, buttonGroupId);
        std::reverse(rows->begin(), rows->end());
        return read;
    }
};

// The label's buttons take the panel's areas by their numbers, in whatever order the
// database returns them.
TEST_F(PrintableBaseOutputTest, LabelButtonsFollowTheirNumbers)
{
    registerDeviceDatabase(sampleFolder());
    doc = std::make_unique<ReversingDoc>(&host, &messages);
    loadPaperInto(QStringLiteral("HULVAN-4"), 3303);
    ASSERT_TRUE(paper().LoadLabelButtons());
    for (int k = 1; k <= 4; ++k) {
        const int left = 100 + (k - 1) * 475;
        EXPECT_EQ(paper().LabelArea(k)->Rect, (RECT{left, -50, left + 425, -350})) << k;
    }
    paper().ReleaseLabelButtons();
}

// A finish that is not engraveable, one without a label row (after a label was printed)
// and a database that cannot be read each say why and send nothing; without Show Text
// nothing is sent and nothing said.
TEST_F(PrintableBaseOutputTest, EachRefusalSaysWhyAndSendsNothing)
{
    const auto blank = [](const QImage &sheet) { return inkBox(sheet).isNull(); };
    orderedInsert(3301);
    EXPECT_TRUE(blank(rasters()));
    EXPECT_EQ(shownTexts(), QStringList{NotEngraveable});

    messages.shown.clear();
    orderedInsert(3303);
    EXPECT_FALSE(blank(rasters()));
    doc->m_PanelInfo.BezelFinishId = 3301;
    EXPECT_TRUE(blank(rasters()));
    EXPECT_EQ(shownTexts(), QStringList{NotEngraveable});

    messages.shown.clear();
    ScriptedViewOptions options;
    options.text = false;
    doc->SetViewOptions(&options);
    doc->m_PanelInfo.BezelFinishId = 3303;
    EXPECT_TRUE(blank(rasters()));
    EXPECT_TRUE(messages.shown.empty());

    const auto broken = deviceCopy();
    execute(broken->path(), "DROP TABLE \"Engraveable Label\"");
    orderedInsert(3303, broken->folder());
    messages.shown.clear();
    EXPECT_TRUE(blank(rasters()));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(shownTexts().front(), NotEngraveable);
}

// A label size no int holds is refused as a number too large for its member: said, and
// nothing sent.
TEST_F(PrintableBaseOutputTest, ALabelSizeBeyondAnIntIsRefused)
{
    const auto broken = deviceCopy();
    for (const char *size : {"\"LabelWidth\" = 3e9", "\"LabelHeight\" = -3e9", "\"LabelWidth\" = 1e40"}) {
        SCOPED_TRACE(size);
        execute(broken->path(), (QByteArray("UPDATE \"Engraveable Label\" SET \"LabelWidth\" = 2000, \"LabelHeight\" = 400;"
                                   "UPDATE \"Engraveable Label\" SET ")
                        + size)
                           .constData());
        orderedInsert(3303, broken->folder());
        messages.shown.clear();
        EXPECT_TRUE(inkBox(rasters()).isNull());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(shownTexts().front().contains(QStringLiteral("overflow"))) << shownTexts().front().toStdString();
    }
}

} // namespace
