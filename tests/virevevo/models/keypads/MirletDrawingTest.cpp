#include "ModelFamilyFixture.h"

#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/picking/MouseFlags.h"

namespace {

// The sample's HULVAN-9 in display pixels: position 0's long cap 29..73 x 68..124, its
// small caps 29..49 and 53..73 x 77..114; the cap pictures' box 16..86 x 52..140 and a
// cap's body, a long cap's or each small cap's, inside it. Text area 31 is 16..86 x 15..40.
class MirletDrawingTest : public ModelFamilyFixture
{
protected:
    MirletDrawingTest() { load(QStringLiteral("HULVAN-9")); }

    // Page 1 drawn by the print routine on a printer of `dpi`, cut to the panel.
    QImage printAt(int dpi, const QString &name)
    {
        QImage image(175 * dpi / 100, 510 * dpi / 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintContext dc(painter, PaintContext::Device::Printer, dpi, dpi);
            panel().DrawPanelPrint(dc, 1, 1);
        }
        keepTestPicture(image, name);
        return image;
    }

    // Area i in display pixels.
    QRect shownRect(int i)
    {
        RECT r = area(i).Rect;
        panel().ScaleRectForDisplay(&r);
        return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
    }
    void clickOn(int i, unsigned flags)
    {
        const QPoint middle = shownRect(i).center();
        panel().OnButtonUp(flags, middle.x(), middle.y(), nullptr);
    }

