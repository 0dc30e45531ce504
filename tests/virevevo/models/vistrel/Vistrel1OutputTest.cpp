#include "ScriptedPrinterDialogs.h"
#include "ModelClassName.h"
#include "Vistrel1Fixture.h"

#include "virevevo/models/vistrel/PanelVistrel1.h"
#include "virevevo/output/PanelPrintController.h"
#include "virevevo/panel/PanelFactory.h"

#include <QRegularExpression>

#include <map>

namespace {

using Vistrel1Laser = Vistrel1Fixture;


// The page of a 600 dpi engraver, a pixel a dot.
struct LaserPage
{
    QImage image{1800, 2900, QImage::Format_RGB32};
    template <class Pass>
    const QImage &print(Pass &&pass)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Printer, 600, 600);
        pass(dc);
        return image;
    }
};

// The faceplate's corner lands 0.5 inch right of and 0.75 inch below the page's; each
// product is rounded to single precision before it is truncated.
TEST_F(Vistrel1Laser, FaceplatePointsInPrinterPixels)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    const PaintContext dc(painter, PaintContext::Device::Printer, 600, 600);
    struct Case
    {
        POINT in;
        POINT out;
    };
    for (const Case &c : {Case{{0, 0}, {300, 450}}, Case{{2335, -3760}, {1701, 2706}}, Case{{-295, 0}, {123, 450}}}) {
        POINT p = c.in;
        CPanelVistrel1::ToLaserPoint(dc, &p);
        EXPECT_EQ(p, c.out) << c.in.x << ", " << c.in.y;
    }
    RECT r{230, -400, 610, -740};
    CPanelVistrel1::ToLaserRect(dc, &r);
    EXPECT_EQ(r, (RECT{438, 690, 666, 894}));
}

// The vectors: the faceplate's 2.335 x 3.760 inch frame and the cut paths of the caps in
// the layout, none for a hidden cap.
TEST_F(Vistrel1Laser, VectorsCutTheShownCapsAndTheFaceplate)
{
    CPanelVistrel1 &p = loadVistrel();
    cap(92).IsVisible = 0;
    LaserPage page;
    const QImage &image = page.print([&](PaintContext &dc) { p.PrintLaserVectors(dc); });
    keepTestPicture(image.scaled(image.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), QStringLiteral("vistrel1-laser-vectors"));
    EXPECT_GE(countNear(image, QRect(320, 449, 1360, 3), Black, 60), 1360);
    EXPECT_GE(countNear(image, QRect(320, 2705, 1360, 3), Black, 60), 1360);
    EXPECT_GE(countNear(image, QRect(299, 480, 3, 2200), Black, 60), 2200);
    EXPECT_GE(countNear(image, QRect(1700, 480, 3, 2200), Black, 60), 2200);
    // Cap 91's cut path spans 438..666 by 690..894; cap 92's would start at 891.
    EXPECT_GE(countNear(image, QRect(436, 760, 5, 60), Black, 60), 60);
    EXPECT_EQ(countNear(image, QRect(889, 760, 5, 60), Black, 60), 0);
    EXPECT_EQ(countNear(image, QRect(460, 700, 180, 180), Black, 60), 0);
}

