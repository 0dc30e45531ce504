/*
 * Paints button caps, exclusion marks, feedback outlines and analog bars into a 400 by 400 image,
 * then checks single pixels or counts of matching ones. The fixture places two areas and fills the
 * background; a case sets flags on the document and the areas, runs a drawing pass through
 * paint(), and reads the result with at() or countPixels(). On the screen a pixel is ten layout
 * units, with y flipped. Cases that need a clip or a printer mapping build their own painter and
 * context.
 */
#include "PanelFixture.h"

#include "platform/painting/PaintContext.h"

#include <QImage>
#include <QPainter>

namespace {

// One button at layout (1000, -1000) to (2000, -2000): display (100, 100) to (200, 200).
const RECT buttonRect{1000, -1000, 2000, -2000};
const RECT wholeView{0, 0, 400, 400};

class DrawingPassesTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        makePanel(2);
        area(1).Rect = buttonRect;
        area(1).IsButton = 1;
        // Display (300, 100) to (350, 200), which is why the cases probe area 2 at x 325.
        area(2).Rect = {3000, -1000, 3500, -2000};
        image.fill(background);
    }

    // The painter lives as long as this call, so painting has ended by the time a case reads the
    // image.
    template <class Pass>
    void paint(Pass pass)
    {
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        pass(dc);
    }

    QColor at(int x, int y) const { return image.pixelColor(x, y); }

    int countPixels(const QRect &region, const auto &match) const
    {
        // QRect's right() and bottom() are the last pixels inside it, hence the inclusive loops:
        // QRect(100, 90, 100, 120) covers x 100 to 199 and y 90 to 209.
        int n = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                n += match(at(x, y)) ? 1 : 0;
        return n;
    }

    QColor background{Qt::white};
    QImage image{400, 400, QImage::Format_RGB32};
};

TEST_F(DrawingPassesTest, CapsAreFilledAroundTheirArea)
{
    doc.m_rgbCap = {0, 0, 200};
    area(2).IsButton = 0;
    paint([&](PaintContext &dc) { panel().DrawButtonCaps(dc, doc, wholeView); });

    // The fill reaches beyond the area by 6 pixels at the sides and 5 at top and bottom: 100 to
    // 200 becomes x 94 to 205 and y 95 to 204, ends included. The probes sit on the last painted
    // pixels and the first ones outside.
    const QColor cap(0, 0, 200);
    EXPECT_EQ(at(94, 95), cap);
    EXPECT_EQ(at(205, 204), cap);
    EXPECT_EQ(at(93, 150), background);
    EXPECT_EQ(at(206, 150), background);
    EXPECT_EQ(at(150, 94), background);
    EXPECT_EQ(at(150, 205), background);
    // Area 2 is a text area, not a cap.
    EXPECT_EQ(at(325, 150), background);
}

TEST_F(DrawingPassesTest, OnlyCapsMeetingTheUpdateRectangleArePainted)
{
    doc.m_rgbCap = {0, 0, 200};
    area(2).IsButton = 1;
    // The update starts at x 250: past the cap of area 1, which ends at 205, but across area 2 at
    // 300 to 350.
    paint([&](PaintContext &dc) { panel().DrawButtonCaps(dc, doc, {250, 0, 400, 400}); });
    EXPECT_EQ(at(150, 150), background);
    EXPECT_EQ(at(325, 150), QColor(0, 0, 200));
}

bool isMarkRed(const QColor &c)
{
    // Bounds instead of one exact red let blended edge pixels count too. The blue cap fails on red
    // and blue, the white background on green and blue.
    return c.red() > 150 && c.green() < 100 && c.blue() < 100;
}

TEST_F(DrawingPassesTest, ExcludedCapsInTheLayoutGetTheRedMark)
{
    doc.m_rgbCap = {0, 0, 200};
    area(1).IsHidden = 1;
    area(1).IsVisible = 1;
    area(2).IsButton = 1;
    area(2).IsHidden = 1; // not in the layout: no mark
    paint([&](PaintContext &dc) { panel().DrawButtonCaps(dc, doc, wholeView); });
    EXPECT_GT(countPixels(QRect(100, 90, 100, 120), isMarkRed), 100);
    EXPECT_EQ(countPixels(QRect(290, 90, 70, 120), isMarkRed), 0);
}

