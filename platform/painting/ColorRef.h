/*
 * Packs colours into one integer with red in the lowest byte and converts them to and from the
 * types used for drawing; alpha is not carried.
 */
#pragma once

#include "platform/painting/RgbColor.h"

#include <QColor>

#include <cstdint>

// A colour as the platform passes it between modules: 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue)
{
    // Masking keeps a part out of its neighbour's byte: 256 counts as 0, and RGB(255, 128, 0)
    // gives 0x000080FF.
    return static_cast<COLORREF>(red & 0xFF) | static_cast<COLORREF>(green & 0xFF) << 8
           | static_cast<COLORREF>(blue & 0xFF) << 16;
}

constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

inline QColor ColorRefToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

inline COLORREF QColorToColorRef(const QColor &c)
{
    return RGB(c.red(), c.green(), c.blue());
}

inline RgbColor ColorRefToRgb(COLORREF c)
{
    return RgbColor{GetRValue(c), GetGValue(c), GetBValue(c)};
}
