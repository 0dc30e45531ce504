#include "mervoq/DeviceRecordsets.h"

namespace {

auto bezelFinishColumns()
{
    using R = CRecset_PanelBezelFinishes;
    return std::tuple{
        column("ModelId", &R::m_ModelId),
        column("BezelFinishName", &R::m_BezelFinishName),
        column("New BezelFinishName", &R::m_New_BezelFinishName),
        column("BezelImageFileName", &R::m_BezelImageFileName),
        column("BezelPrintImageFileName", &R::m_BezelPrintImageFileName),
        column("CapColorId", &R::m_CapColorId),
        column("TextColorId", &R::m_TextColorId),
        column("PrintTextColorId", &R::m_PrintTextColorId),
        column("AreaColorId", &R::m_AreaColorId),
        column("InlayColorId", &R::m_InlayColorId),
        column("BezelColorId", &R::m_BezelColorId),
        column("BezelFinishGroupId", &R::m_BezelFinishGroupId),
        column("InlayColorGroupId", &R::m_InlayColorGroupId),
        column("BezelTextColorGroupId", &R::m_BezelTextColorGroupId),
        column("ButtonCapColorGroupId", &R::m_ButtonCapColorGroupId),
        column("TextCapColorGroupId", &R::m_TextCapColorGroupId),
        column("ButtonGroupId", &R::m_ButtonGroupId),
        column("NumButtons", &R::m_NumButtons),
        column("IsDefault", &R::m_IsDefault),
        column("BezelFinishId", &R::m_BezelFinishId),
    };
}

auto allPanelsColumns()
{
    using R = CRecset_AllPanels;
    return std::tuple{
        column("Panel_Name", &R::m_Panel_Name),
        column("Description", &R::m_Description),
        column("BezelFinishGroupId", &R::m_BezelFinishGroupId),
        column("PanelWidth", &R::m_PanelWidth),
        column("PanelHeight", &R::m_PanelHeight),
        column("BezelImageFileName", &R::m_BezelImageFileName),
        column("BezelPrintImageFileName", &R::m_BezelPrintImageFileName),
        column("ClassID", &R::m_ClassID),
        column("CombinableSpacesAllowed", &R::m_CombinableSpacesAllowed),
        column("AllowedCombinableButtons", &R::m_AllowedCombinableButtons),
        column("AllowedEngravableText", &R::m_AllowedEngravableText),
        column("HasGroupTitle", &R::m_HasGroupTitle),
        column("HasPanelLayout", &R::m_HasPanelLayout),
        column("IsReadOnly", &R::m_IsReadOnly),
        column("TemplateName", &R::m_TemplateName),
    };
}

auto progButtonColumns()
{
    using R = CRecset_GetProgButtons;
    return std::tuple{
        column("PanelName", &R::m_PanelName),
        column("InputCue", &R::m_InputCue),
        column("OutputCue", &R::m_OutputCue),
        column("ButtonNumber", &R::m_ButtonNumber),
        column("LocalLogic", &R::m_LocalLogic),
        column("ButtonModelExclusions", &R::m_ButtonModelExclusions),
        column("ButtonName", &R::m_ButtonName),
        column("DefaultButtonModel", &R::m_DefaultButtonModel),
    };
}

auto colorGroupColumns()
{
    using R = CRecset_GetColorGroup;
    return std::tuple{column("ColorGroupId", &R::m_ColorGroupId),
                      column("ColorGroupName", &R::m_ColorGroupName)};
}

auto colorColumns()
{
    using R = CRecset_GetColors;
    return std::tuple{
        column("ColorId", &R::m_ColorId),
        column("ColorGroupId", &R::m_ColorGroupId),
        column("Red", &R::m_Red),
        column("Green", &R::m_Green),
        column("Blue", &R::m_Blue),
        column("Name", &R::m_Name),
        column("Transparent", &R::m_Transparent),
    };
}

} // namespace

CRecset_PanelBezelFinishes::CRecset_PanelBezelFinishes(CDaoDatabase *database, int finishGroupId)
    : CRecset_BaseDao(database)
    , m_BezelFinishGroupId(static_cast<std::int16_t>(finishGroupId))
{
    m_nFields = 20;
    m_nParams = 1;
}

void CRecset_PanelBezelFinishes::DoFieldExchange(CDaoFieldExchange *pFX)
{
    m_nFields = exchangePresentColumns(pFX, *this, bezelFinishColumns());
    exchangeParameter(pFX, "BezelFinishGroupIdParam", m_BezelFinishGroupId);
}

void CRecset_PanelBezelFinishes::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_PanelBezelFinishes>(source), bezelFinishColumns());
}

CRecset_AllPanels::CRecset_AllPanels(CDaoDatabase *database, int engravable)
    : CRecset_BaseDao(database)
    , m_IsEngravableParam(engravable != 0)
{
    m_nFields = 15;
    m_nParams = 1;
}

void CRecset_AllPanels::DoFieldExchange(CDaoFieldExchange *pFX)
{
    m_nFields = exchangePresentColumns(pFX, *this, allPanelsColumns());
    exchangeParameter(pFX, "IsEngravableParam", m_IsEngravableParam);
}

void CRecset_AllPanels::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    const auto &from = sameClass<CRecset_AllPanels>(source);
    copyColumns(*this, from, allPanelsColumns());
    m_IsEngravableParam = from.m_IsEngravableParam;
}

CRecset_GetProgButtons::CRecset_GetProgButtons(CDaoDatabase *database, int panelId)
    : CRecset_BaseDao(database)
    , m_iPanelIdParam(static_cast<std::int16_t>(panelId))
{
    m_nFields = 8;
    m_nParams = 1;
}

void CRecset_GetProgButtons::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeColumns(pFX, *this, progButtonColumns());
    exchangeParameter(pFX, "[iPanelIdParam]", m_iPanelIdParam);
}

void CRecset_GetProgButtons::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_GetProgButtons>(source), progButtonColumns());
}

CRecset_GetColorGroup::CRecset_GetColorGroup(CDaoDatabase *database, std::int16_t colorGroupId)
    : CRecset_BaseDao(database)
    , m_ColorGroupId(colorGroupId)
    , m_ColorGroupIdParam(colorGroupId)
{
    m_nFields = 2;
    m_nParams = 1;
}

void CRecset_GetColorGroup::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeColumns(pFX, *this, colorGroupColumns());
    exchangeParameter(pFX, "ColorGroupIdParam", m_ColorGroupId);
}

void CRecset_GetColorGroup::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_GetColorGroup>(source), colorGroupColumns());
}

CRecset_GetColors::CRecset_GetColors(CDaoDatabase *database, std::int16_t colorId)
    : CRecset_BaseDao(database)
    , m_ColorId(colorId)
{
    m_nFields = 7;
    m_nParams = 1;
}

void CRecset_GetColors::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeColumns(pFX, *this, colorColumns());
    exchangeParameter(pFX, "ColorId", m_ColorId);
}

void CRecset_GetColors::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_GetColors>(source), colorColumns());
}
