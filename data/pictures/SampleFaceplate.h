#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include <array>

// The sample faceplate picture, in thousandths of an inch with y downwards: a dark bezel
// with rounded corners, a cream inlay for the engraved text, a divider and a row of
// caps. The tests look for these colours where these shapes are.
namespace SampleFaceplate {

inline constexpr QSize extent{6000, 3000};

inline constexpr QRect bezel{100, 100, 5800, 2800};
inline constexpr QSize bezelCorner{400, 400};
inline constexpr QRgb bezelColor = qRgb(0x3a, 0x3d, 0x42);
inline constexpr QRgb outlineColor = qRgb(0x14, 0x15, 0x17);

inline constexpr QRect inlay{450, 400, 5100, 900};
inline constexpr QRgb inlayColor = qRgb(0xf1, 0xea, 0xd2);

inline constexpr int dividerY = 1500;
inline constexpr QRgb dividerColor = qRgb(0xb8, 0xbc, 0xc2);

struct Cap
{
    enum class Shape { Square, Round, Octagon };
    Shape shape;
    QRect rect;
    QRgb color;
};

inline constexpr QSize capCorner{200, 200};
inline constexpr std::array caps{
    Cap{Cap::Shape::Square, {450, 1750, 1000, 1000}, qRgb(0x9a, 0xa0, 0xa8)},
    Cap{Cap::Shape::Square, {1800, 1750, 1000, 1000}, qRgb(0x9a, 0xa0, 0xa8)},
    Cap{Cap::Shape::Round, {3150, 1750, 1000, 1000}, qRgb(0x2e, 0x8b, 0x57)},
    Cap{Cap::Shape::Octagon, {4500, 1750, 1000, 1000}, qRgb(0xc8, 0x1e, 0x1e)},
};

} // namespace SampleFaceplate
