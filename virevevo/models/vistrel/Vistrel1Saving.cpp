/*
 * Turns an area into its saved row and back. The rectangles are written with the row but not read
 * back from it.
 */
#include "virevevo/models/vistrel/PanelVistrel1.h"

// An index without an area gives a default row, not an error.
SSavedCapRow CPanelVistrel1::SaveCapRow(int areaIndex) const
{
    SSavedCapRow row;
    const CAreaVistrel1 *area = IsButtonIndex(areaIndex) ? CapArea(areaIndex) : nullptr;
    if (!area)
        return row;
    // Short columns keep the low 16 bits.
    const auto s = [](int value) { return static_cast<std::int16_t>(value); };
    // The number is stored without the cut to 16 bits; a value of 70000 passed through `s` would
    // come out as 4464.
    row.PanelButtonNumber = area->PanelButtonNumber;
    row.MaxTextLines = s(area->MaxTextLines);
    row.CapLeft = s(area->HitRect.left);
    row.CapTop = s(area->HitRect.top);
    row.CapRight = s(area->HitRect.right);
    row.CapBottom = s(area->HitRect.bottom);
    row.CapRed = s(area->CapColor.red);
    row.CapGreen = s(area->CapColor.green);
    row.CapBlue = s(area->CapColor.blue);
    row.ComboId = s(area->ComboId);
    row.TopLeftComboId = s(area->TopLeftComboId);
    row.CanVisibilityChange = area->CanVisibilityChange != 0;
    row.CanChooseLED = area->CanChooseLED != 0;
    row.HasLED = area->HasLED != 0;
    // Each side's line becomes a flag here, and LoadCapRow puts it back as 1 or 0 in the first
    // four FamilyValues.
    for (int side = 0; side < 4; ++side)
        row.DrawLine[side] = area->DrawsLine(side);
    return row;
}

// The rectangles come from the device database afterwards (RestoreOwnGeometry); a row
// that names no area of the layout is a stray and is left alone.
void CPanelVistrel1::LoadCapRow(const SSavedCapRow &row)
{
    // Checked before CapArea is dereferenced; numbers start at 1.
    if (row.PanelButtonNumber < 1 || row.PanelButtonNumber > LastAreaIndex())
        return;
    CAreaVistrel1 &area = *CapArea(row.PanelButtonNumber);
    area.MaxTextLines = row.MaxTextLines;
    area.CapColor = RgbColor{row.CapRed, row.CapGreen, row.CapBlue};
    area.ComboId = row.ComboId;
    area.TopLeftComboId = row.TopLeftComboId;
    area.CanVisibilityChange = row.CanVisibilityChange;
    area.CanChooseLED = row.CanChooseLED;
    area.HasLED = row.HasLED;
    for (int side = 0; side < 4; ++side)
        area.FamilyValues[static_cast<std::size_t>(side)] = row.DrawLine[side] ? 1 : 0;
    // Split only after the line count and side lines have been restored.
    area.SplitRect();
}
