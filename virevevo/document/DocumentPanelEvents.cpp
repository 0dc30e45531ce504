#include "virevevo/document/VirevevoDoc.h"

#include "virevevo/document/DocumentHost.h"

// Without an embedding host nobody is asked, so nobody refuses.
bool CVirevevoDoc::FirePanelEvent(const QString &name, const QVariantList &args)
{
    if (!IsEmbedded())
        return true;
    return m_pHost->fireEvent(name, args);
}
