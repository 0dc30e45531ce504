#pragma once

#include <cstdint>

// Rectangles, points and sizes with the platform's integer semantics: the right and
// bottom edges are exclusive, and nothing is normalised behind the caller's back, because
// layout rectangles keep y growing upwards (top above bottom) while display rectangles
// have y growing downwards.
struct POINT
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const POINT &, const POINT &) = default;
};

struct SIZE
{
    std::int32_t cx = 0;
    std::int32_t cy = 0;

    friend bool operator==(const SIZE &, const SIZE &) = default;
};

struct RECT
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }

    // Empty as the platform sees it: no pixel lies inside.
    bool isEmpty() const { return right <= left || bottom <= top; }

    // Point inside, right and bottom edges excluded.
    bool contains(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    // True when both rectangles share at least one pixel; empty rectangles share none.
    bool intersects(const RECT &other) const
    {
        return !isEmpty() && !other.isEmpty() && left < other.right && other.left < right
            && top < other.bottom && other.top < bottom;
    }

    friend bool operator==(const RECT &, const RECT &) = default;
};
