#include "virevevo/models/modules/RemotePanels.h"

#include "virevevo/panel/PanelDocument.h"

CPanelRemote::CPanelRemote(const PanelContext &context, const ModuleTraits &traits)
    : CPanelVirevevo(context)
    , m_traits(traits)
{
    CreateModelAreas<CAreaVirevevo>(traits.lastIndex);
}

QString CPanelRemote::GetPanelClassName() const
{
    return ModuleClassName(m_traits);
}

void CPanelRemote::SetPanelBitmapId()
{
    GetActiveVirevevoDoc()->m_PanelInfo.PanelImageResId = m_traits.picture;
}

void CPanelRemote::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT /*update*/)
{
    DrawFaceplateMetafile(dc);
    if (m_traits.capOutlines)
        DrawAreaOutlines(dc, doc);
}
