/*
 * Prints the order form to a PDF, reads the words back with pdftotext and checks both the wording
 * and the vertical place of each line. The fixture fills a complete order, print() draws the form
 * through a real painter, and printedLines() groups the words into lines by height. Distances are
 * measured in line heights taken from the page itself, so the tests depend on the spacing of the
 * form and not on a font size. They need the pdftotext program to be installed.
 */
#include "CompleteOrder.h"
#include "FakePanelDocument.h"
#include "PdfTools.h"
#include "PlainPanel.h"

#include "platform/painting/PaintContext.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The printed lines of a page, top to bottom: the text of each and the top of its words.
std::vector<std::pair<double, QString>> printedLines(const QString &pdf, int page)
{
    const QString p = QString::number(page);
    // With -bbox the tool gives each word with its box in points, measured from the top of the
    // page; equal -f and -l values limit it to one page.
    const QString html = runTool(QStringLiteral("pdftotext"), {"-bbox", "-f", p, "-l", p, pdf, "-"});
    // The raw string needs its own delimiter because the pattern contains a closing parenthesis
    // followed by a quote.
    static const QRegularExpression word(QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    // The words of a line, by its top to a tenth of a point, at the top of its first word.
    std::map<long, std::pair<double, QString>> lines;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double top = m.captured(2).toDouble();
        // The first word of a line creates the entry and fixes its top. Later words with the same
        // rounded top find that entry and only add their text: 100.02 and 99.98 both give the key
        // 1000.
        auto &[y, line] = lines.try_emplace(std::lround(top * 10), top, QString()).first->second;
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + m.captured(3).replace(QStringLiteral("&amp;"), "&");
    }
    std::vector<std::pair<double, QString>> result;
    // The map is sorted by its key, the height on the page, so the lines come out from top to
    // bottom whatever order the words had in the PDF.
    for (const auto &entry : lines)
        result.push_back(entry.second);
    return result;
}

class OrderFormTest : public ::testing::Test
{
protected:
    OrderFormTest()
    {
        SPanelInfo &info = doc.m_PanelInfo;
        // Five visible buttons at a quantity of 3 give the 15 parts that the form is expected to
        // show.
        info.NumButtons = 5;
        info.PanelName = QStringLiteral("QUAVIN-3");
        info.BezelFinishName = QStringLiteral("Black");
        info.ModelId = QStringLiteral("MODEL-X");
        info.PanelWidth = 4000;
        info.PanelHeight = 2000;
        info.FilePath = QStringLiteral("/home/dealer/Projects/Hall.egr");
        panel = std::make_unique<PlainPanel>(PanelContext{&doc});
        for (int i = 1; i <= 5; ++i) {
            panel->Area(i)->IsButton = 1;
            panel->Area(i)->IsVisible = 1;
        }
        SOrderInfo &order = doc.m_OrderInfo;
        order = completeOrder();
        order.DealerAddressLine3 = QStringLiteral("Portland");
        order.TalvorinOrderNumber = QStringLiteral("T-5521");
        order.Quantity = 3;
        order.OrderDescription = QStringLiteral("Engrave in white.\r\nCheck the caps.\r\nShip with the box.");
        order.DateSaved = QStringLiteral("Monday, March 02, 2026");
    }

    // The order form alone on a page of a 300-DPI printer, from the page's origin.
    QString print(int page)
    {
        // Every call writes the same file, so a result must be read before the next call replaces
        // it.
        const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        // Zero margins put the painter's origin at the corner of the paper, so heights read from
        // the PDF need no correction.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        PaintContext dc(painter, PaintContext::Device::Printer, 300, 300);
        // The page number only tells the form where it stands in the print run; the PDF has a
        // single page whatever is passed.
        panel->PrintOrderForm(dc, doc, page);
        // The PDF is completed here; reading the file before this would find an unfinished
        // document.
        painter.end();
        return pdf;
    }

    // One line height: the two order-number lines follow each other.
    static double lineHeight(const std::vector<std::pair<double, QString>> &lines)
    {
        const auto at = [&](const char *start) {
            for (const auto &[y, text] : lines) {
                if (text.startsWith(QLatin1String(start)))
                    return y;
            }
            // A line that is not found counts as 0, so the height is meaningful only for pages
            // that carry both order-number lines.
            return 0.0;
        };
        return at("Dealer Order") - at("Talvorin Order");
    }

    // Each expected line at its place: the number of line heights below the title.
    void expectLines(const QString &pdf, int page, const std::vector<std::pair<int, QString>> &expected)
    {
        const auto lines = printedLines(pdf, page);
        // Stops here on a different number of lines, because the loop uses the same index for both
        // lists.
        ASSERT_EQ(lines.size(), expected.size());
        const double height = lineHeight(lines);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i].second.toStdString());
            EXPECT_EQ(lines[i].second, expected[i].second);
            // Dividing by the line height turns points into line counts: a line two heights below
            // the title gives 2, and the tolerance is a twentieth of a line.
            EXPECT_NEAR((lines[i].first - lines[0].first) / height, expected[i].first, 0.05);
        }
    }

    FakePanelDocument doc;
    std::unique_ptr<CPanelVirevevo> panel;
    QTemporaryDir dir;
};