// The rasters: division lines 3 and 6 pixels wide, and a white box behind a text over
// them; the derived text area's box hides its top line where the text stands.
TEST_F(Vistrel1Laser, RastersDrawLinesWithBoxesBehindTheTexts)
{
    CPanelVistrel1 &p = loadVistrel();
    cap(91).IsVisible = 0;
    CAreaVistrel1 &spare = cap(169);
    spare.IsVisible = 1;
    spare.TextLine1 = QStringLiteral("SPARE");
    spare.FamilyValues = {1, 0, 0, 0};
    cap(2).FamilyValues = {0, 1, 1, 0};
    LaserPage page;
    const QImage &image = page.print([&](PaintContext &dc) { p.PrintLaserRasters(dc); });
    keepTestPicture(image.scaled(image.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), QStringLiteral("vistrel1-laser-rasters"));
    // Area 169's top line at y 726 from x 388 to 715: black beside the box, white in it.
    EXPECT_GE(countNear(image, QRect(400, 724, 30, 5), Black, 60), 3 * 30);
    EXPECT_EQ(countNear(image, QRect(490, 724, 120, 5), Black, 60), 0);
    // Area 2 (915..1435 wide) over cap 92: its right side 6 wide at x 1176, its bottom
    // line 3 high at y 942 (under the cap's bottom, -720 - 100).
    EXPECT_GE(countNear(image, QRect(1172, 600, 8, 200), Black, 60), 6 * 200);
    EXPECT_EQ(countNear(image, QRect(1160, 600, 4, 200), Black, 60), 0);
    EXPECT_GE(countNear(image, QRect(850, 939, 200, 7), Black, 60), 3 * 200);
    // The text itself is drawn.
    EXPECT_GT(countNear(image, QRect(400, 760, 300, 70), Black, 60), 100);
}

