#include "virevevo/document/VirevevoDoc.h"

#include "taskel/BaseDbObj.h"
#include "virevevo/document/DocumentHost.h"
#include "virevevo/panel/PanelVirevevo.h"

CVirevevoDoc::CVirevevoDoc(IDocumentHost *host, QObject *parent)
    : QObject(parent)
    , m_pHost(host)
{
    // An embedded document waits for its host before it shows the layout strip or lets
    // the automation interface act on the layout.
    const bool embedded = IsEmbedded();
    m_LayoutControl.Visible = !embedded;
    m_bProjectReady = !embedded;
}

CVirevevoDoc::~CVirevevoDoc()
{
    if (m_pLayoutDb)
        m_pLayoutDb->DeInit();
    m_pLayoutDb.reset();
    if (m_pDeviceDb)
        m_pDeviceDb->DeInit();
    m_pDeviceDb.reset();
    m_pPanel.reset();
}

bool CVirevevoDoc::IsModified() const
{
    return m_bModified;
}

void CVirevevoDoc::SetModifiedFlag(bool modified)
{
    m_bModified = modified;
    if (modified && IsEmbedded())
        m_pHost->fireEvent(QStringLiteral("OnDocumentModified"), {});
}

bool CVirevevoDoc::IsEmbedded() const
{
    return m_pHost && m_pHost->isEmbedded();
}
