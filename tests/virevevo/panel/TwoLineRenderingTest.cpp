/*
 * Draws a panel area's text into images and measures the ink, to check where two lines of text
 * land on screen and on paper. twoLines() fills the area, screen() or paper() has the panel draw
 * it and returns the image, and inkBounds() gives the rectangle the tests compare. Areas drawn
 * through DrawAreasText are in thousandths of an inch, y negative downwards: ten units make a
 * screen pixel, while on paper the resolution decides.
 */
#include "TextFixture.h"

#include "GuiEnvironment.h"
#include "virevevo/panel/text/TextFaces.h"

namespace {

// Display x 50..450, y 20..140; on paper from 0.2 to 1.4 inches down.
const RECT areaRect{500, -200, 4500, -1400};
const QRect shownArea(50, 20, 400, 120);

class TwoLineRenderingTest : public TextFixture
{
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so nothing is measured with
        // substitute glyphs.
        ASSERT_TRUE(ProgramFontsRegistered());
        makePanel(1);
    }

    // Returns the panel's own area, not a copy, so a test can still change fonts or justification
    // before it draws. A vertical of 1 stacks the lines, 0 sets them side by side.
    CAreaVirevevo &twoLines(const QString &one, const QString &two, int vertical)
    {
        CAreaVirevevo &a = textArea(1, areaRect, one, TextFaces::Arial);
        a.NumTextLines = 2;
        a.IsVertical = vertical;
        a.TextLine2 = two;
        return a;
    }

    QImage screen()
    {
        // Each call starts from a blank image; otherwise ink from an earlier call would be
        // measured with the new.
        image = blankImage();
        paintScreen([&](PaintContext &dc) { panel().DrawAreasText(dc, {0, 0, 500, 300}); });
        return image;
    }

    QImage paper(int dpi)
    {
        return paintPaper(dpi, QSize(5 * dpi, 2 * dpi),
                          [&](PaintContext &dc) { panel().DrawAreasText(dc, {0, 0, 500, 300}); });
    }
};

TEST_F(TwoLineRenderingTest, SideBySidePairIsCentredAsOne)
{
    twoLines(QStringLiteral("Up"), QStringLiteral("Down"), 0).LogFont2.lfFaceName = TextFaces::RomanD;
    const QImage drawn = screen();
    const QRect ink = inkBounds(drawn);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(shownArea.contains(ink));
    EXPECT_NEAR(ink.center().x(), shownArea.center().x(), 5);
    EXPECT_NEAR(ink.center().y(), shownArea.center().y(), 5);
    // The two texts stand on one row, one after the other.
    const QRect left = inkBounds(drawn, QRect(0, 0, ink.center().x(), 300));
    const QRect right = inkBounds(drawn, QRect(ink.center().x(), 0, 250, 300));
    EXPECT_NEAR(left.bottom(), right.bottom(), 3);
}

// At 1000 DPI a layout unit is a pixel: line two's box starts the text height plus the
// pitch below line one's, 80 without a line height of the area's own.
TEST_F(TwoLineRenderingTest, PrintedStackedLinesStandAPitchApart)
{
    CAreaVirevevo &a = twoLines(QStringLiteral("H"), QStringLiteral("H"), 1);
    a.JustificationVert = 0;
    for (const auto &[lineHeight, pitch] : {std::pair{0.0, 180}, {0.3, 300}}) {
        a.LineHeightIN = lineHeight;
        const QImage drawn = paper(1000);
        // Line one's H fills about 230 to 330.
        const QRect one = inkBounds(drawn, QRect(0, 0, 5000, 370));
        // The cut at 370 lies between the lines in both cases: line one ends near 330, and line
        // two starts near 230 + 180 = 410 or 230 + 300 = 530.
        const QRect two = inkBounds(drawn, QRect(0, 370, 5000, 1630));
        ASSERT_FALSE(one.isEmpty());
        ASSERT_FALSE(two.isEmpty());
        EXPECT_NEAR(two.top() - one.top(), pitch, 1) << lineHeight;
        EXPECT_EQ(two.height(), one.height());
    }
}

TEST_F(TwoLineRenderingTest, BottomStackEndsAtTheAreasBottomOnScreenAndPaper)
{
    CAreaVirevevo &a = twoLines(QStringLiteral("Ox"), QStringLiteral("Hx"), 1);
    a.JustificationVert = 8;
    // H sits on the baseline; below it only the descent of the line box remains.
    const QRect onScreen = inkBounds(screen());
    EXPECT_NEAR(onScreen.bottom(), shownArea.bottom(), 5);
    const QRect onPaper = inkBounds(paper(1000));
    EXPECT_NEAR(onPaper.bottom(), 1400, 40);
    EXPECT_LT(onPaper.bottom(), 1400);
}

TEST_F(TwoLineRenderingTest, WidePanelsPrintSmallerOnPrintersBelow1000Dpi)
{
    textArea(1, areaRect, QStringLiteral("H"), TextFaces::Arial);
    doc.m_PanelInfo.PanelWidth = 7399;
    const int normal = inkBounds(paper(600)).height();
    doc.m_PanelInfo.PanelWidth = 7400;
    const int wide = inkBounds(paper(600)).height();
    // At 600 DPI an H about 100 units high takes 60 pixels and should shrink to 36; one pixel more
    // or less moves the ratio by 0.017, within the tolerance.
    EXPECT_NEAR(static_cast<double>(wide) / normal, 0.6, 0.03);
}

TEST_F(TwoLineRenderingTest, ShowLinesPutsTheTextOnBezelColouredBoxes)
{
    doc.m_PanelInfo.PanelName = QStringLiteral("VISTREL-1");
    doc.m_rgbBezel = {200, 0, 0};
    twoLines(QStringLiteral("Up"), QStringLiteral("Down"), 0).LogFont2.lfFaceName = TextFaces::RomanD;
    const auto bezelPixels = [](const QImage &drawn) {
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                count += drawn.pixelColor(x, y) == QColor(200, 0, 0);
        return count;
    };
    // No pixel may have the bezel colour yet, so that the later count can only come from the
    // boxes.
    EXPECT_EQ(bezelPixels(screen()), 0);
    doc.showLines = true;
    const QImage boxed = screen();
    EXPECT_GT(bezelPixels(boxed), 300);
    EXPECT_FALSE(inkBounds(boxed).isEmpty());
}

TEST_F(TwoLineRenderingTest, PlatformStyleTextLandsWhereAsked)
{
    paintScreen([&](PaintContext &dc) { panel().DrawBoldArialText(QStringLiteral("Hi"), dc, 100, 50, 30, false); });
    const QRect bold = inkBounds(image);
    EXPECT_NEAR(bold.left(), 100, 4);
    // The cap height of Arial starts a sixth of the em below the top of the line.
    EXPECT_NEAR(bold.top(), 55, 3);
    EXPECT_NEAR(bold.height(), 22, 2);

    image = blankImage();
    CAreaVirevevo a = area(1);
    // Here the rectangle is in display pixels with y growing downwards; its centre is ((100 + 400)
    // / 2, (150 + 250) / 2) = (250, 200).
    a.Rect = {100, 150, 400, 250};
    a.TextLine1 = QStringLiteral("Left");
    a.TextLine2 = QStringLiteral("Right");
    a.LogFont1.lfHeight = a.LogFont2.lfHeight = 200;
    paintScreen([&](PaintContext &dc) { panel().DrawLinesSideBySide(dc, a); });
    const QRect pair = inkBounds(image);
    EXPECT_NEAR(pair.center().x(), 250, 4);
    EXPECT_NEAR(pair.center().y(), 200, 4);
}

} // namespace
