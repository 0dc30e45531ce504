#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTests.h"

bool CPanelVirevevo::IsRealSizeModel() const
{
    return ModelTests::IsRealSizeModel(Doc().m_PanelInfo);
}

bool CPanelVirevevo::IsEngravableModel() const
{
    return ModelTests::IsEngravableModelName(Doc().m_PanelInfo.PanelName);
}

bool CPanelVirevevo::IsPrintableModel() const
{
    return ModelTests::IsPrintableModel(Doc().m_PanelInfo);
}

bool CPanelVirevevo::IsLightingWallBoxModel() const
{
    return ModelTests::IsLightingWallBoxModel(Doc().m_PanelInfo);
}
