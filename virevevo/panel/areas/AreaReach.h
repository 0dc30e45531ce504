#pragma once

#include "platform/painting/RectTypes.h"

class CPanelVirevevo;
class PaintContext;

// The panel base's rules for the areas a model lets the user reach, for models whose
// last areas serve only some modes: they reach areas 1..lastIndex.
namespace AreaReach {

// The dotted frames of the areas, and the selected area's own frame (DrawAreaFrames).
void DrawFrames(CPanelVirevevo &panel, PaintContext &dc, RECT update, int lastIndex);
// Opens the text of every area at the point (OnDoubleClick); points in display units.
void OpenAt(CPanelVirevevo &panel, int x, int y, int lastIndex);

} // namespace AreaReach
