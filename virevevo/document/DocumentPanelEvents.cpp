#include "virevevo/document/VirevevoDoc.h"

#include "virevevo/document/DocumentHost.h"

// Without an embedding host nobody is asked, so nobody refuses.
bool CVirevevoDoc::FirePanelEvent(const QString &name, const QVariantList &args)
{
    if (!IsEmbedded())
        return true;
    return m_pHost->fireEvent(name, args);
}

void CVirevevoDoc::LookUpFinishCounterpart(const QString &text1, const QString &text2)
{
    FindBlankOrEngravedCounterpart(text1, text2, &m_PanelInfo);
}
