#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

// A pixel within `tolerance` of the colour on every channel.
inline bool isNear(const QColor &c, const QColor &color, int tolerance)
{
    return std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance
           && std::abs(c.blue() - color.blue()) <= tolerance;
}

// Pixels of the rectangle (in pixels) within `tolerance` of the colour on every channel.
inline int countNear(const QImage &image, const QRect &r, const QColor &color, int tolerance = 40)
{
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += isNear(image.pixelColor(x, y), color, tolerance) ? 1 : 0;
    return count;
}

// The smallest rectangle holding the pixels of `r` near the colour (countNear's rule);
// null when there are none.
inline QRect boundsNear(const QImage &image, const QRect &r, const QColor &color, int tolerance = 40)
{
    QRect bounds;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isNear(image.pixelColor(x, y), color, tolerance))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Pixels in which two pictures of one size differ.
inline int pixelsDiffering(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// The ring probe: a frame of `ink` along the rectangle's four edges (within a pixel, over
// the middle half of each side) and none a few pixels outside it.
inline void expectRing(const QImage &image, const QRect &ring, const QColor &ink)
{
    const int midX = ring.center().x();
    const int midY = ring.center().y();
    const int spanX = ring.width() / 4;
    const int spanY = ring.height() / 4;
    const QRect edges[] = {
        QRect(ring.left() - 1, midY - spanY, 3, 2 * spanY),  QRect(ring.right() - 1, midY - spanY, 3, 2 * spanY),
        QRect(midX - spanX, ring.top() - 1, 2 * spanX, 3),   QRect(midX - spanX, ring.bottom() - 1, 2 * spanX, 3),
    };
    for (const QRect &edge : edges)
        EXPECT_GE(countNear(image, edge, ink, 30), edge.width() * edge.height() / 3)
            << "edge at " << edge.x() << "," << edge.y();
    const QRect outside[] = {
        QRect(ring.left() - 6, midY - spanY, 2, 2 * spanY),  QRect(ring.right() + 5, midY - spanY, 2, 2 * spanY),
        QRect(midX - spanX, ring.top() - 6, 2 * spanX, 2),   QRect(midX - spanX, ring.bottom() + 5, 2 * spanX, 2),
    };
    for (const QRect &beyond : outside)
        EXPECT_EQ(countNear(image, beyond, ink, 30), 0) << "beyond at " << beyond.x() << "," << beyond.y();
}
