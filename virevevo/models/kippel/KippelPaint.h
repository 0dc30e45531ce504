#pragma once

#include "platform/painting/RectTypes.h"

#include <QBrush>
#include <QColor>

class PaintContext;

namespace KippelPaint {

// A rectangle with rounded corners in the context's logical units, filled with `brush`
// and edged with a one-pixel pen; `corner` is the corner ellipse's size.
void roundRect(PaintContext &dc, const RECT &r, int corner, const QBrush &brush, const QColor &pen);

// An excluded cap's mark keeps clear of the cap's top and bottom edges, on the screen
// and on paper alike.
constexpr int ExcludedMarkInset = 30;

} // namespace KippelPaint
