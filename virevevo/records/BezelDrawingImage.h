#pragma once

#include <QString>

#include <cstdint>

// One image the device database draws over a finish's bezel, in layout units.
struct SBezelDrawingImage
{
    QString ImageFileName;
    QString PrintImageFileName;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t ZOrder = 0;
    std::uint8_t DrawOnScreen = 0;
    std::uint8_t DrawOnPrint = 0;
};
