/*
 * Answers the keypad's dialog lines, fixture offsets and screen picture from its row in the
 * keypads' table, leaving the first two to the helpers shared in KeypadRow.
 */
#include "virevevo/models/keypads/PanelOrbix.h"

#include "virevevo/models/keypads/PanelBexolBase.h"
#include "virevevo/panel/PanelDocument.h"

CPanelOrbix::CPanelOrbix(const PanelContext &context)
    : CPanelVirevevo(context)
{
    CreateModelAreas<CAreaVirevevo>(Traits.lastIndex);
}

int CPanelOrbix::SetInputDlgLineCount(const CAreaVirevevo &area) const
{
    return KeypadRow::DialogLines(*this, Traits, area);
}

void CPanelOrbix::LoadFixtureOffsets()
{
    KeypadRow::ReadOffsets(*this, Traits);
}

void CPanelOrbix::SetPanelBitmapId()
{
    GetActiveVirevevoDoc()->m_PanelInfo.PanelImageResId = Traits.screenPicture;
}
