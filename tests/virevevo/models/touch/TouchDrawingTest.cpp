#include "TouchFixture.h"

#include "virevevo/panel/drawing/ProgramBitmaps.h"

namespace {

using TouchDrawingTest = TouchFixture;

// The sample's bezels in display pixels (data/device/touch.sql): QUAVIN-1's and the
// MERIN-11 bezels' button 1, button 2 below it, and text areas 26 and 30 at the right.
const QPoint Button1Centre(45, 74);
const QPoint Button1Corner(25, 60);
const QPoint Button2Centre(45, 109);
const QPoint Text17Centre(122, 74);
const QRect Text26(QPoint(430, 95), QPoint(525, 123));
const QRect Text30(QPoint(430, 235), QPoint(525, 263));

QColor pixel(const QImage &image, QPoint p)
{
    return image.pixelColor(p);
}

TEST_F(TouchDrawingTest, MerinCapsAreRoundedInTheCapColourInTheLaserModes)
{
    loadTouch(QStringLiteral("MERIN-1"));
    const QColor cap = doc->m_rgbCap.toQColor();
    doc->m_nMode = EngravingMode::LaserVectors;
    QImage image = render(QStringLiteral("touch-merin1-mode13"), false);
    EXPECT_EQ(pixel(image, Button1Centre), cap);
    EXPECT_EQ(pixel(image, Button1Corner + QPoint(5, 14)), cap) << "the left edge's middle is the cap's";
    EXPECT_NE(pixel(image, Button1Corner), cap) << "the corner is rounded off";
    EXPECT_NE(pixel(image, Text17Centre), cap) << "a text area in the tab order is no cap";

    // In the plain mode the panel base's square caps, larger than the area.
    doc->m_nMode = EngravingMode::Plain;
    image = render(QStringLiteral("touch-merin1-mode11"), false);
    EXPECT_EQ(pixel(image, Button1Corner), cap);
    EXPECT_EQ(pixel(image, Button1Corner - QPoint(5, 4)), cap);

    // The Merin bezels round every area, text areas too.
    loadTouch(QStringLiteral("MERIN-3"));
    area(1).IsButton = 0;
    doc->m_nMode = EngravingMode::LaserBoth;
    image = render(QStringLiteral("touch-merin3-mode14"), false);
    EXPECT_EQ(pixel(image, QPoint(90, 60)), doc->m_rgbCap.toQColor());
}

// MERIN-11's default finish shows the model's bezel with its own buttons in the cap
// colour, as its other finishes do, and prints that bezel.
TEST_F(TouchDrawingTest, Merin11sDefaultFinishShowsItsBezelWithItsButtons)
{
    loadTouch(QStringLiteral("MERIN-11"));
    const QImage image = render(QStringLiteral("touch-merin11-default"), false);
    EXPECT_EQ(pixel(image, Button1Centre), doc->m_rgbCap.toQColor());
    EXPECT_EQ(pixel(image, Button2Centre), doc->m_rgbCap.toQColor());
}

TEST_F(TouchDrawingTest, OnlyAPressedMerin11ButtonIsGrey)
{
    const QColor grey(171, 171, 171);
    loadTouch(QStringLiteral("MERIN-11"), 9431);
    area(1).DigitalFeedback = 1;
    const QImage image = render(QStringLiteral("touch-merin11-pressed"), false);
    EXPECT_EQ(pixel(image, Button1Centre), grey);
    EXPECT_NE(pixel(image, Button1Centre - QPoint(0, 12)), grey) << "5 units below the top";
    EXPECT_EQ(pixel(image, Button2Centre), doc->m_rgbCap.toQColor());

    loadTouch(QStringLiteral("QUAVIN-1"));
    area(1).DigitalFeedback = 1;
    EXPECT_EQ(countNear(render(QString(), false), QRect(25, 60, 40, 28), grey, 0), 0);
}

// The selected area's frame: black only on exactly white caps; on MERIN-1 5 wide in the
// laser modes and 3 otherwise. QUAVIN-1 keeps the panel base's frame.
TEST_F(TouchDrawingTest, TheSelectionFrameIsBlackOnlyOnExactlyWhiteCaps)
{
    struct Frame
    {
        const char *model;
        int finish;
        RgbColor cap;
        int mode;
        QColor ink;
        int width;
    };
    const Frame frames[] = {
        {"MERIN-1", 0, {255, 255, 255}, EngravingMode::LaserVectors, Qt::black, 5},
        {"MERIN-1", 0, {254, 255, 255}, EngravingMode::LaserVectors, Qt::white, 5},
        {"MERIN-1", 0, {255, 255, 255}, EngravingMode::Plain, Qt::black, 3},
        {"MERIN-11", 9431, {0, 0, 0}, EngravingMode::LaserBoth, Qt::white, 3},
        {"QUAVIN-1", 0, {254, 255, 255}, EngravingMode::Plain, Qt::black, 3},
    };
    for (const Frame &f : frames) {
        SCOPED_TRACE(std::string(f.model) + " " + std::to_string(f.mode));
        loadTouch(QString::fromLatin1(f.model), f.finish);
        doc->m_rgbCap = f.cap;
        doc->m_nMode = f.mode;
        const QImage image =
            paint(QColor(128, 128, 128), [&](PaintContext &dc) { panel().DrawAreaPen(dc, *doc, 1); });
        // Across the frame's top edge, above the area's middle.
        const int x = (Button1Corner.x() + Button1Centre.x()) / 2;
        int width = 0;
        for (int y = Button1Corner.y() - 8; y <= Button1Corner.y() + 8; ++y)
            width += image.pixelColor(x, y) == f.ink ? 1 : 0;
        EXPECT_EQ(width, f.width);
    }
}

// MERIN-11's last ten areas serve only the laser modes: in the others they get no frame
// and a double click on them opens nothing.
TEST_F(TouchDrawingTest, Merin11LeavesItsLastTenAreasAloneOutsideTheLaserModes)
{
    loadTouch(QStringLiteral("MERIN-11"), 9431);
    ASSERT_EQ(panel().LastAreaIndex(), 36);
    const QColor frame = doc->m_rgbArea.toQColor();
    const auto framed = [&](const QRect &r) {
        const QImage image =
            paint(QColor(1, 2, 3), [&](PaintContext &dc) { panel().DrawAreaFrames(dc, {0, 0, 600, 430}); });
        return countNear(image, QRect(r.left() + 5, r.top(), r.width() - 10, 1), frame, 0) > 0;
    };
    for (const int mode : {EngravingMode::Plain, EngravingMode::LaserRasters, EngravingMode::LaserVectors}) {
        SCOPED_TRACE(mode);
        doc->m_nMode = mode;
        const bool laser = mode == EngravingMode::LaserVectors;
        EXPECT_TRUE(framed(Text26));
        EXPECT_EQ(framed(Text30), laser);
        view.dialogAreas.clear();
        panel().OnDoubleClick(0, Text30.center().x(), Text30.center().y());
        panel().OnDoubleClick(0, Text26.center().x(), Text26.center().y());
        EXPECT_EQ(view.dialogAreas, laser ? std::vector<int>({30, 26}) : std::vector<int>({26}));
    }
}

TEST_F(TouchDrawingTest, EmbeddedMerin1DrawsNoButtonOutlines)
{
    for (const bool embedded : {false, true}) {
        host.embedded = embedded;
        loadTouch(QStringLiteral("MERIN-1"));
        const QImage plain = render(QString(), false);
        area(1).DigitalFeedback = 1;
        const QImage outlined = render(QString(), false);
        EXPECT_EQ(plain == outlined, embedded) << embedded;
    }
}

TEST_F(TouchDrawingTest, Voskar1DrawsItsOwnBezelScreenAndButtonsInTheLaserModes)
{
    loadTouch(QStringLiteral("VOSKAR-1"));
    const QPoint bezel(100, 30);
    const QPoint screen(437, 275);
    const QPoint button(100, 125);
    doc->m_nMode = EngravingMode::LaserVectors;
    QImage image = render(QStringLiteral("touch-voskar1-mode13"), false);
    EXPECT_EQ(pixel(image, bezel), doc->m_rgbInlay.toQColor());
    EXPECT_EQ(pixel(image, screen), QColor(192, 192, 192));
    EXPECT_EQ(pixel(image, button), doc->m_rgbCap.toQColor());
    EXPECT_EQ(pixel(image, QPoint(0, 0)), QColor(Qt::white)) << "the bezel's corner is rounded";

    // Elsewhere the picture shows bezel, screen and buttons.
    doc->m_nMode = EngravingMode::Plain;
    image = render(QStringLiteral("touch-voskar1-mode11"), false);
    const QImage picture = ProgramBitmaps::byId(doc->m_PanelInfo.PanelImageResId);
    for (const QPoint &p : {bezel, screen, button})
        EXPECT_EQ(pixel(image, p), picture.pixelColor(p)) << p.x() << "," << p.y();
}

} // namespace
