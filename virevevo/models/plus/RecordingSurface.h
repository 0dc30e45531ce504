#pragma once

#include <QRectF>
#include <QtGlobal>

#include "virevevo/panel/areas/AreaVirevevo.h"

#include <cstdlib>

// The pictures are recorded on a surface of 96 DPI whose unit is the layout's
// thousandth of an inch: the platform's scale (96 / DPI) is 1 there, and a font of e
// points has an em of e * 96 / 72 units, as on the screen where a display unit is a pixel.
namespace RecordingSurface {

constexpr float DpiScale = 1.0f;

inline qreal EmUnits(qreal points)
{
    return points * 96.0 / 72.0;
}

// An area's rectangle on the surface: y measured down from the panel's top edge.
inline QRectF AreaRect(const CAreaVirevevo *area)
{
    const RECT &r = area->Rect;
    return QRectF(r.left, std::abs(r.top), r.right - r.left, std::abs(r.bottom - r.top));
}

} // namespace RecordingSurface
