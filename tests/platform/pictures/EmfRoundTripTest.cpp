/*
 * Writes pictures with EmfWriter, loads them again and checks colours at chosen points, so that
 * writer, loader and drawing are tested as one chain. One set of shapes and one table of probes,
 * both in thousandths of an inch, serve the screen and the PDF tests; expectShapes scales the
 * probes to each canvas. A change to a shape therefore needs its probes changed too. The remaining
 * tests cover text and images, replacing a saved file, and a picture with nothing drawn.
 */
#include "ImageProbes.h"
#include "Probe.h"

#include "platform/pictures/EmfWriter.h"
#include "platform/pictures/PictureLoader.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Three inches by one, in thousandths of an inch. No shape comes near the frame's
// edges, so the ink's bounds are far from the frame: drawing that maps the wrong one
// onto the target moves every shape.
constexpr QSize kExtent{3000, 1000};
constexpr QRgb kEmfRed = qRgb(0xd0, 0x20, 0x20);
constexpr QRgb kEmfYellow = qRgb(0xf0, 0xc0, 0x10);
constexpr QRgb kEmfGreen = qRgb(0x20, 0xa0, 0x40);
constexpr QRgb kEmfBlue = qRgb(0x20, 0x40, 0xc0);
constexpr QRgb kEmfMagenta = qRgb(0xc0, 0x20, 0xc0);
constexpr QRgb kEmfBlack = qRgb(0, 0, 0);

// Brush and pen stay set until changed, so the order of the calls matters: without setNoBrush the
// outlined rectangle would be filled with the polygon's blue, and its inner probe expects white.
QByteArray shapes()
{
    EmfWriter emf(kExtent);
    emf.setBrush(QColor(kEmfRed));
    emf.drawRectangle({200, 200, 400, 600});
    emf.setBrush(QColor(kEmfYellow));
    emf.drawRoundedRectangle({800, 200, 400, 600}, {200, 200});
    emf.setBrush(QColor(kEmfGreen));
    emf.drawEllipse({1400, 200, 400, 600});
    emf.setBrush(QColor(kEmfBlue));
    // The triangle narrows upwards from a base 400 wide: at y 250 it spans only about 2183 to
    // 2217, which leaves the probe at x 2030 well outside.
    emf.drawPolygon(QPolygon({QPoint(2000, 800), QPoint(2400, 800), QPoint(2200, 200)}));
    emf.setNoBrush();
    emf.setPen(QColor(kEmfMagenta), 20);
    emf.drawRectangle({2600, 200, 300, 600});
    emf.setPen(QColor(kEmfBlack), 40);
    emf.drawPolyline(QPolygon({QPoint(200, 900), QPoint(2800, 900)}));
    return emf.toByteArray();
}

struct Probe
{
    const char *what;
    QPoint at; // thousandths of an inch
    QRgb colour;
};

// Points lie in the middle of a shape or just past an edge that a wrong drawing would cross. The
// rounding ellipse of 200 by 200 gives a corner radius of 100 centred on (900, 300): (835, 235) is
// about 92 away and filled, (805, 205) about 134 away and white. Were 200 taken as the radius, the
// first would be white too.
const Probe kProbes[] = {
    {"rectangle", {400, 500}, kEmfRed},
    {"rounded rectangle", {1000, 500}, kEmfYellow},
    {"outside the rounded corner", {805, 205}, kWhite},
    // The corner is the size of the rounding ellipse, not its radii.
    {"inside the rounded corner", {835, 235}, kEmfYellow},
    {"ellipse", {1600, 500}, kEmfGreen},
    {"outside the ellipse, inside its box", {1412, 212}, kWhite},
    {"polygon", {2200, 600}, kEmfBlue},
    {"beside the polygon", {2030, 250}, kWhite},
    {"unfilled rectangle's outline", {2600, 500}, kEmfMagenta},
    {"inside the unfilled rectangle", {2750, 500}, kWhite},
    {"polyline", {1500, 900}, kEmfBlack},
    {"below the polyline", {1500, 960}, kWhite},
    {"frame margin", {100, 100}, kWhite},
};

// Each probe on a canvas where the picture fills `target`, one inch being `pixelsPerInch`.
void expectShapes(const QImage &canvas, QPointF target, double pixelsPerInch)
{
    for (const Probe &probe : kProbes) {
        // With the target at (50, 50) and 200 pixels to the inch, the probe (400, 500) lands on
        // pixel (130, 150).
        const QPointF pixel = target + QPointF(probe.at) * pixelsPerInch / 1000.0;
        EXPECT_TRUE(colourAt(canvas, pixel.toPoint(), probe.colour)) << probe.what;
    }
}