TEST_F(OrderFormTest, TheFormListsTheOrderLineByLineBelowThePanel)
{
    const QString pdf = print(1);
    expectLines(pdf, 1,
                {{0, "QUAVIN-3 - Black (MODEL-X)"},
                 {2, "Northwind Controls"},
                 {3, "12 Harbour Road"},
                 {4, "Portland"}, // no gap for the empty second address line
                 {6, "Talvorin Order #: T-5521"},
                 {7, "Dealer Order #: NW-7"},
                 {9, "Layout Quantity: 3"},
                 {10, "Total Number of Parts: 15"},
                 {11, "Part List"},
                 {12, "15 : MODEL-X"},
                 {14, "Comments: Engrave in white."},
                 {15, "Check the caps."},
                 {16, "Ship with the box."},
                 {18, "/home/dealer/Projects/Hall.egr"},
                 {19, "Dovizero Version 5.04.020"},
                 {20, "Monday, March 02, 2026"}});
    // The panel's two inches and one blank line lie above the title on page 1.
    const auto lines = printedLines(pdf, 1);
    const double height = lineHeight(lines);
    // A panel height of 2000 is two inches, or 144 points; the tolerance of one line allows for
    // the space between the top of a line and the top of its letters.
    EXPECT_NEAR(lines[0].first, 2 * 72 + 2 * height, height);
}

TEST_F(OrderFormTest, NoPartsAndAnEmbeddedRunOnALaterPage)
{
    doc.m_OrderInfo.Quantity = 0;
    doc.m_OrderInfo.OrderDescription.clear();
    doc.m_OrderInfo.DealerName = QStringLiteral("   ");
    // An embedded run leaves out the file path but keeps its line: the comment is at 11, the blank
    // line at 12, the empty path at 13 and the version at 14.
    doc.embedded = true;
    const QString pdf = print(2);
    // Page 1 of the PDF holds the form although it was printed as page 2. With no parts there is
    // no part list, and the total is spelled with a capital Of.
    expectLines(pdf, 1,
                {{0, "QUAVIN-3 - Black (MODEL-X)"},
                 {2, "12 Harbour Road"},
                 {3, "Portland"},
                 {5, "Talvorin Order #: T-5521"},
                 {6, "Dealer Order #: NW-7"},
                 {8, "Layout Quantity: 0"},
                 {9, "Total Number Of Parts: 0"},
                 {11, "Comments:"},
                 {14, "Dovizero Version 5.04.020"},
                 {15, "Monday, March 02, 2026"}});
    EXPECT_LT(printedLines(pdf, 1).front().first, 72.0) << "at the top of a later page";
}

TEST_F(OrderFormTest, TheTitleTakesTheNewModelNameAndSplitsTheBexol3ModelId)
{
    struct Case
    {
        const char *panelName, *newName, *modelId, *installed, *title;
    };
    // A new model name replaces the panel name. For BEXOL-3 the id is split at the slash and loses
    // the character before it, so AB/CD gives A and CD. A device database above 16.0.4 puts A
    // first, while 16.0.4 itself puts CD first. Without a slash the first half is empty and the
    // whole id becomes the second.
    const Case cases[] = {
        {"QUAVIN-3", "QUAVIN-3 Touch", "MX-1", "20.0.0", "QUAVIN-3 Touch - Black (MX-1)"},
        {"BEXOL-3", "", "AB/CD", "16.0.5", "BEXOL-3 - Black ((A / CD))"},
        {"BEXOL-3", "", "AB/CD", "16.0.4", "BEXOL-3 - Black ((CD / A))"},
        {"BEXOL-3", "", "ABCD", "20.0.0", "BEXOL-3 - Black (( / ABCD))"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        doc.m_PanelInfo.PanelName = QString::fromLatin1(c.panelName);
        doc.newPanelName = QString::fromLatin1(c.newName);
        doc.m_PanelInfo.ModelId = QString::fromLatin1(c.modelId);
        doc.installedVersion = QString::fromLatin1(c.installed);
        EXPECT_EQ(printedLines(print(1), 1).front().second, QString::fromLatin1(c.title));
    }
}

TEST_F(OrderFormTest, ALongCommentWrapsAndPushesTheLinesAfterItDown)
{
    // The words are numbered so that finding word60 at the end of a line proves that nothing was
    // cut off.
    QStringList words;
    for (int i = 1; i <= 60; ++i)
        words << QStringLiteral("word%1").arg(i);
    doc.m_OrderInfo.OrderDescription = words.join(QLatin1Char(' '));
    const auto lines = printedLines(print(1), 1);
    const double height = lineHeight(lines);
    std::vector<double> comment;
    double version = 0;
    for (const auto &[y, text] : lines) {
        if (text.contains(QLatin1String("word")))
            comment.push_back(y);
        if (text.startsWith(QLatin1String("Dovizero Version")))
            version = y;
    }
    // Must stop the test on failure, since comment.back() below needs at least one line.
    ASSERT_GE(comment.size(), 2u) << "the comment wraps within the page's width";
    EXPECT_TRUE(lines.back().second.startsWith(QLatin1String("Monday")));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto &l) { return l.second.endsWith("word60"); }));
    EXPECT_NEAR(version - comment.back(), 3 * height, 0.1 * height) << "a blank line, the path, then the version";
}

} // namespace
