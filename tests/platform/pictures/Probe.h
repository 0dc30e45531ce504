#pragma once

#include "platform/pictures/Picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSize>

// `picture` drawn onto a white canvas of `canvas` pixels, filling `target`.
QImage rendered(const Picture &picture, const QSize &canvas, const QRectF &target);

// The colour of the canvas pixel at `at` is `expected`, give or take `tolerance` on each
// channel for anti-aliasing and JPEG.
::testing::AssertionResult colourAt(const QImage &canvas, QPoint at, QRgb expected, int tolerance = 8);
