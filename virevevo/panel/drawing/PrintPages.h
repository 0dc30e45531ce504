#pragma once

#include "platform/painting/RectTypes.h"

class PaintContext;

// How many pages a printed panel takes: the panel alone on page 1 and the order form on
// page 2 when the panel is too tall to share a page with it. The printable height is
// taken as a 600-DPI printer reports it, so the answer does not change with the
// printer's resolution.
namespace PrintPages {

int PageCount(int printableHeightPixels, double dpiY, int panelHeight);

// The whole page, as the printer's clip box gives it in the current mapping.
RECT PageInLogicalUnits(const PaintContext &dc);

// The page's margins and offsets (the page origin, the order form's edges) are counted
// in pixels of a 300 DPI printer, so that the page comes out the same on a queue of any
// resolution: `pixels` of that printer in device pixels of one of `dpi`.
int DevicePixels(int pixels, double dpi);

} // namespace PrintPages
