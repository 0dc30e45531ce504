/*
 * Builds the remotes' areas and paints their faceplate, with outlines where the row asks.
 */
#include "virevevo/models/modules/RemotePanels.h"

#include "virevevo/panel/PanelDocument.h"

// The row is kept by reference, so it must outlive the panel.
CPanelRemote::CPanelRemote(const PanelContext &context, const ModuleTraits &traits)
    : CPanelVirevevo(context, traits.model)
    , m_traits(traits)
{
    CreateModelAreas<CAreaVirevevo>(traits.model.lastIndex);
}

void CPanelRemote::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT /*update*/)
{
    DrawFaceplateMetafile(dc);
    if (m_traits.capOutlines)
        DrawAreaOutlines(dc, doc);
}
