#include "PlusFixture.h"

#include <functional>

namespace {

using PlusRenderingTest = PlusFixture;

const QColor Bezel(0, 0, 0);
const QColor Text(0, 160, 0);
const QColor Red(255, 0, 0);
const QColor SelectionPen(0, 0, 0);

// The panel image, the texts of two areas in their layouts, the selected area's frame in
// the selection's black on the almond caps whatever the database's version and its area
// colour, and the mark of a hidden button; the stored texts are not changed by drawing
// them.
TEST_F(PlusRenderingTest, PanelImageTextsFrameAndHiddenMark)
{
    struct Case
    {
        const char *version;
        // The device database's version rows: the sample's, or an old release alone.
        const char *versionRows;
    };
    const Case cases[] = {
        {"20.00.000", nullptr},
        {"3.000.000",
         "INSERT INTO \"Database Versions\" (\"Version ID\", \"Database Version\", \"Current Release\") "
         "VALUES (18, '3.000.000', -1)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        options.areas = false;
        loadKorvan(c.versionRows);
        EXPECT_EQ(doc->DeviceDbVersion().Version.trimmed(), c.version);
        doc->m_nSelectedArea = 1;
        area(1).TextLine1 = QStringLiteral(" AB ");
        area(2).NumTextLines = 2;
        area(2).IsVertical = 1;
        area(2).TextLine1 = QStringLiteral("CD");
        area(2).TextLine2 = QStringLiteral("EF");
        area(2).JustificationVert = 4;
        area(3).IsHidden = 1;
        panel().SetTextEvent.raise();

        const QImage image = draw();
        keepTestPicture(image, QStringLiteral("plus-panel-%1").arg(QLatin1String(c.version)));

        EXPECT_EQ(image.pixelColor(20, 200), Bezel);
        EXPECT_GT(countNear(image, pixels(1).adjusted(5, 5, -5, -5), Text), 30);
        // Two stacked lines: ink above and below the area's middle.
        const QRect second = pixels(2).adjusted(5, 5, -5, -5);
        EXPECT_GT(countNear(image, QRect(second.left(), second.top(), second.width(), second.height() / 2), Text), 20);
        EXPECT_GT(countNear(image, QRect(second.left(), second.center().y(), second.width(), second.height() / 2), Text),
                  20);
        // The frame, 30 thousandths thick, just inside the selected area only.
        EXPECT_EQ(image.pixelColor(pixels(1).left() + 1, pixels(1).center().y()), SelectionPen);
        EXPECT_NE(image.pixelColor(pixels(2).left() + 1, pixels(2).center().y()), SelectionPen);
        EXPECT_GT(countNear(image, pixels(3), Red, 60), 50);
        EXPECT_EQ(area(1).TextLine1, QStringLiteral(" AB "));
    }
}

TEST_F(PlusRenderingTest, ShowAreasFramesEveryTextAreaAndShowTextOffDropsTheTexts)
{
    options.text = false;
    loadKorvan();
    area(1).TextLine1 = QStringLiteral("AB");
    panel().SetTextEvent.raise();
    const QImage image = draw();
    keepTestPicture(image, QStringLiteral("plus-show-areas"));
    EXPECT_EQ(countNear(image, pixels(1), Text), 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_GT(countNear(image, pixels(i), QColor(0, 0, 255), 0), 100) << i;
}

// A click, the tab key or a text set after either redraws only what changed, yet the panel
// shows exactly what a panel drawn afresh in the new state shows.
TEST_F(PlusRenderingTest, AChangeAfterAClickDrawsAsAFreshPanelDoes)
{
    struct Case
    {
        const char *name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"click", [this] {
             doc->m_nSelectedArea = 2;
             panel().LeftButtonUpEvent.raise();
         }},
        {"tab key", [this] {
             doc->m_nSelectedArea = 3;
             area(3).IsHidden = 1;
             panel().TabKeyEvent.raise();
         }},
        {"text after a click", [this] {
             doc->m_nSelectedArea = 2;
             panel().LeftButtonUpEvent.raise();
             draw();
             area(2).TextLine1 = QStringLiteral("GH");
             panel().SetTextEvent.raise();
         }},
    };
    loadKorvan();
    const auto setUp = [this] {
        remake();
        for (int i = 1; i <= 3; ++i)
            area(i).TextLine1 = QStringLiteral("AB%1").arg(i);
        panel().SetTextEvent.raise();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        doc->m_nSelectedArea = 1;
        setUp();
        const QImage before = draw();
        c.change();
        const QImage changed = draw();
        EXPECT_NE(changed, before);

        const int selected = doc->m_nSelectedArea;
        const QString text = area(2).TextLine1;
        const int hidden = area(3).IsHidden;
        setUp();
        area(2).TextLine1 = text;
        area(3).IsHidden = hidden;
        doc->m_nSelectedArea = selected;
        panel().SetTextEvent.raise();
        EXPECT_EQ(changed, draw());
    }
}

// The bounds of the pixels of a colour within the rectangle.
QRect inkBounds(const QImage &image, const QRect &r, const QColor &color)
{
    QRect bounds;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (countNear(image, QRect(x, y, 1, 1), color) == 1)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Two lines side by side in one face are set as one string, the lines joined by a blank
// (the one-line layout's em is whole points, so the two differ by a fraction of one).
TEST_F(PlusRenderingTest, TwoLinesInARowOfOneFaceAreOneString)
{
    loadKorvan();
    area(1).NumTextLines = 2;
    area(1).TextLine1 = QStringLiteral("AB");
    area(1).TextLine2 = QStringLiteral("CD");
    panel().SetTextEvent.raise();
    const QImage inRow = draw();
    remake();
    area(1).TextLine1 = QStringLiteral("AB CD");
    panel().SetTextEvent.raise();
    const QImage single = draw();
    const QRect expected = inkBounds(single, pixels(1), Text);
    const QRect actual = inkBounds(inRow, pixels(1), Text);
    EXPECT_GT(expected.width(), 20);
    EXPECT_NEAR(actual.left(), expected.left(), 1);
    EXPECT_NEAR(actual.right(), expected.right(), 1);
    EXPECT_NEAR(actual.top(), expected.top(), 1);
}

// In the engraving modes a pending rebuild reloads the images before the panel is drawn;
// the mode event decides whether one is pending.
TEST_F(PlusRenderingTest, TheModeEventDecidesWhetherTheLaserModesReloadTheImages)
{
    for (const int pending : {1, 0}) {
        SCOPED_TRACE(pending);
        loadKorvan();
        doc->m_nMode = EngravingMode::LaserVectors;
        remake();
        draw();
        doc->m_PanelInfo.BezelImageFileName = QStringLiteral("korvan1-white.png");
        doc->SetModeEvent.raise(pending);
        const QImage image = draw();
        EXPECT_EQ(image.pixelColor(20, 200), pending ? QColor(Qt::white) : Bezel);
    }
}

// The message is shown once, however often the view repaints, and nothing is drawn.
TEST_F(PlusRenderingTest, AMissingPanelImageIsReportedOnceAndDrawsNothing)
{
    loadKorvan();
    doc->m_PanelInfo.BezelImageFileName = QStringLiteral("absent.png");
    remake();
    QImage image = draw();
    doc->m_nMode = EngravingMode::LaserRasters;
    doc->SetModeEvent.raise(1);
    image = draw();
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral(
                  "Panel Image Not Found!\r\nPlease make sure you have the latest Device Database installed!")});
    EXPECT_EQ(countNear(image, image.rect(), Qt::white, 0), image.width() * image.height());
}

// The first layout's image stays when the next layout's is missing; the user hears of
// the missing one.
TEST_F(PlusRenderingTest, ALayoutWhoseImageIsMissingKeepsThePreviousOne)
{
    loadKorvan();
    doc->m_PanelInfo.HasPanelLayout = -1;
    SPanelLayoutInfo &layout = doc->m_LayoutInfo;
    layout.LayoutImageFileName = QStringLiteral("korvan1-white.png");
    layout.LayoutPrintImageFileName = QStringLiteral("korvan1-white-print.png");
    layout.LayoutImageLeft = 2000;
    layout.LayoutImageTop = 3000;
    layout.LayoutImageWidth = 1000;
    layout.LayoutImageHeight = 500;
    remake();
    draw();
    doc->m_LayoutInfo.LayoutImageFileName = QStringLiteral("absent-layout.png");
    doc->ChangePanelLayoutEvent.raise();
    doc->ShowTextEvent.raise(true);
    const QImage image = draw();
    EXPECT_GT(countNear(image, QRect(210, 310, 80, 30), QColor(255, 255, 255), 10), 500);
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts().front().startsWith(QStringLiteral("Screen Panel Layout Image Not Found!")));
}

} // namespace

