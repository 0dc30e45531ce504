#include "virevevo/models/keypads/PanelOrbix.h"

#include "virevevo/models/keypads/KeypadBitmaps.h"
#include "virevevo/models/keypads/PanelBexolBase.h"
#include "virevevo/panel/PanelDocument.h"

CPanelOrbix::CPanelOrbix(const PanelContext &context)
    : CPanelVirevevo(context)
{
    CreateAreas<CAreaVirevevo>(std::max(Doc().m_PanelInfo.NumButtons, LastIndex));
}

void CPanelOrbix::LoadFixtureOffsets()
{
    ReadKeypadOffsets(*this, QStringLiteral("ORBIX"));
}

void CPanelOrbix::SetPanelBitmapId()
{
    GetActiveVirevevoDoc()->m_PanelInfo.PanelImageResId = KeypadBitmaps::Orbix;
}

int CPanelOrbix::GetPanelImageId() const
{
    return KeypadBitmaps::OrbixPrint;
}
