#pragma once

#include <QString>

#include <cstdint>

// One part of a combinable panel's bezel with its screen and print pictures.
struct SBezelPartAreaImage
{
    QString PartNumber;
    QString PartModelName;
    QString PartDescription;
    std::int32_t SingleAreaId = 0;
    QString PartImageFileName;
    QString PrintPartImageFileName;
    std::int32_t PartImageLeft = 0;
    std::int32_t PartImageTop = 0;
    std::int32_t PartImageWidth = 0;
    std::int32_t PartImageHeight = 0;
    bool DrawOnScreen = false;
    bool DrawOnPrint = false;
    bool IncludePartInOrder = false;
    QString LayoutRepresentation;
    bool IsAreaGrouped = false;
    QString GroupedAreaid;
    std::int32_t ZOrder = 0;
};
