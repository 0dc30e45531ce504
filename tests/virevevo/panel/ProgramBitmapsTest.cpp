#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

// An id no program bitmap or model family uses.
constexpr int FreeId = 9901;

QImage filled(const QColor &color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Every paint asks for its pictures again: a registered picture is drawn once, until
// its drawing is replaced, and a caller that changes its copy leaves the next paint's alone.
TEST(ProgramBitmaps, APictureIsDrawnOnceAndSharedUntilItsDrawingIsReplaced)
{
    int drawn = 0;
    ProgramBitmaps::registerBitmap(FreeId, [&drawn] {
        ++drawn;
        return filled(Qt::red);
    });
    QImage first = ProgramBitmaps::byId(FreeId);
    const QImage second = ProgramBitmaps::byId(FreeId);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(second, filled(Qt::red));

    first.invertPixels();
    EXPECT_EQ(ProgramBitmaps::byId(FreeId), filled(Qt::red));

    ProgramBitmaps::registerBitmap(FreeId, [] { return filled(Qt::blue); });
    EXPECT_EQ(ProgramBitmaps::byId(FreeId), filled(Qt::blue));
    EXPECT_EQ(drawn, 1);

    EXPECT_TRUE(ProgramBitmaps::byId(FreeId + 1).isNull());
    EXPECT_TRUE(ProgramBitmaps::byId(0).isNull());
}

// The key colour is left out of what is painted; a picture changed since the last paint,
// or another key colour, is masked afresh.
TEST(ProgramBitmaps, TheKeyColourStaysUnpaintedAsThePictureChanges)
{
    const auto paint = [](const QImage &bitmap, const QColor &key) {
        QImage canvas(4, 4, QImage::Format_RGB32);
        canvas.fill(Qt::green);
        QPainter painter(&canvas);
        ProgramBitmaps::paintTransparent(painter, bitmap, QRectF(0, 0, 4, 4), key);
        painter.end();
        return canvas;
    };
    QImage bitmap = filled(Qt::red);
    bitmap.setPixelColor(1, 1, Qt::white);
    for (int pass = 0; pass < 2; ++pass) {
        const QImage once = paint(bitmap, Qt::white);
        EXPECT_EQ(once.pixelColor(1, 1), QColor(Qt::green)) << pass;
        EXPECT_EQ(once.pixelColor(2, 2), QColor(Qt::red)) << pass;
    }

    bitmap.setPixelColor(2, 2, Qt::white);
    EXPECT_EQ(paint(bitmap, Qt::white).pixelColor(2, 2), QColor(Qt::green));
    const QImage byRed = paint(bitmap, Qt::red);
    EXPECT_EQ(byRed.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(byRed.pixelColor(0, 0), QColor(Qt::green));
}

} // namespace
