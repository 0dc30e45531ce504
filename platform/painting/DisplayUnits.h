#pragma once

#include "platform/painting/RectTypes.h"

// Layout units are thousandths of an inch with y upwards; display units are hundredths
// of an inch with y downwards, one pixel on the screen. Every conversion truncates
// toward zero.
namespace DisplayUnits {

// Layout drawing is specified for a 96-DPI screen, where a display unit is one pixel.
inline constexpr double ScreenDpi = 96.0;

inline std::int32_t x(std::int32_t layoutX) { return static_cast<std::int32_t>(layoutX * 0.1); }
inline std::int32_t y(std::int32_t layoutY) { return static_cast<std::int32_t>(layoutY * -0.1); }

inline RECT fromLayout(const RECT &r) { return {x(r.left), y(r.top), x(r.right), y(r.bottom)}; }
inline POINT fromLayout(POINT p) { return {x(p.x), y(p.y)}; }
// Sizes have no direction, so nothing is negated.
inline SIZE fromLayout(SIZE s) { return {x(s.cx), x(s.cy)}; }

} // namespace DisplayUnits
