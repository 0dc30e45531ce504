#pragma once

struct SAreaRecord;
struct SPanelInfo;

// How the button-text dialog differs by model. Models are named by their model name,
// compared with case, or by their panel type (class) id.
namespace ButtonInputRules {

// The area already holds two lines, one above the other.
bool HoldsStackedLines(const SAreaRecord &area);
// The area's two lines open side by side on these models, unless it holds them stacked.
bool OpensSideBySide(const SPanelInfo &info, const SAreaRecord &area);
// The vertical alignment is offered only on the coloured-cap keypad; the horizontal
// one there and on the real-size LORVEX-6.
bool OffersVerticalAlignment(const SPanelInfo &info);
bool OffersHorizontalAlignment(const SPanelInfo &info);
// The coloured-cap keypad's texts may be struck around.
bool HasStrikeAround(const SPanelInfo &info);
// The text areas that stand where a cap of the coloured-cap keypad was removed.
bool IsSecondSetAreaId(int areaIndex);
// How far the area of the coloured-cap keypad's other bank lies in the array.
inline constexpr int PairedAreaOffset = 90;

} // namespace ButtonInputRules
