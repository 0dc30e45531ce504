#pragma once

#include <QString>

#include <cstdint>

// One part of a button layout and the areas it carries.
struct SPanelLayoutPartData
{
    // Not filled by the layout-part query; travels with the record.
    std::int32_t Reserved = 0;
    QString PartNumber;
    std::int32_t PartCount = 0;
    QString PartDescription;
    QString AreaIds;
    bool IsAreaGrouped = false;
    QString PartModelName;
};
