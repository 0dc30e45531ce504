#include "OrbelFixture.h"

namespace {

const QColor Red(150, 0, 0);
const QColor Silver(192, 192, 192);

class OrbelDrawingTest : public OrbelFixture
{
protected:
    // The keypad as the page shows it, a pixel a layout unit, from the panel's corner.
    QImage printedKeypad()
    {
        QImage image(2200, 3500, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Printer, 1000, 1000);
        dc.setMapping(PaintContext::Mapping::HiEnglish);
        orbel().DrawKeypad(dc, *doc);
        return image;
    }

    // The rows of column x whose pixels are dark, between two rows.
    static std::vector<int> darkRows(const QImage &image, int x, int from, int to)
    {
        std::vector<int> rows;
        for (int y = from; y <= to; ++y) {
            if (qGray(image.pixel(x, y)) < 100)
                rows.push_back(y);
        }
        return rows;
    }

    QColor capColour() const { return doc->m_rgbCap.toQColor(); }
};

// Each cap starts 10 units below the one above it, whatever its height: a double at the
// top pushes the second cap to -1174.
TEST_F(OrbelDrawingTest, CapsStackByTheirHeights)
{
    loadOrbel();
    setHeights({2, 0, 1, 1, 1, 1});
    const QImage page = printedKeypad();
    EXPECT_EQ(darkRows(page, 860, 390, 410), std::vector<int>{400});
    EXPECT_EQ(darkRows(page, 860, 1150, 1190), (std::vector<int>{1164, 1174}));
    EXPECT_EQ(darkRows(page, 860, 1540, 1560), (std::vector<int>{1551}));
    // The printed caps are white with black edges, the housing is not hatched.
    EXPECT_EQ(countNear(page, QRect(0, 0, 2200, 3500), Red, 30), 0);
    EXPECT_EQ(page.pixelColor(860, 800), QColor(Qt::white));
}

// On the screen the housing is cross-hatched in red, a spacer's cap is hatched and its
// profile is a straight strip; a cap's profile is thick at the end its shingle faces.
TEST_F(OrbelDrawingTest, TheScreenShowsSpacersShinglesAndTheHousing)
{
    CPanelOrbel &k = loadOrbel();
    setHeights({1, 1, 1, 1, 1, 1});
    k.Position(2).NormalShingle = 0;
    k.Position(3).IsSpacer = 1;
    k.Position(3).NormalShingle = 0;
    const QImage image = render(QStringLiteral("orbel-spacer-shingles"), false);

    // Above the first cap the housing shows its hatch.
    EXPECT_GT(countNear(image, QRect(45, 5, 80, 30), Red, 30), 50);
    // Position 3's cap (rows 117..155) is hatched in the line colour, position 4's is plain.
    const QColor line = doc->m_rgbText.toQColor();
    EXPECT_GT(countNear(image, QRect(45, 120, 80, 30), line, 30), 100);
    EXPECT_EQ(countNear(image, QRect(45, 159, 80, 30), line, 30), 0);

    // The profile strip spans 202..210; near a cap's top and bottom at column 204.
    struct Case
    {
        int position;
        bool filledAtTop;
        bool filledAtBottom;
    };
    const Case cases[] = {{1, false, true}, {2, true, false}, {3, true, true}};
    for (const Case &c : cases) {
        const int top = (400 + (c.position - 1) * 387) / 10;
        const int bottom = top + 37;
        EXPECT_EQ(image.pixelColor(204, top + 2) == capColour(), c.filledAtTop) << c.position;
        EXPECT_EQ(image.pixelColor(204, bottom - 2) == capColour(), c.filledAtBottom) << c.position;
    }
}

// Six silver circles, whatever the heights, screen and paper alike.
TEST_F(OrbelDrawingTest, SixCirclesWhateverTheHeights)
{
    loadOrbel();
    setHeights({3, 0, 0, 3, 0, 0});
    const QImage image = render(QStringLiteral("orbel-two-triples"), false);
    const QImage page = printedKeypad();
    for (int i = 0; i < 6; ++i) {
        const int middle = 639 + i * 387 - 25;
        EXPECT_EQ(image.pixelColor(32, middle / 10), Silver) << i;
        EXPECT_EQ(page.pixelColor(325, middle), Silver) << i;
    }
}

// The page: the picture, white caps with black lines and the texts, no red.
TEST_F(OrbelDrawingTest, ThePrintedPageHasNoScreenMarks)
{
    loadOrbel();
    setHeights({2, 0, 1, 1, 1, 1});
    orbel().Position(4).IsSpacer = 1;
    area(7).TextLine1 = QStringLiteral("LOBBY");
    const QImage page = print(QStringLiteral("orbel"));
    EXPECT_EQ(countNear(page, QRect(0, 0, page.width(), page.height()), Red, 40), 0);
    EXPECT_EQ(countNear(page, QRect(45, 100, 30, 10), Qt::white, 10), 300);
    EXPECT_GT(countNear(page, QRect(40, 40, 95, 80), Qt::black, 100), 20) << "the text and the edges";
    EXPECT_TRUE(pdfText(printPdf()).contains(QStringLiteral("LOBBY")));
}

using Bexol8DrawingTest = OrbelDrawingTest;

// The taller housing: caps 425 tall and 10 apart, each framed twice, no profiles.
TEST_F(Bexol8DrawingTest, CapsAreTallerAndFramedTwice)
{
    loadOrbel(QStringLiteral("BEXOL-8"));
    setHeights({1, 1, 1, 1, 1, 1});
    const QImage page = printedKeypad();
    const std::vector<int> edges = darkRows(page, 860, 380, 1300);
    for (const int top : {400, 835, 1270})
        EXPECT_NE(std::find(edges.begin(), edges.end(), top), edges.end()) << top;
    // The outer frame at 390 and the inner one at 400, with the cap between.
    EXPECT_LT(qGray(page.pixel(390, 600)), 100);
    EXPECT_LT(qGray(page.pixel(400, 600)), 100);
    EXPECT_EQ(page.pixelColor(395, 600), QColor(Qt::white));
    EXPECT_EQ(countNear(page, QRect(2000, 300, 150, 2800), Qt::black, 100), 0) << "no profiles";

    setHeights({3, 0, 0, 1, 1, 1});
    EXPECT_EQ(darkRows(printedKeypad(), 860, 1640, 1670), (std::vector<int>{1655, 1665}));

    const QImage image = render(QStringLiteral("bexol8"), false);
    EXPECT_EQ(image.pixelColor(27, (630 - 25) / 10), Silver);
}

// The window frames the shown areas over the caps: each area stands inside the cap drawn
// for it, whatever buttons stand above, so every cap keeps its bottom edge.
TEST_F(Bexol8DrawingTest, EveryCapKeepsItsEdgesUnderTheAreaFrames)
{
    struct Case
    {
        const char *model;
        std::array<int, 6> heights;
    };
    const Case cases[] = {{"WEMBOR-1", {2, 0, 1, 1, 1, 1}}, {"BEXOL-8", {3, 0, 0, 2, 0, 1}},
                          {"BEXOL-8", {2, 0, 2, 0, 1, 1}}, {"BEXOL-8", {1, 1, 1, 1, 1, 1}}};
    const int capHeights[] = {425, 845, 1255};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        loadOrbel(QString::fromLatin1(c.model));
        setHeights(c.heights);
        const QImage image = render(QStringLiteral("bexol8-frames-%1-%2%3%4")
                                        .arg(QString::fromLatin1(c.model))
                                        .arg(c.heights[0])
                                        .arg(c.heights[3])
                                        .arg(c.heights[5]),
                                    true, true);
        const QColor line = doc->m_rgbText.toQColor();
        int top = 400;
        for (const int h : c.heights) {
            if (h == 0)
                continue;
            const int bottom = (top + capHeights[h - 1]) / 10;
            SCOPED_TRACE(bottom);
            EXPECT_GE(countNear(image, QRect(60, bottom - 1, 60, 3), line, 30), 60);
            top += capHeights[h - 1] + 10;
        }
    }
}

} // namespace
