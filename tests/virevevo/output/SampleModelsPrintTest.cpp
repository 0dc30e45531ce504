#include "ModelFamilyFixture.h"
#include "PrintQueues.h"
#include "ScriptedPrinterDialogs.h"

#include "virevevo/output/PanelPrintController.h"
#include "virevevo/output/PrintLayoutRules.h"

#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int PageDpi = 100;
// How far, in page pixels, a printed edge may stand from where it belongs.
constexpr int EdgeTolerance = 2;

// Ink, the faintest a one-pixel line of the printer leaves on a page of PageDpi included.
bool isInk(QRgb pixel)
{
    return qRed(pixel) < 230 || qGreen(pixel) < 230 || qBlue(pixel) < 230;
}

// The page's ink that is not a printed word: what the panel draws.
QImage drawing(const QImage &page, const std::vector<PrintedWord> &words)
{
    QImage mask(page.size(), QImage::Format_Grayscale8);
    mask.fill(Qt::black);
    {
        QPainter painter(&mask);
        for (const PrintedWord &w : words)
            painter.fillRect(w.box.adjusted(-1, -1, 1, 1), Qt::white);
    }
    QImage drawn(page.size(), QImage::Format_Grayscale8);
    drawn.fill(Qt::black);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (isInk(page.pixel(x, y)) && mask.constScanLine(y)[x] == 0)
                drawn.scanLine(y)[x] = 255;
    return drawn;
}

bool drawnNear(const QImage &drawn, QPoint p, int reach)
{
    for (int y = p.y() - reach; y <= p.y() + reach; ++y)
        for (int x = p.x() - reach; x <= p.x() + reach; ++x)
            if (drawn.valid(x, y) && drawn.constScanLine(y)[x] != 0)
                return true;
    return false;
}

// Pixels drawn in `rows` of `a` with nothing drawn within `reach` of the same place of
// `b`, which stands `offset` further right and down.
int drawnOnlyIn(const QImage &a, const QImage &b, QPoint offset, int rows, int reach)
{
    int count = 0;
    for (int y = 0; y < std::min(rows, a.height()); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.constScanLine(y)[x] != 0 && !drawnNear(b, QPoint(x, y) + offset, reach))
                ++count;
    return count;
}

// Every sample model printed as File > Print prints it, at 600 DPI into a PDF read back at
// a pixel a display unit: the panel, its legends and its order form each where they
// belong.
class SampleModelsPrintTest : public ModelFamilyFixture, public ::testing::WithParamInterface<std::string>
{
protected:
    // Where the panel's corner and its layout units land on the page, in page pixels.
    struct PagePlacement
    {
        QPointF origin;
        double pixelsPerUnit;

        QRectF map(const RECT &layout) const
        {
            return QRectF(origin + QPointF(layout.left, -layout.top) * pixelsPerUnit,
                          origin + QPointF(layout.right, -layout.bottom) * pixelsPerUnit)
                .normalized();
        }
    };

    // Gives every button a legend of its own index: "L<index>".
    void writeLegends()
    {
        for (int i = 1; i <= panel().LastAreaIndex(); ++i) {
            CAreaVirevevo &a = area(i);
            if (a.IsButton && a.IsVisible && !a.IsHidden) {
                a.TextLine1 = QStringLiteral("L%1").arg(i);
                a.NumTextLines = 1;
            }
        }
    }

    QString printThroughController(const QString &file)
    {
        ScriptedPrinterDialogs dialogs;
        PanelPrintController controller(*doc, dialogs);
        QPrinter &printer = controller.Printer();
        printer.setFullPage(true);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = folder.filePath(file + QStringLiteral(".pdf"));
        printer.setOutputFileName(pdf);
        printer.setResolution(600);
        EXPECT_TRUE(controller.PrintPanel());
        // Real-size models are printed at 0.55 of their size.
        placement.pixelsPerUnit = PageDpi / 1000.0 * (panel().IsRealSizeModel() ? 0.55 : 1.0);
        placement.origin = PrintLayoutRules::PageOrigin(
            doc->m_PanelInfo, doc->m_bProjectReady && panel().IsPrintableModel(), PageDpi, PageDpi);
        return pdf;
    }

