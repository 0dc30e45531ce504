#pragma once

#include <QPainter>
#include <QTransform>

// The context places shapes in device pixels with the painter's own transform already
// counted in (the view's scrolling and scale, the page origin of a print job): they are
// drawn with that transform set aside, else it would move them a second time.
template <class Draw>
void drawInDevicePixels(QPainter &painter, Draw &&draw)
{
    const QTransform world = painter.worldTransform();
    if (world.isIdentity()) {
        draw();
        return;
    }
    painter.resetTransform();
    draw();
    painter.setWorldTransform(world);
}
