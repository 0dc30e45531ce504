#include "virevevo/document/VirevevoDoc.h"

#include "virevevo/panel/PanelVirevevo.h"

namespace {

// The old panel object stays current until the new one exists, so a failed creation
// leaves the document as it was.
PanelFactory::Result install(PanelFactory::Creation creation, std::unique_ptr<CPanelVirevevo> *current)
{
    if (creation.result == PanelFactory::Result::Created)
        *current = std::move(creation.panel);
    return creation.result;
}

} // namespace

PanelFactory::Result CVirevevoDoc::CreatePanelByType(int classId)
{
    return install(PanelFactory::CreatePanelByType(MakePanelContext(), classId), &m_pPanel);
}

PanelFactory::Result CVirevevoDoc::CreatePanelByModelName(const QString &modelName)
{
    return install(PanelFactory::CreatePanelByModelName(MakePanelContext(), modelName), &m_pPanel);
}
