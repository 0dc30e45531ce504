#pragma once

#include "platform/painting/RectTypes.h"

#include <QByteArray>
#include <QString>

#include <array>

// The shipping label's form: rectangles in thousandths of an inch with y growing upwards.
struct SShippingLabelLayout
{
    static constexpr int RowCount = 5;

    RECT Frame;
    std::array<RECT, RowCount> ValueRects{};
    RECT PictureRect;
    std::array<QString, RowCount> Captions;
    std::array<RECT, RowCount> CaptionRects{};
    // The finished label as an enhanced metafile; empty until it has been drawn.
    QByteArray Label;
    // Makes the Order Shipping Label command available.
    bool Enabled = false;
};
