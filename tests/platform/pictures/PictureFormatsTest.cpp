#include "Probe.h"

#include "platform/pictures/PictureLoader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {

// 40 by 20: the left half red, the right half blue.
QImage halves()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(kRed);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 20; x < image.width(); ++x)
            image.setPixel(x, y, kBlue);
    return image;
}

const QByteArray kSvgHalves = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
  <rect x="0" y="0" width="20" height="20" fill="#e01010"/>
  <rect x="20" y="0" width="20" height="20" fill="#1020e0"/>
</svg>
)";

struct FormatCase
{
    const char *name;
    const char *file;
    // Qt's writer format for the bitmap; none for the SVG text.
    const char *writerFormat;
    Picture::Format format;
    int tolerance = 8;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const FormatCase &c, std::ostream *out)
{
    *out << c.name;
}

class PictureFormats : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(PictureFormats, LoadAndDrawOntoTheirTarget)
{
    const FormatCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8(c.file));
    if (c.writerFormat) {
        QImageWriter writer(path, c.writerFormat);
        writer.setQuality(95);
        ASSERT_TRUE(writer.write(halves())) << writer.errorString().toStdString();
    } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kSvgHalves) == kSvgHalves.size());
    }

    const Picture picture = loadPicture(path);
    ASSERT_FALSE(picture.isNull()) << picture.errorString().toStdString();
    EXPECT_EQ(picture.format(), c.format);
    EXPECT_EQ(picture.size(), QSizeF(40, 20));
    EXPECT_TRUE(picture.emfFrame().isEmpty());

    // Stretched to three times the size, inset in a white canvas.
    const QImage canvas = rendered(picture, {160, 100}, {20, 20, 120, 60});
    EXPECT_TRUE(colourAt(canvas, {50, 50}, kRed, c.tolerance)) << "left half";
    EXPECT_TRUE(colourAt(canvas, {110, 50}, kBlue, c.tolerance)) << "right half";
    EXPECT_TRUE(colourAt(canvas, {10, 50}, kWhite, 0)) << "left of the target";
    EXPECT_TRUE(colourAt(canvas, {80, 90}, kWhite, 0)) << "below the target";
}

INSTANTIATE_TEST_SUITE_P(
    EachFormat, PictureFormats,
    ::testing::Values(FormatCase{.name = "png", .file = "halves.png", .writerFormat = "png", .format = Picture::Format::Bitmap},
                      FormatCase{.name = "bmp", .file = "halves.bmp", .writerFormat = "bmp", .format = Picture::Format::Bitmap},
                      FormatCase{.name = "jpeg",
                                 .file = "halves.jpg",
                                 .writerFormat = "jpeg",
                                 .format = Picture::Format::Bitmap,
                                 .tolerance = 24},
                      FormatCase{.name = "svg", .file = "halves.svg", .writerFormat = nullptr, .format = Picture::Format::Svg},
                      // Names in the device database do not always tell the format.
                      FormatCase{.name = "png_named_bmp", .file = "halves.bmp", .writerFormat = "png", .format = Picture::Format::Bitmap},
                      FormatCase{.name = "svg_named_png", .file = "halves.png", .writerFormat = nullptr, .format = Picture::Format::Svg}),
    [](const ::testing::TestParamInfo<FormatCase> &param) { return std::string(param.param.name); });

// A drawing stays a drawing: drawn ten times its natural size, its edge stays sharp
// where a bitmap made at the natural size would blur across several pixels.
TEST(PictureFormats, SvgStaysSharpWhenEnlarged)
{
    const Picture picture = Picture::fromSvg(kSvgHalves);
    ASSERT_EQ(picture.format(), Picture::Format::Svg);
    const QImage canvas = rendered(picture, {400, 200}, {0, 0, 400, 200});
    EXPECT_TRUE(colourAt(canvas, {198, 100}, kRed, 0));
    EXPECT_TRUE(colourAt(canvas, {201, 100}, kBlue, 0));
}

} // namespace
