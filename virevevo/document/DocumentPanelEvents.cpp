#include "virevevo/document/VirevevoDoc.h"

#include "virevevo/document/DocumentHost.h"

// Without an embedding host nobody is asked, so nobody refuses.
bool CVirevevoDoc::FirePanelEvent(PanelEvent event, const SVirevevoEventInfo &info)
{
    emit changed();
    if (!IsEmbedded())
        return true;
    return m_pHost->fireEvent(event, info);
}
