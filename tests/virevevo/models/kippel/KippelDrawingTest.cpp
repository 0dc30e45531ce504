#include "ModelFamilyFixture.h"

#include "virevevo/panel/SnapshotState.h"

namespace {

// KIPPEL-3 of the sample, 240 by 360 display pixels: its first area (350, -500, 950,
// -1000) has the cap (23, 40)-(107, 110), the bar over its top (51..79, 40..45) and,
// sideways, the bar at its right edge (102..107, 61..89). The plate shows between the
// caps' columns at x 108..122.
const QRect TopBar(QPoint(53, 41), QPoint(77, 44));
const QRect SideBar(QPoint(103, 63), QPoint(106, 87));
const QRect PlateGap(QPoint(111, 115), QPoint(119, 135));
const QRect CapSide(QPoint(25, 60), QPoint(32, 95));
const QColor Grey(192, 192, 192);
const QColor Red(255, 0, 0);
const QColor Almond(239, 222, 205);
const QColor Inlay(128, 128, 128);
const QColor Hatch(150, 0, 0);

class KippelDrawingTest : public ModelFamilyFixture
{
protected:
    void loadKippel3(int finish = 12401)
    {
        load(QStringLiteral("KIPPEL-3"), finish);
        doc->m_PanelInfo.IndicatorIntensity = 100;
    }

