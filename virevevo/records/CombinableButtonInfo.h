#pragma once

#include <QString>

#include <cstdint>

// One button of the combinable-buttons panel: which areas it hides, with which it may
// combine, and how it splits and unsplits.
struct SCombinableButtonInfo
{
    std::int32_t VisibleButtonAreaId = 0;
    std::int32_t SpacesTaken = 0;
    QString NonVisibleButtonAreaId;
    QString CombinableWithButtonAreaId;
    bool InitiallyVisible = false;
    bool CanSplit = false;
    QString SplitIntoButtonAreaId;
    bool CanUnsplit = false;
    std::int32_t UnsplitIntoButtonAreaId = 0;
};
