/*
 * Runs the print controller on real jobs and reads the resulting PDF files back with command-line
 * tools. A job starts from a print mode, draws through the document's panel and ends in plain mode
 * again, whether it printed, failed to start or was only previewed. The tests check both sides of
 * this: the text and position on the page, and the state left in the controller, its printer and
 * the document. Laser output comes from a panel defined here, while the sample layout's own panel
 * covers ordinary pages and refused laser jobs.
 */
#include "OutputFixture.h"

#include "PlainPanel.h"
#include "platform/painting/PaintContext.h"
#include "virevevo/document/ProgramVersion.h"
#include "virevevo/output/PanelPrintController.h"
#include "virevevo/panel/capabilities/ColouredCaps.h"
#include "virevevo/panel/capabilities/LaserRasters.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>

namespace {

using testing::AllOf;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

// A model with output for the laser engraver: each mode prints its name and notes the
// mode the document answered each time it drew (a raster is drawn once more, in memory,
// to learn that it leaves a mark). Its rasters and vectors are those of a coloured-cap
// keypad, which a job sends only while the document's model is one.
class LaserPanel : public PlainPanel, public ILaserRasters, public IColouredCaps
{
public:
    using PlainPanel::PlainPanel;

    bool EngravesOnFinish() const override { return true; }
    bool AcceptsLaserRasters() override { return true; }
    void PrintLaserRasters(PaintContext &dc) override { print(dc, "RASTERS"); }
    void PrintLaserVectors(PaintContext &dc) override { print(dc, "VECTORS"); }
    void PrintLaserBoth(PaintContext &dc) override { print(dc, "BOTH"); }
    bool CanHideSelectedCaps() const override { return false; }
    void HideSelectedCaps() override {}
    void UnhideAllButtons() override {}
    void SetSelectedCapColor(const RgbColor &) override {}
    void DrawDivisionLines(PaintContext &, RECT) override {}

    // Grows with each drawing, so a test that runs several jobs on one panel clears it between
    // them.
    std::vector<int> modesSeen;

private:
    void print(PaintContext &dc, const char *what)
    {
        // Asked while drawing, because the controller is back in plain mode by the time the
        // command returns.
        modesSeen.push_back(Doc().GetPrintMode());
        dc.painter().setFont(QFont(QStringLiteral("Arial"), 24));
        dc.painter().drawText(QPointF(300, 600), QString::fromLatin1(what));
    }
};

// The left edge, in points, of the first printed word of the line starting with `start`.
double lineLeft(const QString &pdf, const QString &start)
{
    // With -bbox the tool writes each word as an element with its box in points, measured from the
    // page's top left corner.
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(R"re(<word xMin="([\d.]+)"[^>]*>%1</word>)re")
                                      .arg(QRegularExpression::escape(start)));
    const QRegularExpressionMatch match = word.match(html);
    // Expected positions are positive, so -1 for a word not found fails the comparison instead of
    // passing unnoticed.
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

class PanelPrintControllerTest : public OutputTest
{
protected:
    PanelPrintControllerTest()
    {
        openSample();
        // Puts the origin at the corner of the paper instead of the printable area, so that
        // printer margins do not shift the positions measured in the PDF.
        controller.Printer().setFullPage(true);
    }

    // Swaps the document's panel for a laser panel. The document owns it from then on, and the
    // returned reference holds only while the document keeps that panel. The name is changed as
    // well, since a job also looks at the document's model and not just at the panel object.
    LaserPanel &useLaserPanel()
    {
        doc->m_PanelInfo.PanelName = QStringLiteral("VISTREL-1");
        auto panel = std::make_unique<LaserPanel>(doc->MakePanelContext());
        LaserPanel &laser = *panel;
        doc->m_pPanel = std::move(panel);
        return laser;
    }

