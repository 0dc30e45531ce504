#pragma once

#include <QString>

#include <cstdint>

// One alternative button layout of a finish.
struct SPanelLayoutInfo
{
    std::int32_t LayoutId = 0;
    std::int32_t LayoutConfiguration = 0;
    QString ThumbnailLayoutImageFileName;
    QString LayoutImageFileName;
    QString LayoutPrintImageFileName;
    std::int32_t LayoutImageWidth = 0;
    std::int32_t LayoutImageHeight = 0;
    std::int32_t LayoutImageTop = 0;
    std::int32_t LayoutImageLeft = 0;
    std::uint8_t IsDefault = 0;
    // Comma-separated ids of the buttons that the layout shows.
    QString LayoutButtonIdVisible;
};
