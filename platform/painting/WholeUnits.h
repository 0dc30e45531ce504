#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// A floating measure made a whole number of pixels or layout units. Sizes come from
// files anyone may write (a panel's size, a font's height); scaled to a device they may
// pass what an int holds, and casting such a value is undefined. It is held to int's
// range first, far beyond any page or window, so that what it sizes is merely clipped;
// not a number is 0.
namespace WholeUnits {

// Toward zero, as a cast would.
inline std::int32_t truncated(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

} // namespace WholeUnits