    PanelPrintController controller{*doc, dialogs};
};

TEST_F(PanelPrintControllerTest, TheSampleLayoutPrintsWithItsOrderForm)
{
    // The file name stays set on the printer, so each later job in a test replaces the same PDF
    // and the checks read the latest one.
    const QString pdf = printToPdf(controller.Printer(), QStringLiteral("sample.pdf"));
    ASSERT_TRUE(controller.PrintPanel());
    EXPECT_EQ(controller.GetPrintMode(), PrintMode::Plain);
    ASSERT_EQ(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    for (const QString &line :
         {QStringLiteral("KORVAN-1 Touch - Black Smooth ("), QStringLiteral("Northwind Controls"),
          QStringLiteral("Talvorin Order #:"), QStringLiteral("Dealer Order #: NW-1042"),
          QStringLiteral("Layout Quantity: 2"), QStringLiteral("Comments: Engrave in white on black."),
          sampleLayout(), QStringLiteral("Dovizero Version ") + ProgramVersionText(),
          doc->m_OrderInfo.DateSaved})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    // Renders the page as a picture to look at; no check below reads it.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, QDir::temp().filePath("order-form")});

    // Too tall to share its page: the order form goes alone on page two.
    doc->m_PanelInfo.PanelHeight = 7500;
    ASSERT_TRUE(controller.PrintPanel());
    ASSERT_EQ(pdfPages(pdf), 2);
    // Limits the extraction to page two, so finding the order number there shows that the form
    // moved and was not just printed somewhere.
    const QString page2 = runTool(QStringLiteral("pdftotext"), {"-f", "2", "-l", "2", pdf, "-"});
    EXPECT_TRUE(page2.contains(QStringLiteral("Dealer Order #: NW-1042")));
}

TEST_F(PanelPrintControllerTest, ThePageOriginFollowsTheModelInPixelsOfA300DpiPrinter)
{
    // Printed at 600 DPI: 475 pixels of a 300 DPI printer, and the form's own pixel, in points.
    const QString pdf = printToPdf(controller.Printer(), QStringLiteral("origin.pdf"));
    ASSERT_TRUE(controller.PrintPanel());
    // 475 * 72 / 300 is 114 points, and one pixel at 600 DPI adds 0.12, so the word should start
    // at 114.12. The tolerance of half a point is about two pixels at 300 DPI.
    EXPECT_NEAR(lineLeft(pdf, QStringLiteral("Dealer")), 475 * 72.0 / 300 + 72.0 / 600, 0.5);

    // Only the model name changes, and that alone moves the origin: 118 * 72 / 300 + 0.12 is 28.44
    // points.
    doc->m_PanelInfo.PanelName = QStringLiteral("LUMOVA-1");
    ASSERT_TRUE(controller.PrintPanel());
    EXPECT_NEAR(lineLeft(pdf, QStringLiteral("Dealer")), 118 * 72.0 / 300 + 72.0 / 600, 0.5);
}

TEST_F(PanelPrintControllerTest, LaserJobsPrintTheirModeAndLeavePlainPrintBehind)
{
    LaserPanel &panel = useLaserPanel();
    const QString pdf = printToPdf(controller.Printer(), QStringLiteral("laser.pdf"));
    // Each row pairs a command with the text its drawing leaves on the page and the mode the panel
    // must see meanwhile.
    const std::tuple<bool (PanelPrintController::*)(), const char *, int> cases[] = {
        {&PanelPrintController::SendRastersToLaser, "RASTERS", PrintMode::LaserRasters},
        {&PanelPrintController::SendVectorsToLaser, "VECTORS", PrintMode::LaserVectors},
        {&PanelPrintController::SendBothToLaser, "BOTH", PrintMode::LaserBoth},
    };
    for (const auto &[command, text, mode] : cases) {
        SCOPED_TRACE(text);
        panel.modesSeen.clear();
        ASSERT_TRUE((controller.*command)());
        // Each() also holds for an empty list, so the list must be shown to have entries too.
        EXPECT_THAT(panel.modesSeen, AllOf(Not(IsEmpty()), Each(mode)));
        EXPECT_EQ(pdfPages(pdf), 1);
        // Comparing the whole text, not searching in it, also proves that no order form was
        // printed beside the laser output. Trimming removes the page break that pdftotext puts at
        // the end.
        EXPECT_EQ(pdfText(pdf).trimmed(), QString::fromLatin1(text));
        EXPECT_EQ(controller.GetPrintMode(), PrintMode::Plain);
    }
    // Counted over all three jobs of the loop.
    EXPECT_EQ(dialogs.setups, 1) << "only the rasters start with Print Setup";

    // The next Ctrl+P prints an ordinary page.
    ASSERT_TRUE(controller.Print());
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Layout Quantity:")));
}

TEST_F(PanelPrintControllerTest, RastersArePrintedAfterPrintSetupWhateverTheUserChoseThere)
{
    LaserPanel &panel = useLaserPanel();
    const QString pdf = printToPdf(controller.Printer(), QStringLiteral("cancelled.pdf"));
    // The user cancels Print Setup; the job is printed all the same.
    dialogs.setupAnswers = {false};
    ASSERT_TRUE(controller.SendRastersToLaser());
    EXPECT_EQ(dialogs.setups, 1);
    EXPECT_THAT(panel.modesSeen, AllOf(Not(IsEmpty()), Each(int(PrintMode::LaserRasters))));
    EXPECT_EQ(pdfText(pdf).trimmed(), QStringLiteral("RASTERS"));
    EXPECT_EQ(controller.GetPrintMode(), PrintMode::Plain) << "the screen must not draw for the engraver";
}

// The sample's model draws nothing for the engraver: each laser job is refused with the
// reason and prints no page, where a blank one would be taken for sent.
TEST_F(PanelPrintControllerTest, AModelWithoutLaserOutputSendsNothing)
{
    const QString pdf = printToPdf(controller.Printer(), QStringLiteral("empty.pdf"));
    // Sending both is refused with the same word as sending vectors, hence "vectors" twice.
    const std::tuple<bool (PanelPrintController::*)(), const char *> cases[] = {
        {&PanelPrintController::SendRastersToLaser, "rasters"},
        {&PanelPrintController::SendVectorsToLaser, "vectors"},
        {&PanelPrintController::SendBothToLaser, "vectors"},
    };
    for (const auto &[command, what] : cases) {
        SCOPED_TRACE(what);
        messages.shown.clear();
        EXPECT_FALSE((controller.*command)());
        // No job in this test ever prints, so the file must not exist after any of the three
        // commands.
        EXPECT_FALSE(QFile::exists(pdf));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("The %1 panel sends no %2 to the laser engraver: nothing "
                                                         "was sent.").arg(doc->m_PanelInfo.PanelName, what));
        EXPECT_EQ(controller.GetPrintMode(), PrintMode::Plain);
    }
}

TEST_F(PanelPrintControllerTest, AJobThatCannotStartIsReportedNotTakenAsPrinted)
{
    // The panel has laser output, so the failure below can only come from the job's start and not
    // from a refusal of the model.
    useLaserPanel();
    printToPdf(controller.Printer(), QStringLiteral("missing/job.pdf"));
    // Sets the mode directly and prints, which bypasses the checks of the send commands. The mode
    // must still fall back to plain when the job fails.
    controller.SetPrintMode(PrintMode::LaserBoth);
    EXPECT_FALSE(controller.Print());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("could not be started")));
    EXPECT_EQ(controller.GetPrintMode(), PrintMode::Plain);
}

