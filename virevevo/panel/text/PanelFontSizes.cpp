/*
 * Gives a font chooser its range of point sizes and then its list, which is built from the range
 * the chooser itself reports, so the range has to be set first.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/text/FontSizeChooser.h"

namespace {

constexpr int SmallestPoints = 6;
constexpr int LargestPoints = 10;
constexpr int PointStep = 2;

} // namespace

IFontSizeChooser *CPanelVirevevo::SetNumberComboRange(IFontSizeChooser *chooser)
{
    chooser->SetSizeRange(SmallestPoints, LargestPoints);
    return chooser;
}

void CPanelVirevevo::FillNumberCombo(IFontSizeChooser *chooser)
{
    for (int size = chooser->MinimumSize(); size < chooser->MaximumSize(); size += PointStep) {
        const QString text = QString::number(size);
        // Filling the same chooser again adds no duplicates.
        if (!chooser->HasSizeEntry(text))
            chooser->AddSizeEntry(text, size);
    }
}