    // The panel, and the selection's pen around area 1.
    QImage renderSelected()
    {
        QImage image = render(QString(), false);
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        panel().DrawAreaPen(dc, *doc, 1);
        return image;
    }
};

TEST_F(KippelDrawingTest, PlateCapsAndGreyBars)
{
    loadKippel3();
    const QImage image = render(QString(), false);
    EXPECT_EQ(countNear(image, PlateGap, Inlay, 10), PlateGap.width() * PlateGap.height());
    EXPECT_EQ(countNear(image, CapSide, Almond, 10), CapSide.width() * CapSide.height());
    EXPECT_EQ(countNear(image, TopBar, Grey, 10), TopBar.width() * TopBar.height());
    EXPECT_EQ(countNear(image, SideBar, Grey, 10), 0);
    // The cap's edge in the text colour.
    EXPECT_GT(countNear(image, QRect(QPoint(60, 109), QPoint(70, 111)), Qt::black, 40), 5);
}

// A lit bar is red for levels 1 to 100, over the cap's top or, sideways, at its right.
TEST_F(KippelDrawingTest, LitBarsAtTheTopOrTheSide)
{
    for (const int finish : {12401, 12402}) {
        loadKippel3(finish);
        const bool sideways = finish == 12402;
        const QRect bar = sideways ? SideBar : TopBar;
        for (const int level : {0, 1, 100, 101}) {
            SCOPED_TRACE(std::to_string(finish) + " level " + std::to_string(level));
            area(1).AnalogFeedback = level;
            const QImage image = render(QString(), false);
            const bool lit = level >= 1 && level <= 100;
            EXPECT_EQ(countNear(image, bar, Red, 10), lit ? bar.width() * bar.height() : 0);
            EXPECT_EQ(countNear(image, bar, Grey, 10), lit ? 0 : bar.width() * bar.height());
            // Nothing where the other placement would be: the cap shows there.
            EXPECT_EQ(countNear(image, sideways ? TopBar : SideBar, Almond, 10),
                      (sideways ? TopBar : SideBar).width() * (sideways ? TopBar : SideBar).height());
        }
    }
}

// Inlay group 15 is hatched in red, unless the program runs embedded; no other group.
TEST_F(KippelDrawingTest, TheHatchOfInlayGroup15UnlessEmbedded)
{
    loadKippel3(12403);
    EXPECT_GT(countNear(render(QString(), false), PlateGap, Hatch, 30), 10);
    host.embedded = true;
    EXPECT_EQ(countNear(render(QString(), false), PlateGap, Hatch, 30), 0);
    host.embedded = false;
    for (const int group : {1, 8, 14, 16}) {
        doc->m_PanelInfo.InlayColorGroupId = group;
        EXPECT_EQ(countNear(render(QString(), false), PlateGap, Hatch, 30), 0) << group;
    }
}

// The selected button's pen: black on white caps, white on others, none in a snapshot.
TEST_F(KippelDrawingTest, SelectedPenContrastsWithTheCapAndIsLeftOutOfTheSnapshot)
{
    const QRect topEdge(QPoint(50, 49), QPoint(80, 51)); // area 1's top in the view
    loadKippel3(12404);
    EXPECT_GT(countNear(renderSelected(), topEdge, Qt::black, 40), 40);
    {
        const SnapshotState::Scope snapshot(doc.get());
        EXPECT_EQ(countNear(renderSelected(), topEdge, Qt::black, 40), 0);
    }
    EXPECT_GT(countNear(renderSelected(), topEdge, Qt::black, 40), 40);

    loadKippel3();
    EXPECT_GT(countNear(renderSelected(), topEdge, Qt::white, 10), 40);
}

// On paper: the caps' frames with the bar's frame at their tops whichever way the keypad
// is mounted, and the lit bar where the screen shows it.
TEST_F(KippelDrawingTest, PaperFramesTheCapsAndPlacesLitBarsAsTheScreenDoes)
{
    loadKippel3(12402);
    area(1).AnalogFeedback = 100;
    const QImage page = print();
    EXPECT_EQ(countNear(page, SideBar, Red, 10), SideBar.width() * SideBar.height());
    EXPECT_GT(countNear(page, QRect(QPoint(55, 44), QPoint(75, 46)), Qt::black, 60), 15); // the bar frame's bottom
    EXPECT_GT(countNear(page, QRect(QPoint(40, 109), QPoint(90, 111)), Qt::black, 60), 40); // the cap's bottom
    EXPECT_EQ(countNear(page, PlateGap, Inlay, 10), 0); // a white plate
}

// RADOVA-1 shows its faceplate picture and no cap of the finish's colour.
TEST_F(KippelDrawingTest, Radova1DrawsItsFaceplateWithoutCapFill)
{
    load(QStringLiteral("RADOVA-1"));
    ASSERT_EQ(doc->m_rgbCap, (RgbColor{239, 222, 205}));
    const QImage image = render(QString(), false);
    const QRect firstCap(45, 55, 75, 45); // area 1 is (400, -500, 1250, -1050)
    EXPECT_EQ(countNear(image, firstCap, Almond, 12), 0);
    EXPECT_EQ(countNear(image, firstCap, QColor(214, 214, 206), 4), firstCap.width() * firstCap.height());
    EXPECT_GT(countNear(image, image.rect(), QColor(236, 232, 220), 4), image.width() * image.height() / 2);
}

// RADOVA-5's bar: 190 wide, over its area widened by 15, 4 pixels high above the top.
TEST_F(KippelDrawingTest, Radova5DrawsShortBarsAboveItsAreas)
{
    load(QStringLiteral("RADOVA-5"));
    doc->m_PanelInfo.IndicatorIntensity = 100;
    const QRect bar(QPoint(50, 47), QPoint(64, 48)); // area 1 is (300, -600, 850, -1050)
    for (const int level : {0, 50}) {
        area(1).AnalogFeedback = level;
        const QImage image = render(QString(), false);
        EXPECT_EQ(countNear(image, bar, Red, 10), level ? bar.width() * bar.height() : 0) << level;
        EXPECT_EQ(countNear(image, QRect(QPoint(40, 44), QPoint(75, 45)), Red, 10), 0) << level;
    }
}

// RADOVA-3 outlines an area a ninth of its width wider each side, moved right by 10,
// and an eighth of its height taller.
TEST_F(KippelDrawingTest, Radova3OutlinesItsAreasWider)
{
    load(QStringLiteral("RADOVA-3"));
    area(1).Rect = {1000, -1000, 1900, -1400};
    area(1).DigitalFeedback = 1;
    const QImage image = render(QString(), false);
    // (910, -950, 2010, -1450) in display pixels; white on the black plate.
    for (const QRect &edge : {QRect(130, 94, 40, 3), QRect(130, 144, 40, 3), QRect(90, 110, 3, 20),
                              QRect(200, 110, 3, 20)})
        EXPECT_GE(countNear(image, edge, Qt::white, 30), edge.width() * edge.height() / 3)
            << edge.x() << "," << edge.y();
    EXPECT_EQ(countNear(image, QRect(130, 88, 40, 2), Qt::white, 30), 0);
}

} // namespace