TEST_F(DrawingPassesTest, NoMarkWhileEngravingTheTemplatePanel)
{
    doc.m_PanelInfo.PanelName = QStringLiteral("BEXOL-4");
    doc.m_nMode = 13;
    // Flagged as in the case that expects a mark, so its absence here comes from the panel name
    // and mode.
    area(1).IsHidden = 1;
    area(1).IsVisible = 1;
    paint([&](PaintContext &dc) { panel().DrawButtonCaps(dc, doc, wholeView); });
    EXPECT_EQ(countPixels(QRect(100, 90, 100, 120), isMarkRed), 0);
}

// On a printer the mark stays in layout units, shrunk for the real-size models.
TEST_F(DrawingPassesTest, PrintedMarksOfRealSizeModelsAreShrunk)
{
    area(1).IsHidden = 1;
    area(1).IsVisible = 1;
    const auto printMarks = [&](const char *model) {
        doc.m_PanelInfo.PanelName = QString::fromLatin1(model);
        image.fill(background);
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Printer, 100, 100);
        // HiEnglish units are thousandths of an inch with y upward, so at 100 DPI ten units make a
        // pixel and layout 1000 lands at 100.
        dc.setMapping(PaintContext::Mapping::HiEnglish);
        panel().DrawButtonCaps(dc, doc, wholeView);
    };

    // The mark's rectangle is (1000, -900) to (2000, -2100): 100 to 200 by 90 to 210 pixels.
    printMarks("BEXOL-1");
    EXPECT_GT(countPixels(QRect(100, 90, 100, 120), isMarkRed), 100);
    EXPECT_EQ(countPixels(QRect(0, 0, 90, 400), isMarkRed), 0);

    // 0.55 of it: 55 to 110 by 50 to 115 pixels.
    printMarks("LORVEX-6");
    EXPECT_GT(countPixels(QRect(55, 50, 55, 65), isMarkRed), 30);
    // The shrunk mark ends at x 110. One left at full size would reach 200 and be caught here.
    EXPECT_EQ(countPixels(QRect(120, 0, 280, 400), isMarkRed), 0);
}

// A bezel colour with the colours expected on it. The background repeats the bezel colour as a
// QColor, so that the image looks like the bezel before the pass runs. The frame is expected black
// on white and on grey 100, but white on black and on the green of 128.
struct OutlineCase
{
    RgbColor bezel;
    QColor background;
    QColor highlighted;
    QColor frame;
};

class DigitalFeedbackTest : public DrawingPassesTest, public ::testing::WithParamInterface<OutlineCase>
{
};

TEST_P(DigitalFeedbackTest, TintsTheCapAndFramesIt)
{
    const OutlineCase &c = GetParam();
    doc.m_rgbBezel = c.bezel;
    background = c.background;
    // SetUp has already filled the image with white, so changing the member alone would leave the
    // old pixels.
    image.fill(background);
    area(1).DigitalFeedback = 1;
    area(2).IsButton = 1; // no feedback: untouched
    paint([&](PaintContext &dc) { panel().DrawAreaOutlines(dc, doc); });

    EXPECT_EQ(at(120, 120), c.highlighted);
    EXPECT_EQ(at(100, 150), c.frame);
    EXPECT_EQ(at(150, 100), c.frame);
    // The frame may spill a little over the edge at x 100, but three pixels out must be untouched.
    EXPECT_EQ(at(97, 150), background);
    EXPECT_EQ(at(325, 150), background);
}

INSTANTIATE_TEST_SUITE_P(
    Bezels, DigitalFeedbackTest,
    ::testing::Values(OutlineCase{{255, 255, 255}, Qt::white, QColor(190, 190, 190), Qt::black},
                      OutlineCase{{0, 0, 0}, Qt::black, QColor(157, 157, 157), Qt::white},
                      OutlineCase{{100, 100, 100}, QColor(100, 100, 100), QColor(191, 192, 193), Qt::black},
                      OutlineCase{{0, 128, 0}, QColor(0, 128, 0), QColor(151, 203, 153), Qt::white}));

