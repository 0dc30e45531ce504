#pragma once

#include <QColor>

// A colour as the device database stores it: three components 0..255.
struct RgbColor
{
    int red = 0;
    int green = 0;
    int blue = 0;

    QColor toQColor() const { return QColor(red, green, blue); }

    friend bool operator==(const RgbColor &, const RgbColor &) = default;
};