// The longest run of ink along row y from x0 to x1.
int longestInkRun(const QImage &image, int y, int x0, int x1)
{
    int longest = 0;
    int run = 0;
    for (int x = x0; x <= x1; ++x) {
        run = countNear(image, QRect(x, y, 1, 1), Black, 100) > 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The widest run of columns without ink in either band between the first and the last
// inked column; the bands span the same columns.
int widestGap(const QImage &image, const QRect &above, const QRect &below)
{
    int widest = 0;
    int gap = 0;
    bool inked = false;
    for (int x = above.left(); x <= above.right(); ++x) {
        if (countNear(image, QRect(x, above.top(), 1, above.height()), Black, 100)
                + countNear(image, QRect(x, below.top(), 1, below.height()), Black, 100)
            > 0) {
            if (inked)
                widest = std::max(widest, gap);
            inked = true;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return widest;
}

// The top row as a dealer types it, each text at the top of its area with its four
// division lines, on an engraver of 300 dpi: the white box behind a text hides the top
// line where the text stands and nowhere else, and a pair side by side stands a blank
// apart, as on the proof.
TEST_F(Vistrel1Laser, ABoxHidesTheTopLineOnlyBehindItsTextAndAPairKeepsTheProofsGap)
{
    CPanelVistrel1 &p = loadVistrel();
    const auto typeOn = [&](int index, const char *line1, const char *line2) {
        CAreaVistrel1 &a = cap(index);
        a.TextLine1 = QString::fromLatin1(line1);
        a.TextLine2 = QString::fromLatin1(line2);
        a.NumTextLines = a.TextLine2.isEmpty() ? 1 : 2;
        a.IsVertical = 0;
        a.JustificationHorz = 1;
        a.JustificationVert = 0;
        a.FamilyValues = {1, 1, 1, 1};
    };
    typeOn(2, "TV", "ON");
    typeOn(3, "VOL", "");
    QImage image(900, 1400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintContext dc(painter, PaintContext::Device::Printer, 300, 300);
    p.PrintLaserRasters(dc);
    painter.end();
    keepTestPicture(image, QStringLiteral("vistrel1-laser-top-row"));

    // An area's rectangle on the faceplate in the engraver's pixels, and its top line 60
    // units under its top.
    const auto onLaser = [&](int index) {
        const VistrelTraits &t = CPanelVistrel1::Traits;
        const RECT &a = cap(index).Rect;
        RECT r{a.left - t.faceplateShiftX, a.top - t.faceplateShiftY, a.right - t.faceplateShiftX,
               a.bottom - t.faceplateShiftY};
        CPanelVistrel1::ToLaserRect(dc, &r);
        return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    };
    const int lineBelowTop = 60 * 300 / 1000;
    // The text's ink above and below the top line, between the area's sides, which no
    // other line reaches there.
    const auto textSpan = [&](const QRect &area) {
        const int line = area.top() + lineBelowTop;
        return boundsNear(image, QRect(area.left(), area.top() - 15, area.width(), 15 + lineBelowTop - 2), Black, 100)
               | boundsNear(image, QRect(area.left(), line + 3, area.width(), 60), Black, 100);
    };

    const QRect vol = onLaser(3);
    const QRect volText = textSpan(vol);
    ASSERT_FALSE(volText.isNull());
    const int line = vol.top() + lineBelowTop;
    // Beside the text the line runs whole; behind it no more of it than a letter's stroke.
    EXPECT_GE(longestInkRun(image, line, vol.left(), volText.left() - 3), volText.left() - 3 - vol.left());
    EXPECT_GE(longestInkRun(image, line, volText.right() + 3, vol.right()), vol.right() - volText.right() - 3);
    EXPECT_LT(longestInkRun(image, line, volText.left(), volText.right()), 9);

    // The blank between TV and ON, a third of the capitals' height or more (Arial's blank is
    // 0.39 of it) and no more than two thirds.
    const QRect pair = textSpan(onLaser(2));
    ASSERT_FALSE(pair.isNull());
    const int capitals = volText.height();
    // Over the rows above and below the top line, where only the letters are.
    const int gap = widestGap(image, QRect(pair.left(), pair.top(), pair.width(), line - 2 - pair.top()),
                              QRect(pair.left(), line + 3, pair.width(), pair.bottom() - line - 2));
    EXPECT_GE(gap, capitals / 3) << "capitals " << capitals;
    EXPECT_LE(gap, capitals * 2 / 3) << "capitals " << capitals;
}

using Vistrel1Print = Vistrel1Fixture;

// The window of the infrared eye on the panel's picture, on a page rasterised at 100 dpi.
const QRect EyeWindow(100, 35, 60, 20);
const QColor EyeGlass(58, 8, 16);

// The page counts the caps in the layout by colour and length under the report's labels,
// a line only for a colour that has caps; with every View option off it still carries
// the caps' outlines, the report and the order form, but not the panel's picture.
TEST_F(Vistrel1Print, ThePageCarriesTheCapColourReportAndTheOrderForm)
{
    CPanelVistrel1 &p = loadVistrel();
    options.panel = options.text = options.areas = options.lines = false;
    cap(91).CapColor = cap(92).CapColor = {0, 0, 0};
    cap(94).CapColor = {20, 99, 177};
    // Counted nowhere, and not at all.
    cap(95).CapColor = {1, 2, 3};
    cap(97).IsVisible = 0;
    // One long cap, in the light grey of the others.
    p.CombineButtons(93, 96);
    doc->m_OrderInfo.DealerName = QStringLiteral("Northwind");
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    printPdfPage(pdf, [&](PaintContext &dc) { p.DrawPanelPrint(dc, 1, 1); });
    // The report's columns, read without the blanks between them.
    const QString text = pdfText(pdf).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QStringLiteral("ButtonCapColorReport:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Black:2short0long"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Blue:1short0long"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Light-Gray:8short1long"))) << text.toStdString();
    for (const char *absent : {"Red:", "Yellow:", "Ivory:", "Blue-Gray:"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    EXPECT_TRUE(text.contains(QStringLiteral("Northwind")));

    const QImage page = rasterisePdf(pdf).convertToFormat(QImage::Format_RGB32);
    keepTestPicture(page, QStringLiteral("vistrel1-print"));
    // Cap 91's left side at x 38 (a pixel ten layout units), no texts' outlines.
    EXPECT_GE(countNear(page, QRect(37, 192, 3, 16), Black, 120), 12);
    EXPECT_EQ(countNear(page, QRect(28, 160, 3, 16), Black, 120), 0);
    EXPECT_EQ(countNear(page, EyeWindow, EyeGlass, 40), 0);
}

// Show Panel puts the panel's picture under the page; the rest stays as it was.
TEST_F(Vistrel1Print, ThePanelsPictureIsPrintedWhenShowPanelIsOn)
{
    CPanelVistrel1 &p = loadVistrel();
    const QString pdf = folder.filePath(QStringLiteral("panel.pdf"));
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        options.panel = shown;
        printPdfPage(pdf, [&](PaintContext &dc) { p.DrawPanelPrint(dc, 1, 1); });
        const QImage page = rasterisePdf(pdf).convertToFormat(QImage::Format_RGB32);
        if (shown)
            keepTestPicture(page, QStringLiteral("vistrel1-print-panel"));
        EXPECT_EQ(countNear(page, EyeWindow, EyeGlass, 40) > EyeWindow.width() * EyeWindow.height() / 2, shown);
        EXPECT_GE(countNear(page, QRect(37, 192, 3, 16), Black, 120), 12);
        EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Button Cap Color Report:")));
    }
}

// The sample's VISTREL-1 layout on a 600 dpi printer, printed as File Print and the laser
// commands print it.
class Vistrel1SampleOutput : public Vistrel1Fixture
{
protected:
    Vistrel1SampleOutput()
    {
        open();
        doc->SetPanelView(panelView);
        doc->SetViewOptions(&options);
        EXPECT_TRUE(doc->OpenLayoutFile(sampleVistrelLayout())) << shownTexts().join(QLatin1Char('|')).toStdString();
        controller = std::make_unique<PanelPrintController>(*doc, dialogs);
        QPrinter &printer = controller->Printer();
        printer.setFullPage(true);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(600);
    }

    ScriptedPrinterDialogs dialogs;
    std::unique_ptr<PanelPrintController> controller;
    const QString pdf = folder.filePath(QStringLiteral("sample.pdf"));
};

// The report counts the layout's caps: a line for each of the nine colours, the long
// cap of two counted once as long, the hidden cap and the orange one nowhere.
TEST_F(Vistrel1SampleOutput, TheSampleLayoutPrintsItsCapColourReport)
{
    ASSERT_EQ(PanelFactory::RegisteredClassName(panel()), classNameOf<CPanelVistrel1>());
    ASSERT_TRUE(controller->PrintPanel());
    const QString text = pdfText(pdf);
    const QString words = QString(text).remove(QRegularExpression(QStringLiteral("\\s")));
    qsizetype at = words.indexOf(QStringLiteral("ButtonCapColorReport:"));
    ASSERT_GE(at, 0) << text.toStdString();
    for (const char *line : {"Black:1short0long", "Blue:1short0long", "Blue-Gray:0short1long", "Dark-Gray:1short0long",
                             "Green:2short0long", "Ivory:1short0long", "Light-Gray:1short0long", "Red:1short0long",
                             "Yellow:1short1long"}) {
        const qsizetype found = words.indexOf(QLatin1String(line), at);
        EXPECT_GT(found, at) << line << "\n" << text.toStdString();
        at = std::max(at, found);
    }
    EXPECT_EQ(text.count(QStringLiteral(" short")), 9);
    for (const char *legend : {"POWER", "LIGHT", "BLIND", "VOL", "FAN", "Northwind Controls", "NW-1077"})
        EXPECT_TRUE(text.contains(QLatin1String(legend))) << legend;

    // The page's origin, 475 by 150 dots of a 300 DPI printer, moves the picture and the
    // caps alike: the eye's window and cap 94's left side (0.38 inch into the panel) lie
    // 158 by 50 pixels further.
    const QImage page = rasterisePdf(pdf).convertToFormat(QImage::Format_RGB32);
    keepTestPicture(page, QStringLiteral("vistrel1-sample-print"));
    EXPECT_GT(countNear(page, EyeWindow.translated(158, 50), EyeGlass, 40), EyeWindow.width() * EyeWindow.height() / 2);
    EXPECT_GE(countNear(page, QRect(195, 311, 3, 22), Black, 120), 18);
}

// The sample's legends stand whole in the engraver's rasters, each on its own white box:
// a file's alignment code the program never writes leaves its text centred.
TEST_F(Vistrel1SampleOutput, TheSampleLegendsStandWholeInTheRasters)
{
    ASSERT_TRUE(controller->SendRastersToLaser());
    const QString text = pdfText(pdf);
    for (const char *legend : {"POWER", "LIGHT", "MENU", "GUIDE", "EXIT"})
        EXPECT_TRUE(text.contains(QLatin1String(legend))) << legend << "\n" << text.toStdString();
    const QImage page = rasterisePdf(pdf).convertToFormat(QImage::Format_RGB32);
    keepTestPicture(page, QStringLiteral("vistrel1-sample-rasters"));
    // "AUX" between its box's sides (x 214 and 271 at 100 dpi), as far from either.
    int first = -1, last = -1;
    for (int x = 217; x <= 268; ++x) {
        if (countNear(page, QRect(x, 311, 1, 10), Black, 100) > 0) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    ASSERT_GT(first, 0);
    EXPECT_NEAR(first - 214, 271 - last, 4) << first << ".." << last;
}

// The height of the ink of a word of capitals in its box: over the middle of the word,
// so that the area's sides that run through its box are left out, and without the rows
// the ink fills from side to side, the division lines.
int capitalHeight(const QImage &page, const QRect &box)
{
    const QRect middle = box.adjusted(box.width() / 5, -box.height() / 4, -box.width() / 5, box.height() / 4);
    int top = -1;
    int bottom = -1;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        const int ink = countNear(page, QRect(middle.left(), y, middle.width(), 1), Black, 120);
        if (ink > 0 && ink < middle.width()) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// "TV ON", the two lines of one area set side by side, stands as tall as LIGHT and BLIND,
// each alone on its line in an area of the same text height, in the engraver's rasters
// as on the proof.
TEST_F(Vistrel1SampleOutput, ASideBySidePairIsAsTallAsTheLegendsAroundIt)
{
    constexpr int PageDpi = 300;
    const std::pair<bool (PanelPrintController::*)(), const char *> jobs[] = {
        {&PanelPrintController::SendRastersToLaser, "rasters"},
        {&PanelPrintController::SendBothToLaser, "both"},
        {&PanelPrintController::PrintPanel, "proof"},
    };
    for (const auto &[job, name] : jobs) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(((*controller).*job)());
        const QImage page = rasterisePdf(pdf, PageDpi).convertToFormat(QImage::Format_RGB32);
        keepTestPicture(page, QStringLiteral("vistrel1-sample-pair-%1").arg(QLatin1String(name)));
        // The capitals' height, from the first place each word is printed.
        std::map<QString, int> capitals;
        for (const PrintedWord &w : printedWords(pdf, PageDpi))
            capitals.emplace(w.text, capitalHeight(page, w.box.toAlignedRect()));
        for (const auto &[pair, single] : {std::pair{"TV", "BLIND"}, {"ON", "LIGHT"}}) {
            const int tall = capitals[QLatin1String(pair)];
            const int against = capitals[QLatin1String(single)];
            ASSERT_GT(tall, 0) << pair;
            ASSERT_GT(against, 0) << single;
            EXPECT_NEAR(double(tall) / against, 1.0, 0.1) << pair << " " << tall << ", " << single << " " << against;
        }
    }
}

// A laser job prints the engraver's output in its own mode and leaves plain print behind:
// the next Print is the page with its report again.
TEST_F(Vistrel1SampleOutput, ALaserJobLeavesPlainPrintBehind)
{
    const std::pair<bool (PanelPrintController::*)(), const char *> jobs[] = {
        {&PanelPrintController::SendRastersToLaser, "rasters"},
        {&PanelPrintController::SendVectorsToLaser, "vectors"},
        {&PanelPrintController::SendBothToLaser, "both"},
    };
    for (const auto &[job, name] : jobs) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(((*controller).*job)());
        EXPECT_EQ(controller->GetPrintMode(), PrintMode::Plain);
        EXPECT_EQ(doc->GetPrintMode(), PrintMode::Plain);
        EXPECT_FALSE(pdfText(pdf).contains(QStringLiteral("Button Cap Color Report:")));

        ASSERT_TRUE(controller->Print());
        EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Button Cap Color Report:")));
    }
}

} // namespace
