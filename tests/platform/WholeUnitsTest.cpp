#include "platform/painting/WholeUnits.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Values a hostile file's measures become once scaled: each is held to int's range (and
// under the sanitizers, no cast of an unrepresentable value is made on the way).
TEST(WholeUnits, HostileValuesAreHeldToTheRangeOfInt)
{
    const struct
    {
        double value;
        std::int32_t truncated;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {kInfinity, kHighest},
        {-kInfinity, kLowest},
        {1e300, kHighest},
        {-1e300, kLowest},
        {2147483647.6, kHighest},
        {-2147483648.6, kLowest},
        {12760490000.0, kHighest},
        {2.5, 2},
        {-2.5, -2},
        {-0.4, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WholeUnits::truncated(c.value), c.truncated) << c.value;
}

} // namespace