    const QColor capFace{236, 228, 212};
    const QColor recess{22, 22, 24};
    const QColor red{255, 0, 0};
};

TEST_F(MirletDrawingTest, EachPositionShowsItsLongCapOrItsPairOfSmallCaps)
{
    area(1).TextLine1 = QStringLiteral("HALL");
    area(8).TextLine1 = QStringLiteral("UP");
    area(9).TextLine1 = QStringLiteral("DN");
    render(QStringLiteral("HULVAN-9"));

    const QImage longCaps = render(QStringLiteral("HULVAN-9-bare"), false);
    As<IButtonCombining>(&panel())->UncombineButton(1);
    const QImage smallCaps = render(QStringLiteral("HULVAN-9-uncombined"), false);
    // The long cap is one body across the position; the pair is two with a gap between.
    EXPECT_EQ(longCaps.pixelColor(51, 96), capFace);
    EXPECT_NE(smallCaps.pixelColor(51, 96), capFace);
    for (const QPoint middle : {QPoint(39, 95), QPoint(63, 95)}) {
        EXPECT_EQ(longCaps.pixelColor(middle), capFace);
        EXPECT_EQ(smallCaps.pixelColor(middle), capFace);
    }
    // Around the body, the position's recess; beyond the box, the housing.
    EXPECT_EQ(longCaps.pixelColor(18, 96), recess);
    EXPECT_NE(longCaps.pixelColor(12, 96), recess);
}

// Printed, a cap picture stands where the panel's own picture puts its position: both
// scaled by dpi / 100. At 1200 dpi trunc(dpi / 90) = 13 would push the long cap's body
// out over the recess to the right of it.
TEST_F(MirletDrawingTest, PrintedCapPicturesScaleWithThePanelPicture)
{
    for (const int dpi : {600, 1200}) {
        SCOPED_TRACE(dpi);
        const QImage page = printAt(dpi, QStringLiteral("HULVAN-9-print-%1").arg(dpi));
        const double s = dpi / 100.0;
        const auto at = [&](double x, double y) { return page.pixelColor(int(x * s), int(y * s)); };
        EXPECT_EQ(countNear(page, QRect(int(40 * s), int(90 * s), 3, 3), capFace, 8), 9);
        // The body ends at 77; the recess reaches 86.
        EXPECT_EQ(countNear(page, QRect(int(80 * s), int(96 * s), 3, 3), recess, 8), 9);
        EXPECT_EQ(at(20, 96), recess);
    }
}

// Outlines show on the screen around a highlighted cap, never on paper.
TEST_F(MirletDrawingTest, OutlinesOnTheScreenNoneInPrint)
{
    area(1).DigitalFeedback = 1;
    area(31).DigitalFeedback = 1;
    const QImage screen = render(QStringLiteral("HULVAN-9-outlines"), false);
    // A long cap's outline grows by a fifth of its width and a sixth of its height.
    expectRing(screen, QRect(QPoint(18, 57), QPoint(81, 131)), Qt::white);
    // A text area's is its own rectangle, tinted.
    EXPECT_EQ(countNear(screen, QRect(QPoint(20, 20), QPoint(80, 35)), QColor(238, 234, 224), 0), 0);
    EXPECT_GT(countNear(screen, QRect(QPoint(95, 20), QPoint(155, 35)), QColor(238, 234, 224), 0), 900);

    const QImage page = printAt(1200, QStringLiteral("HULVAN-9-outlines-print"));
    EXPECT_EQ(countNear(page, QRect(18 * 12 - 4, 80 * 12, 9, 400), Qt::white, 30), 0);
    EXPECT_EQ(countNear(page, QRect(50 * 12, 57 * 12 - 4, 200, 9), Qt::white, 30), 0);
}

// A click and a Ctrl-click pick the two small caps of a position: both are framed, as
// the combine takes both, not only the one picked last; a plain click then frames one.
TEST_F(MirletDrawingTest, EveryPickedCapIsFramed)
{
    // Position 2 shows its small caps 8 and 9.
    clickOn(8, 0);
    clickOn(9, MouseFlags::MkControl);
    ASSERT_TRUE(As<IButtonCombining>(&panel())->CanCombineSelection());
    const auto framed = [&](const QImage &image, int i) {
        // The middle half of the cap's top and bottom edges carries the selected frame.
        const QRect cap = shownRect(i);
        int pixels = 0;
        for (const int y : {cap.top(), cap.bottom()})
            pixels += countNear(image, QRect(cap.center().x() - cap.width() / 4, y - 1, cap.width() / 2, 3), Qt::black, 30);
        return pixels >= cap.width();
    };
    const QImage both = render(QStringLiteral("HULVAN-9-two-picked"), false);
    EXPECT_TRUE(framed(both, 8));
    EXPECT_TRUE(framed(both, 9));

    clickOn(9, 0);
    const QImage one = render(QStringLiteral("HULVAN-9-one-picked"), false);
    EXPECT_FALSE(framed(one, 8));
    EXPECT_TRUE(framed(one, 9));
}

// A text area shows its level as a bar filling it from its right edge, in full shade;
// a cap shows the keypad's bar over it.
TEST_F(MirletDrawingTest, TextAreaLevelsFillFromTheRightEdge)
{
    area(31).AnalogFeedback = 50;
    area(1).AnalogFeedback = 1;
    const QImage image = render(QStringLiteral("HULVAN-9-levels"), false);
    // Half of the area's 695 units from its right edge at 860: 513..860, pixels 51..85.
    const QRect level(QPoint(51, 15), QPoint(85, 39));
    EXPECT_EQ(countNear(image, level, red, 0), level.width() * level.height());
    EXPECT_EQ(countNear(image, QRect(QPoint(16, 15), QPoint(50, 39)), red, 0), 0);
    EXPECT_EQ(area(31).AnalogFeedback, 50);
    // The cap's bar, 4 pixels high up to the point 30 units over the cap, centred on the
    // cap widened by 15 at its right: 295 + 225 - 110 .. 745 + 110 - 225.
    const QRect bar(QPoint(41, 61), QPoint(62, 64));
    EXPECT_EQ(countNear(image, bar, red, 0), bar.width() * bar.height());
    EXPECT_EQ(countNear(image, image.rect(), red, 0), level.width() * level.height() + bar.width() * bar.height());
}

} // namespace
