/*
 * Loads the sample faceplate from the sample folder, checks its format, frame and size, then
 * renders it and probes one pixel in each drawn part. The expected positions and colours come from
 * SampleFaceplate.h, so the test follows that header when the layout changes.
 */
#include "Probe.h"

#include "data/pictures/SampleFaceplate.h"
#include "platform/pictures/PictureLoader.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The faceplate the build drew, at 100 pixels to the inch.
TEST(SampleFaceplate, TheBuiltPictureShowsBezelInlayAndCaps)
{
    using namespace SampleFaceplate;
    const Picture picture = loadPicture(sampleDir() + QStringLiteral("/Database/Images/Dovizero/sample-faceplate.emf"));
    ASSERT_FALSE(picture.isNull()) << picture.errorString().toStdString();
    EXPECT_EQ(picture.format(), Picture::Format::Emf);
    // An EMF frame is measured in hundredths of a millimetre: 6 inches are 152.4 mm, hence 15240.
    EXPECT_EQ(picture.emfFrame(), QRect(0, 0, 15240, 7620)); // six inches by three
    EXPECT_EQ(picture.size(), QSizeF(extent));

    const QImage canvas = rendered(picture, {600, 300}, {0, 0, 600, 300});
    // Picture units to canvas pixels: a height of 1500 units is pixel row 150.
    const auto pixel = [](QPoint units) { return units / 10; };
    EXPECT_TRUE(colourAt(canvas, pixel({bezel.left() + 150, 1500}), bezelColor)) << "bezel";
    // Two pixels in from the bezel's corner the white canvas must still show through.
    EXPECT_TRUE(colourAt(canvas, pixel(bezel.topLeft() + QPoint(20, 20)), qRgb(255, 255, 255)))
        << "outside the bezel's rounded corner";
    EXPECT_TRUE(colourAt(canvas, pixel(inlay.center()), inlayColor)) << "inlay";
    EXPECT_TRUE(colourAt(canvas, pixel({extent.width() / 2, dividerY}), dividerColor)) << "divider";
    for (const Cap &cap : caps)
        EXPECT_TRUE(colourAt(canvas, pixel(cap.rect.center()), cap.color)) << "cap at " << cap.rect.left();
}

} // namespace
