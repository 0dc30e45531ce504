/*
 * Turns an area's justification codes into the two forms that text drawing takes, a word of
 * DrawText flags and a text option, and relates a device's resolution to 96 dpi.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/DrawTextFlags.h"
#include "platform/painting/PaintContext.h"
#include "platform/painting/TextBlock.h"

namespace {

constexpr float ReferenceDpi = 96.0f;

// Codes other than the known ones keep the format's own alignment, near on both axes.
Qt::Alignment horizontalAlignment(int code)
{
    switch (code) {
    case DrawTextFlags::Center:
        return Qt::AlignHCenter;
    case DrawTextFlags::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

Qt::Alignment verticalAlignment(int code)
{
    switch (code) {
    case DrawTextFlags::VCenter:
        return Qt::AlignVCenter;
    case DrawTextFlags::Bottom:
        return Qt::AlignBottom;
    default:
        return Qt::AlignTop;
    }
}

} // namespace

unsigned CPanelVirevevo::GetDrawTextFormat(const CAreaVirevevo *area) const
{
    // The justification codes are DrawText flags themselves, so they go in unconverted. NoPrefix
    // keeps an ampersand a plain character instead of an underline mark.
    return static_cast<unsigned>(area->JustificationVert | area->JustificationHorz) | DrawTextFlags::SingleLine
        | DrawTextFlags::NoClip | DrawTextFlags::NoPrefix;
}

QTextOption CPanelVirevevo::CreateStringFormat(const CAreaVirevevo *area) const
{
    return TextBlockOption(horizontalAlignment(area->JustificationHorz) | verticalAlignment(area->JustificationVert));
}

std::pair<float, float> CPanelVirevevo::GetDpiScale(const PaintContext &dc) const
{
    // A device of 300 dpi gives 0.32 and one of 96 dpi gives 1. The axes are kept apart; text
    // heights use the second value.
    return {ReferenceDpi / static_cast<float>(dc.dpiX()), ReferenceDpi / static_cast<float>(dc.dpiY())};
}
