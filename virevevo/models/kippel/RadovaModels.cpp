/*
 * Paints RADOVA-1: its faceplate picture first, then the area outlines on top.
 */
#include "virevevo/models/kippel/RadovaModels.h"

#include "virevevo/panel/PanelDocument.h"

void CPanelRadova1::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT /*update*/)
{
    DrawFaceplateMetafile(dc);
    DrawAreaOutlines(dc, doc);
}