TEST(EmfRoundTrip, WrittenShapesLoadAndDrawWhereTheyWereDrawn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shapes.emf"));
    QString error;
    ASSERT_TRUE(EmfWriter(kExtent).save(path, &error)) << error.toStdString(); // a first version
    QFile file(path);
    // Opening for writing only empties the file, so nothing of the blank picture saved above can
    // be what loads.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(shapes()) > 0);
    file.close();

    const Picture picture = loadPicture(path);
    ASSERT_FALSE(picture.isNull()) << picture.errorString().toStdString();
    EXPECT_EQ(picture.format(), Picture::Format::Emf);
    // Three inches are 76.2 millimetres, so 3000 becomes 7620 and 1000 becomes 2540.
    EXPECT_EQ(picture.emfFrame(), QRect(0, 0, 7620, 2540)); // hundredths of a millimetre
    // The size comes back in the writer's unit, thousandths of an inch, and not in the frame's.
    EXPECT_EQ(picture.size(), QSizeF(kExtent));

    // 200 pixels to the inch, the target inset in a larger canvas: nothing spills out.
    const QImage canvas = rendered(picture, {700, 300}, {50, 50, 600, 200});
    expectShapes(canvas, {50, 50}, 200);
    EXPECT_TRUE(colourAt(canvas, {25, 150}, kWhite)) << "left of the target";
    EXPECT_TRUE(colourAt(canvas, {350, 275}, kWhite)) << "below the target";
}

TEST(EmfRoundTrip, TextAndImagesLoadAndDrawWhereTheyWereDrawn)
{
    EmfWriter emf(kExtent);
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(QColor(kEmfBlue));
    // Only this one pixel is red. Stretched to 800 by 400, each pixel covers 200 by 200 units, or
    // 20 by 20 on the canvas below, so red fills 20 to 40 both ways and an image drawn upside down
    // would show blue at (25, 25).
    image.setPixelColor(0, 0, QColor(kEmfRed)); // the top row stays on top
    emf.drawImage({200, 200, 800, 400}, image);
    emf.setTextColor(QColor(kEmfGreen));
    emf.setFont(QStringLiteral("Arial"), 300, true);
    // The text's point is its baseline, row 70 at 100 pixels to the inch. M has no descender, so
    // row 85 must stay white; text hung from the point by its top would put ink there.
    emf.drawText({1200, 700}, QStringLiteral("MMMM"), {1200, 400, 1600, 400});

    const QImage canvas = rendered(Picture::fromEmf(emf.toByteArray()), {300, 100}, {0, 0, 300, 100});
    EXPECT_TRUE(colourAt(canvas, {25, 25}, kEmfRed));
    EXPECT_TRUE(colourAt(canvas, {80, 45}, kEmfBlue));
    EXPECT_TRUE(colourAt(canvas, {80, 65}, kWhite)) << "below the image";
    EXPECT_GT(countNear(canvas, QRect(115, 35, 175, 40), QColor(kEmfGreen), 40), 500)
        << "the text's ink above its baseline";
    EXPECT_TRUE(colourAt(canvas, {200, 85}, kWhite)) << "nothing below the baseline";
}

TEST(EmfRoundTrip, SaveReplacesTheFileWholeAndReportsFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shapes.emf"));
    QString error;
    ASSERT_TRUE(EmfWriter(kExtent).save(path, &error)) << error.toStdString();
    EmfWriter writer(kExtent);
    writer.setBrush(QColor(kEmfRed));
    // Fills the whole extent, so the middle is red only if this second save took the place of the
    // blank picture.
    writer.drawRectangle({0, 0, 3000, 1000});
    ASSERT_TRUE(writer.save(path, &error)) << error.toStdString();
    EXPECT_TRUE(colourAt(rendered(loadPicture(path), {30, 10}, {0, 0, 30, 10}), {15, 5}, kEmfRed));

    // The folder does not exist, so the save has to fail and fill in the error.
    EXPECT_FALSE(writer.save(dir.filePath(QStringLiteral("no such folder/shapes.emf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(EmfRoundTrip, APictureWithNothingDrawnKeepsItsSize)
{
    const Picture picture = Picture::fromEmf(EmfWriter(kExtent).toByteArray());
    ASSERT_FALSE(picture.isNull()) << picture.errorString().toStdString();
    EXPECT_EQ(picture.size(), QSizeF(kExtent));
    const QImage canvas = rendered(picture, {60, 20}, {0, 0, 60, 20});
    // A tolerance of 0 lets not even a faint mark pass.
    EXPECT_TRUE(colourAt(canvas, {30, 10}, kWhite, 0));
}

// Ink in a printed PDF, as poppler rasterises it.
TEST(EmfRoundTrip, PrintsToPdfWithInkWhereTheShapesAre)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("shapes.pdf"));
    {
        // The scope closes the PDF before pdftoppm opens it.
        QPdfWriter writer(pdf);
        // At 200 dots to the inch, a page of 3 by 1 inches without margins measures 600 by 200,
        // the very rectangle the picture is drawn into. Rasterising at 200 again makes one page
        // unit one pixel, so the probes apply with no offset.
        writer.setResolution(200);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(3, 1), QPageSize::Inch), QPageLayout::Portrait, {}));
        QPainter painter(&writer);
        Picture::fromEmf(shapes()).draw(painter, {0, 0, 600, 200});
        ASSERT_TRUE(painter.end());
    }

    QProcess pdftoppm;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile the output is the prefix plus .png, without a page number.
    pdftoppm.start(QStringLiteral("pdftoppm"), {"-r", "200", "-png", "-singlefile", pdf, prefix});
    // waitForFinished is also false when the program could not be started; errorString then tells
    // why.
    ASSERT_TRUE(pdftoppm.waitForFinished() && pdftoppm.exitCode() == 0)
        << pdftoppm.errorString().toStdString() << pdftoppm.readAllStandardError().toStdString();
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_EQ(page.size(), QSize(600, 200));
    expectShapes(page, {0, 0}, 200);
}

} // namespace