namespace {

using PlusCombinableLayersTest = PlusFixture;

// The combinable class draws the sample's drawing and part images over its panel image;
// a missing part image is reported and ends the layer.
TEST_F(PlusCombinableLayersTest, DrawingAndPartImagesAndAMissingPartEndingTheLayer)
{
    openPlus();
    SPanelInfo &info = doc->m_PanelInfo;
    info.ClassID = 100;
    info.NumButtons = 3;
    info.PanelWidth = 3000;
    info.PanelHeight = 4500;
    info.BezelImageFileName = QStringLiteral("combo100-white.png");
    SBezelDrawingImage badge;
    badge.ImageFileName = QStringLiteral("combo100-badge.png");
    badge.Left = 1000;
    badge.Top = 4250;
    badge.Width = 1000;
    badge.Height = 200;
    badge.DrawOnScreen = 1;
    doc->m_lstBezelDrawingImages = {badge};
    SBezelPartAreaImage part;
    part.SingleAreaId = 101;
    part.PartImageFileName = QStringLiteral("combo100-key1.png");
    part.PartImageLeft = 300;
    part.PartImageTop = 300;
    part.PartImageWidth = 1100;
    part.PartImageHeight = 800;
    part.DrawOnScreen = true;
    SBezelPartAreaImage missing = part;
    missing.PartImageFileName = QStringLiteral("absent-part.png");
    SBezelPartAreaImage grouped = part;
    grouped.IsAreaGrouped = true;
    grouped.GroupedAreaid = QStringLiteral("103,102");
    grouped.PartImageLeft = 1600;
    doc->m_lstPartAreaImages = {part, missing, grouped};
    CPanelVirevevoPlus plus(PanelContext{doc.get()});
    for (int i = 1; i <= 3; ++i) {
        plus.Area(i)->ButtonId = 100 + i;
        plus.Area(i)->IsVisible = 1;
    }

    QImage image(300, 450, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
    plus.DrawPanel(dc, *doc, RECT{0, 0, 300, 450});
    painter.end();
    keepTestPicture(image, QStringLiteral("plus-combinable"));

    // The sample draws screen pictures of parts and drawings in a light blue-grey.
    const QColor shape(180, 190, 205);
    EXPECT_GT(countNear(image, QRect(105, 427, 90, 14), shape, 10), 500);
    EXPECT_GT(countNear(image, QRect(35, 35, 100, 70), shape, 10), 3000);
    EXPECT_EQ(countNear(image, QRect(165, 35, 100, 70), shape, 10), 0);
    EXPECT_EQ(shownTexts().size(), 1);
}

} // namespace
