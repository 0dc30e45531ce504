#pragma once

#include "virevevo/panel/areas/AreaVirevevo.h"

// One cap or text area of the coloured-cap keypad. Two short areas of one kind stand for
// a long one, which the device database gives beside them: the long area's ComboId is
// the sum of theirs and its TopLeftComboId the first one's.
class CAreaVistrel1 : public CAreaVirevevo
{
public:
    using CAreaVirevevo::CAreaVirevevo;

    // Resets without asking anything: Arial 80, one line, no ids and no rectangle; the
    // cap's colour and rectangles, the division lines and the selection, hidden and
    // excluded state stay.
    void ResetToDefaults() override;
    // A text area's halves meet in its middle; a cap has none.
    void SplitRect() override;
    // In the plain and raster modes an area in the layout counts; in the others only a
    // blank one.
    bool IsCountedInMode() const override;

    // The division lines around a text area: top, right, bottom and left, kept in the
    // record's family values, which the text dialog's strike-around boxes write.
    bool DrawsLine(int side) const { return FamilyValues[static_cast<std::size_t>(side)] != 0; }

    int ComboId = 0;
    int TopLeftComboId = 0;
};
