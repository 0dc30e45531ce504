#include "mervoq/DeviceRecordsets.h"

CRecset_PanelBezelFinishes::CRecset_PanelBezelFinishes(CDaoDatabase *database, int finishGroupId)
    : CTypedRecset(database, 20, 1)
    , m_BezelFinishGroupId(static_cast<std::int16_t>(finishGroupId))
{
}

CRecset_AllPanels::CRecset_AllPanels(CDaoDatabase *database, int engravable)
    : CTypedRecset(database, 15, 1)
    , m_IsEngravableParam(engravable != 0)
{
}

void CRecset_AllPanels::Copy(const CRecset_BaseDao *source)
{
    CTypedRecset::Copy(source);
    m_IsEngravableParam = sameClass<CRecset_AllPanels>(source).m_IsEngravableParam;
}

CRecset_GetProgButtons::CRecset_GetProgButtons(CDaoDatabase *database, int panelId)
    : CTypedRecset(database, 8, 1)
    , m_iPanelIdParam(static_cast<std::int16_t>(panelId))
{
}

CRecset_GetColorGroup::CRecset_GetColorGroup(CDaoDatabase *database, std::int16_t colorGroupId)
    : CTypedRecset(database, 2, 1)
    , m_ColorGroupId(colorGroupId)
    , m_ColorGroupIdParam(colorGroupId)
{
}

CRecset_GetColors::CRecset_GetColors(CDaoDatabase *database, std::int16_t colorId)
    : CTypedRecset(database, 7, 1)
    , m_ColorId(colorId)
{
}

