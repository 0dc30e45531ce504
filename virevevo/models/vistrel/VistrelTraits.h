#pragma once

#include "virevevo/models/vistrel/VistrelBitmaps.h"
#include "virevevo/panel/PanelTraits.h"

// One row of the coloured-cap keypads' table: what such a keypad is, as data.
struct VistrelTraits
{
    // The last index is the area array's, whatever the document's number of buttons.
    PanelTraits model;
    // The text height a reset area takes, and the point sizes the font chooser offers.
    int defaultTextHeight = 80;
    int smallestPoints = 8;
    int largestPoints = 12;
    // Areas whose numbers lie here offer one text line only.
    int firstOneLineArea = 31;
    int lastOneLineArea = 56;
    // The device database gives rectangles on the faceplate; the panel's picture has the
    // faceplate's corner here.
    int faceplateShiftX = 130;
    int faceplateShiftY = -1430;
    // Text areas derived from the caps take the numbers from here; the ones up to
    // `lastSecondSetArea` are the second set the automation knows.
    int firstDerivedArea = 169;
    int lastSecondSetArea = 221;
    // A cap's text area and the cap of a text area lie this many numbers apart.
    int capOffset = 90;
};

namespace VistrelTable {

inline constexpr VistrelTraits Vistrel1{
    .model = {.panelClass = PanelClass::Vistrel1, .className = u"CPanelVistrel1",
              .lastIndex = 239, .screenPicture = VistrelBitmaps::Keypad, .lineGap = 30,
              .hitsCapRects = true},
};

} // namespace VistrelTable
