#pragma once

#include "platform/painting/RectTypes.h"

#include <QString>

#include <cstdint>

// How the panel-layout strip (the alternative layouts) is placed and drawn.
struct SLayoutControlSettings
{
    QString Placement;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t ColumnCount = 0;
    std::int32_t PanelLayoutWidth = 0;
    std::int32_t PanelLayoutHeight = 0;
    std::int32_t PanelLayoutHorizontalPadding = 0;
    std::int32_t PanelLayoutVerticalPadding = 0;
    std::uint8_t ForcePanelHeight = 0;
    std::uint8_t ForcePanelWidth = 0;
    std::uint8_t ForcePanelLocation = 0;
    std::int32_t PanelLayoutInnerMargin = 0;
    QString PanelLayoutSelectedBackgroundColor;
    QString LabelText;
    std::int32_t LabelFontHeight = 0;

    bool Visible = true;
    // Where the strip's picture was last drawn; the view's mouse handling reads it.
    RECT DrawnRect;
};
