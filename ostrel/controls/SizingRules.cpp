/*
 * Works out the geometry for the sizing bar from its arguments alone, with no state kept: where
 * the strip and client area lie, how large a drag makes the bar, and which sizes fixed and dynamic
 * layouts get.
 */
#include "ostrel/SizingControlBar.h"

#include <algorithm>

namespace SizingRules {

EdgeLayout Edge(Dock dock, QSize window)
{
    const int w = window.width(), h = window.height();
    switch (dock) {
    case Dock::Top:
        return {QRect(0, 0, w, h - kEdgeWidth), QRect(0, h - kEdgeWidth, w, kEdgeWidth)};
    case Dock::Left:
        return {QRect(0, 0, w - kEdgeWidth, h), QRect(w - kEdgeWidth, 0, kEdgeWidth, h)};
    case Dock::Right:
        return {QRect(kEdgeWidth, 0, w - kEdgeWidth, h), QRect(0, 0, kEdgeWidth, h)};
    case Dock::Bottom:
        return {QRect(0, kEdgeWidth, w, h - kEdgeWidth), QRect(0, 0, w, kEdgeWidth)};
    case Dock::Floating:
        break;
    }
    return {QRect(0, 0, w, h), QRect()};
}

int DraggedSize(Dock dock, int oldSize, int movement, int frameExtent)
{
    // The edge is on the inner side: for a top or left bar it moves outwards with the
    // pointer, for a bottom or right one against it.
    const int grown = dock == Dock::Bottom || dock == Dock::Right ? -movement : movement;
    // A bottom bar 100 high, dragged up by 30, has a movement of -30 and becomes 130. It may grow
    // by frameExtent at most; the inner max() keeps the upper bound from falling below the lower,
    // which std::clamp requires.
    return std::clamp(oldSize + grown, kMinimumSize, std::max(kMinimumSize, frameExtent + oldSize));
}

QSize FixedLayout(bool stretch, bool horizontal, QSize horizontalSize, QSize verticalSize, int topDockWidth,
                  int leftDockHeight)
{
    constexpr int kStretched = 32767;
    if (horizontal)
        return {stretch ? kStretched : topDockWidth + 4, horizontalSize.height()};
    return {verticalSize.width(), stretch ? kStretched : leftDockHeight + 4};
}

Dynamic DynamicLayout(int length, unsigned mode, QSize floating)
{
    if (mode & (LM_HORZDOCK | LM_VERTDOCK))
        return {QSize(), floating, true};
    if (mode & LM_MRUWIDTH)
        return {floating, floating, false};
    // `floating` is a copy, so a committed width reaches the caller only through the returned
    // value. The last return uses the length without changing `floating`.
    if (mode & LM_COMMIT) {
        floating.setWidth(length);
        return {floating, floating, false};
    }
    if (mode & LM_LENGTHY) {
        floating.setHeight(std::max(kMinimumSize, length));
        return {floating, floating, false};
    }
    return {QSize(std::max(kMinimumSize, length), floating.height()), floating, false};
}

} // namespace SizingRules