    // The top of the order form's title, "<panel name> - <finish> (<model id>)", in page
    // pixels; -1 when there is none.
    static double formTop(const std::vector<PrintedWord> &words, const QString &panelName)
    {
        QStringList title = panelName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        title << QStringLiteral("-");
        for (std::size_t i = 0; i + title.size() <= words.size(); ++i) {
            bool match = true;
            for (qsizetype k = 0; k < title.size() && match; ++k)
                match = words[i + std::size_t(k)].text == title[k];
            if (match)
                return words[i].box.top();
        }
        return -1;
    }

    PagePlacement placement{{}, PageDpi / 1000.0};
};

// Each model in its default finish, and the configurable keypad on its sideways finish,
// which turns the panel's picture but not the keypad: "<model>/<finish>", 0 the default.
std::vector<std::string> printedModels()
{
    std::vector<std::string> models{"BEXOL-7/2002"};
    for (const QString &model :
         column(sampleDeviceDatabase(), "SELECT Panel_Name || '/0' FROM \"Dovizero Definitions\""))
        models.push_back(model.toStdString());
    return models;
}

TEST_P(SampleModelsPrintTest, PrintsItsPanelLegendsAndFormWhereTheyBelong)
{
    const QString entry = QString::fromStdString(GetParam());
    const QString model = entry.section(QLatin1Char('/'), 0, 0);
    const int finish = entry.section(QLatin1Char('/'), 1).toInt();
    const QString file = QStringLiteral("%1-%2").arg(model).arg(finish);
    load(model, finish);
    writeLegends();
    const QString pdf = printThroughController(file);
    const QImage page = rasterisePdf(pdf, PageDpi).convertToFormat(QImage::Format_RGB32);
    keepTestPicture(page, QStringLiteral("print-") + file);
    const std::vector<PrintedWord> words = printedWords(pdf, PageDpi);
    const QImage drawn = drawing(page, words);

    QString name = doc->m_PanelInfo.PanelName;
    int panelId = 0;
    doc->GetNewPanelNameAndId(&name, &panelId);
    // A panel too tall to share its page prints its form on the next.
    const double top = pdfPages(pdf) > 1 ? page.height() : formTop(words, name);
    ASSERT_GT(top, 0) << "no order form";
    const int formRow = int(top);

    // Whatever the panel draws stands above the form.
    int stray = 0;
    for (int y = formRow; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            stray += drawn.constScanLine(y)[x] != 0 ? 1 : 0;
    EXPECT_EQ(stray, 0) << "the panel runs into its order form";

    // The panel's drawing keeps to the panel.
    QRect ink;
    for (int y = 0; y < formRow; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (drawn.constScanLine(y)[x] != 0)
                ink |= QRect(x, y, 1, 1);
    const QRectF plate = placement.map(RECT{0, 0, doc->m_PanelInfo.PanelWidth, -panel().PrintedPanelHeight()});
    if (!ink.isEmpty()) {
        EXPECT_GE(ink.left(), plate.left() - EdgeTolerance) << "drawn left of the panel";
        EXPECT_GE(ink.top(), plate.top() - EdgeTolerance) << "drawn above the panel";
        EXPECT_LE(ink.right() + 1, plate.right() + EdgeTolerance) << "drawn right of the panel";
        EXPECT_LE(ink.bottom() + 1, plate.bottom() + EdgeTolerance) << "drawn below the panel";
    }

    // Every part of the drawing keeps its place on the panel wherever the page puts
    // the panel's corner: the same panel printed from the page's very corner draws
    // each outline, cap and picture edge within EdgeTolerance of the same place.
    const QString cornerPdf = folder.filePath(file + QStringLiteral("-corner.pdf"));
    printPdfPage(cornerPdf, [&](PaintContext &dc) { panel().DrawPanelPrint(dc, 1, 2); }, 600);
    const QImage corner = drawing(rasterisePdf(cornerPdf, PageDpi).convertToFormat(QImage::Format_RGB32),
                                  printedWords(cornerPdf, PageDpi));
    const QPoint shift = placement.origin.toPoint();
    EXPECT_EQ(drawnOnlyIn(drawn, corner, -shift, formRow, EdgeTolerance), 0) << "drawn out of its place";
    EXPECT_EQ(drawnOnlyIn(corner, drawn, shift, formRow - shift.y(), EdgeTolerance), 0)
        << "left out of the page";

    // Each legend stands inside its cap: the middle of its line, whose box holds the
    // font's whole height, inside the area.
    static const QRegularExpression legend(QStringLiteral("^L(\\d+)$"));
    for (const PrintedWord &w : words) {
        const QRegularExpressionMatch m = legend.match(w.text);
        if (!m.hasMatch() || w.box.top() >= top)
            continue;
        const QRectF cap = placement.map(area(m.captured(1).toInt()).Rect);
        EXPECT_TRUE(cap.adjusted(-EdgeTolerance, -EdgeTolerance, EdgeTolerance, EdgeTolerance)
                        .contains(w.box.center()))
            << w.text.toStdString() << " at " << w.box.x() << "," << w.box.y() << " outside its cap at "
            << cap.x() << "," << cap.y() << " " << cap.width() << "x" << cap.height();
    }
}

// The smallest rectangle holding the page's ink; null on a blank page.
QRect contentBox(const QImage &page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (isInk(page.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A queue's resolution is how finely it prints, not where: every page of the job, panel
// and form, stands where a 300 DPI queue puts it, within 1/50 inch, at 150, 600 and
// 1200 DPI too.
TEST_P(SampleModelsPrintTest, LiesOnEveryQueueWhereA300DpiQueuePutsIt)
{
    const QString entry = QString::fromStdString(GetParam());
    load(entry.section(QLatin1Char('/'), 0, 0), entry.section(QLatin1Char('/'), 1).toInt());
    writeLegends();
    const QStringList queues{QStringLiteral("Mid"), QStringLiteral("Low"), QStringLiteral("High"),
                             QStringLiteral("Fine")};
    const PrintQueues server({QStringLiteral("Mid=300"), QStringLiteral("Low=150"), QStringLiteral("High=600"),
                              QStringLiteral("Fine=1200")});
    constexpr int Tolerance = PageDpi / 50;
    std::map<QString, std::vector<QRect>> boxes;
    for (const QString &queue : queues) {
        SCOPED_TRACE(queue.toStdString());
        ScriptedPrinterDialogs dialogs;
        PanelPrintController controller(*doc, dialogs);
        controller.Printer().setPrinterName(queue);
        ASSERT_TRUE(controller.Printer().isValid());
        ASSERT_TRUE(controller.PrintPanel());
        const QString pdf = server.LastJob(queue);
        ASSERT_FALSE(pdf.isEmpty());
        for (int page = 1; page <= pdfPages(pdf); ++page) {
            const QImage sheet = rasterisePdf(pdf, PageDpi, page).convertToFormat(QImage::Format_RGB32);
            keepTestPicture(sheet, QStringLiteral("queue-%1-%2-%3").arg(entry.section(QLatin1Char('/'), 0, 0), queue)
                                       .arg(page));
            boxes[queue].push_back(contentBox(sheet));
        }
    }
    const std::vector<QRect> &reference = boxes[queues.front()];
    ASSERT_FALSE(reference.empty());
    EXPECT_FALSE(reference.front().isNull()) << "a blank page";
    for (const QString &queue : queues.mid(1)) {
        const std::vector<QRect> &pages = boxes[queue];
        ASSERT_EQ(pages.size(), reference.size()) << queue.toStdString();
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const QRect &a = reference[page];
            const QRect &b = pages[page];
            EXPECT_TRUE(std::abs(a.left() - b.left()) <= Tolerance && std::abs(a.top() - b.top()) <= Tolerance
                        && std::abs(a.right() - b.right()) <= Tolerance
                        && std::abs(a.bottom() - b.bottom()) <= Tolerance)
                << queue.toStdString() << " page " << page + 1 << ": " << b.x() << "," << b.y() << " " << b.width()
                << "x" << b.height() << " where 300 DPI has " << a.x() << "," << a.y() << " " << a.width() << "x"
                << a.height();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, SampleModelsPrintTest, ::testing::ValuesIn(printedModels()),
                         [](const ::testing::TestParamInfo<std::string> &model) {
                             std::string name = model.param;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
