/*
 * Draws text in each face and judges the pixels: the ink must lie where the metrics put it, the
 * program's own faces must differ from the fallback, and the two transport faces must draw a solid
 * and a hollow square. Every image is made with the same pixel size, canvas and origin, so two
 * faces can be compared pixel by pixel. The probes then reduce an image to a count or a bounding
 * box of dark pixels.
 */
#include "Faces.h"
#include "ImageProbes.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// The start of the baseline, not a top left corner: 140 rows lie above it for tall glyphs and 60
// below for descenders.
const QPoint origin(20, 140);

QFont sized(const QString &family)
{
    QFont font(family);
    // A size in pixels keeps the results independent of the screen's resolution, which a point
    // size would not.
    font.setPixelSize(100);
    return font;
}

QImage render(const QFont &font, const QString &text)
{
    QImage image(800, 200, QImage::Format_Grayscale8);
    // A new QImage has undefined pixels, which would count as ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin, text);
    return image;
}

bool inked(const QImage &image, int x, int y)
{
    // Antialiased edges come out grey; only pixels darker than the middle count.
    return qGray(image.pixel(x, y)) < 128;
}

int inkIn(const QImage &image, const QRect &area)
{
    int count = 0;
    // QRect's bottom and right are inclusive, hence the <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += inked(image, x, y);
    return count;
}

QRect inkBounds(const QImage &image)
{
    // Uniting with a null rectangle gives the other one, so the first inked pixel sets the bounds
    // and a blank image leaves them empty.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}


TEST(FaceRendering, InksWhereTheTextIs)
{
    for (const Face &face : faces) {
        SCOPED_TRACE(face.requested.toStdString());
        const QFont font = sized(face.requested);
        const QImage image = render(font, face.sample);
        // boundingRect is relative to the baseline's start, so it has to be moved to where the
        // text was drawn.
        const QRect text = QFontMetrics(font).boundingRect(face.sample).translated(origin);
        const QRect ink = inkBounds(image);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(text.adjusted(-2, -2, 2, 2).contains(ink));
        // Real glyphs, not a hairline or a missing-glyph box: a good share of the line inked.
        EXPECT_GT(inkIn(image, ink), ink.width() * ink.height() / 10);
    }
}

TEST(FaceRendering, OwnFacesDrawTheirOwnGlyphsNotAFallback)
{
    // No such family exists, so this shows what Qt draws when a face is not found.
    const QImage fallback = render(sized(missingFace), QStringLiteral("ABC Volume"));
    for (const Face &face : faces) {
        // Arial is the system's face, which may well be the fallback itself.
        if (face.requested == QStringLiteral("Arial"))
            continue;
        SCOPED_TRACE(face.requested.toStdString());
        const QImage own = render(sized(face.requested), QStringLiteral("ABC Volume"));
        EXPECT_GT(pixelsDiffering(own, fallback), 2000);
    }
}

// A stop symbol is a square: the filled face inks it solid, the outline face only its
// edge. No letter B of a fallback face does either.
TEST(FaceRendering, TransportFacesDrawTheStopSymbolFilledAndAsOutline)
{
    const QImage filled = render(sized(QStringLiteral("Talvorin Transport")), QStringLiteral("B"));
    const QRect square = inkBounds(filled);
    ASSERT_GT(square.width(), 40);
    EXPECT_NEAR(square.width(), square.height(), 2);
    // At least 97 percent solid: a 70 by 70 square needs more than 4753 of its 4900 pixels.
    EXPECT_GT(inkIn(filled, square), square.width() * square.height() * 97 / 100);

    const QImage outline =
        render(sized(QStringLiteral("Talvorin Transport Outline")), QStringLiteral("B"));
    const QRect edge = inkBounds(outline);
    EXPECT_TRUE(edge.contains(square));
    EXPECT_FALSE(inked(outline, edge.center().x(), edge.center().y()));
    // Two pixels in from the left, halfway down, must fall on the outline's stroke, while the
    // centre must stay empty.
    EXPECT_TRUE(inked(outline, edge.left() + 2, edge.center().y()));
    EXPECT_LT(inkIn(outline, edge), edge.width() * edge.height() / 2);
}

} // namespace
