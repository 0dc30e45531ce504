/*
 * Draws a picture into an in-memory image and compares single pixels of it with expected colours,
 * so that a test can look at what was painted. A failed comparison carries the position and both
 * colours in its message.
 */
#include "Probe.h"

#include <QColor>
#include <QPainter>

#include <cstdlib>

QImage rendered(const Picture &picture, const QSize &canvas, const QRectF &target)
{
    QImage image(canvas, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must come before any drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.draw(painter, target);
    return image;
}

::testing::AssertionResult colourAt(const QImage &canvas, QPoint at, QRgb expected, int tolerance)
{
    if (!canvas.rect().contains(at))
        return ::testing::AssertionFailure() << "(" << at.x() << ", " << at.y() << ") is off the canvas";
    const QRgb actual = canvas.pixel(at);
    // Each channel is compared by itself: a red of 224 with a tolerance of 8 accepts 216 to 232.
    const bool near = std::abs(qRed(actual) - qRed(expected)) <= tolerance
                      && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
                      && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << at.x() << ", " << at.y() << ") "
                                         << QColor(actual).name().toStdString() << " instead of "
                                         << QColor(expected).name().toStdString();
}