// A repaint of part of the window tints only that part: the rest keeps what is shown.
TEST_F(DrawingPassesTest, TheHighlightStaysInsideTheRepaintedPart)
{
    doc.m_rgbBezel = {255, 255, 255};
    area(1).DigitalFeedback = 1;
    QPainter painter(&image);
    // The clip ends before x 150, halfway across area 1, so the probes at 120 and 180 both lie in
    // the area but on different sides of it.
    painter.setClipRect(QRect(0, 0, 150, 400));
    PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
    panel().DrawAreaOutlines(dc, doc);
    painter.end();

    EXPECT_EQ(at(120, 120), QColor(190, 190, 190));
    EXPECT_EQ(at(180, 120), background);
}

TEST_F(DrawingPassesTest, FeedbackTextIsDrawnInTheMiddle)
{
    doc.m_rgbBezel = {255, 255, 255};
    area(1).DigitalFeedback = 1;
    area(1).FeedbackText = QStringLiteral("ON");
    paint([&](PaintContext &dc) { panel().DrawAreaOutlines(dc, doc); });
    // The tint on white is 190 and so not dark, and the black frame runs outside the counted
    // region, which leaves the text as the source of dark pixels.
    const auto dark = [](const QColor &c) { return c.red() < 100; };
    EXPECT_GT(countPixels(QRect(130, 135, 40, 30), dark), 5);
}

// An area stored upside down has no pixel on the screen: nothing is tinted, but the frame
// and the text are drawn all the same.
TEST_F(DrawingPassesTest, AnEmptyHighlightTintsNothingButStillFramesAndLabels)
{
    doc.m_rgbBezel = {255, 255, 255};
    area(1).Rect = {2000, -2000, 1000, -1000};
    area(1).DigitalFeedback = 1;
    area(1).FeedbackText = QStringLiteral("ON");
    paint([&](PaintContext &dc) { panel().DrawAreaOutlines(dc, doc); });

    // Above and below the label, whose anti-aliased edge may take any grey.
    const auto tinted = [](const QColor &c) { return c == QColor(190, 190, 190); };
    EXPECT_EQ(countPixels(QRect(105, 105, 90, 25), tinted), 0);
    EXPECT_EQ(countPixels(QRect(105, 170, 90, 25), tinted), 0);
    EXPECT_EQ(at(100, 150), QColor(Qt::black));
    EXPECT_EQ(at(150, 100), QColor(Qt::black));
    const auto dark = [](const QColor &c) { return c.red() < 100; };
    EXPECT_GT(countPixels(QRect(130, 135, 40, 30), dark), 5);
}

TEST_F(DrawingPassesTest, AnalogFeedbackHangsABarFromTheTopEdge)
{
    doc.m_PanelInfo.IndicatorIntensity = 50;
    area(1).AnalogFeedback = 50;
    area(2).AnalogFeedback = 101;
    paint([&](PaintContext &dc) { panel().DrawAnalogFeedback(dc, doc); });

    const QColor bar(127, 0, 0);
    // The bar covers x 136 to 163 and y 100 to 104, 28 by 5 pixels centred on the area's top edge.
    // The value 101 on area 2 must draw nothing.
    EXPECT_EQ(at(136, 100), bar);
    EXPECT_EQ(at(163, 104), bar);
    EXPECT_EQ(at(135, 102), background);
    EXPECT_EQ(at(164, 102), background);
    EXPECT_EQ(at(150, 105), background);
    EXPECT_EQ(countPixels(QRect(300, 90, 50, 30), [&](const QColor &c) { return c != background; }), 0);
}

TEST_F(DrawingPassesTest, AnalogFeedbackOfZeroDrawsNothing)
{
    area(1).AnalogFeedback = 0;
    paint([&](PaintContext &dc) { panel().DrawAnalogFeedback(dc, doc); });
    EXPECT_EQ(countPixels(image.rect(), [&](const QColor &c) { return c != background; }), 0);
}

} // namespace