TEST_F(PanelPrintControllerTest, TheOrientationStaysWithTheApplicationsPrinter)
{
    printToPdf(controller.Printer(), QStringLiteral("orientation.pdf"));
    SPanelInfo &info = doc->m_PanelInfo;
    // Any nonzero value counts as set here: the flags are -1 in this test and 1 in the layout rule
    // tests.
    info.ForceOrientation = -1;
    info.IsLandscape = -1;
    ASSERT_TRUE(controller.PrintPanel());
    EXPECT_EQ(controller.Printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(doc->m_pPanel->IsFitWidthSet());

    // A model that forces nothing keeps the orientation of the job before.
    info.ForceOrientation = 0;
    // Would mean portrait if the orientation were forced. Since it is not, the printer stays in
    // landscape from the previous job.
    info.IsLandscape = 0;
    ASSERT_TRUE(controller.PrintPanel());
    EXPECT_EQ(controller.Printer().pageLayout().orientation(), QPageLayout::Landscape);

    // Now the same zero is obeyed: the printer turns to portrait and the panel's fit to width is
    // switched off again.
    info.ForceOrientation = -1;
    ASSERT_TRUE(controller.PrintPanel());
    EXPECT_EQ(controller.Printer().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_FALSE(doc->m_pPanel->IsFitWidthSet());
}

TEST_F(PanelPrintControllerTest, ThePreviewShowsTheJobOfTheCurrentModeAndEndsIt)
{
    doc->m_PanelInfo.ForceOrientation = -1;
    doc->m_PanelInfo.IsLandscape = -1;
    controller.Preview();
    EXPECT_EQ(dialogs.previews, 1);
    EXPECT_EQ(dialogs.previewOrientation, QPageLayout::Landscape);
    EXPECT_TRUE(pdfText(dialogs.previewFile).contains(QStringLiteral("Dealer Order #: NW-1042")));

    // The second preview overwrites the first one's file, so the exact match below cannot be met
    // by leftovers of the order form.
    useLaserPanel();
    controller.SetPrintMode(PrintMode::LaserRasters);
    controller.Preview();
    EXPECT_EQ(pdfText(dialogs.previewFile).trimmed(), QStringLiteral("RASTERS"));
    EXPECT_EQ(controller.GetPrintMode(), PrintMode::Plain);
}

} // namespace
