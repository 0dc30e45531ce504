#include "virevevo/document/VirevevoDoc.h"

#include "virevevo/panel/PanelVirevevo.h"

namespace {

// While the new panel object is being made the document has no current panel, so
// nothing the new model reaches through the document is the old model; the old one
// comes back when the creation fails.
template <class Make>
PanelFactory::Result install(std::unique_ptr<CPanelVirevevo> *current, Make make)
{
    std::unique_ptr<CPanelVirevevo> previous = std::move(*current);
    PanelFactory::Creation creation = make();
    *current = creation.result == PanelFactory::Result::Created ? std::move(creation.panel) : std::move(previous);
    return creation.result;
}

} // namespace

PanelFactory::Result CVirevevoDoc::CreatePanelByType(int classId)
{
    return install(&m_pPanel, [&] { return PanelFactory::CreatePanelByType(MakePanelContext(), classId); });
}

PanelFactory::Result CVirevevoDoc::CreatePanelByModelName(const QString &modelName)
{
    return install(&m_pPanel, [&] { return PanelFactory::CreatePanelByModelName(MakePanelContext(), modelName); });
}

PanelFactory::Result CVirevevoDoc::CreateNamedPanel()
{
    return m_PanelInfo.ClassID > 0 ? CreatePanelByType(m_PanelInfo.ClassID)
                                   : CreatePanelByModelName(m_PanelInfo.PanelName);
}
