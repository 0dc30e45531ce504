#pragma once

#include "platform/pictures/Picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSize>

// The plain colours the picture tests write and look for.
inline constexpr QRgb kRed = qRgb(0xe0, 0x10, 0x10);
inline constexpr QRgb kGreen = qRgb(0x10, 0xc0, 0x20);
inline constexpr QRgb kBlue = qRgb(0x10, 0x20, 0xe0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);

// `picture` drawn onto a white canvas of `canvas` pixels, filling `target`.
QImage rendered(const Picture &picture, const QSize &canvas, const QRectF &target);

// The colour of the canvas pixel at `at` is `expected`, give or take `tolerance` on each
// channel for anti-aliasing and JPEG.
::testing::AssertionResult colourAt(const QImage &canvas, QPoint at, QRgb expected, int tolerance = 8);
