#include "mervoq/ButtonRecordsets.h"

namespace {

using B = SButtonRowColumns;

auto buttonRowColumns()
{
    return std::tuple{
        column("ButtonId", &B::m_ButtonId),
        column("ButtonGroupId", &B::m_ButtonGroupId),
        column("PanelButtonNumber", &B::m_PanelButtonNumber),
        column("TabOrder", &B::m_TabOrder),
        column("XTopLeft", &B::m_XTopLeft),
        column("YTopLeft", &B::m_YTopLeft),
        column("XBottomRight", &B::m_XBottomRight),
        column("YBottomRight", &B::m_YBottomRight),
        column("EnlargeTo", &B::m_EnlargeTo),
        column("IsEnlarged", &B::m_IsEnlarged),
        column("IsEnlargable", &B::m_IsEnlargable),
        column("InitiallyVisible", &B::m_InitiallyVisible),
        column("CanVisibilityChange", &B::m_CanVisibilityChange),
        column("HasLED", &B::m_HasLED),
        column("CanChooseLED", &B::m_CanChooseLED),
        column("TransparentBackground", &B::m_TransparentBackground),
        column("IsButton", &B::m_IsButton),
        column("MaxTextLengthPerLine", &B::m_MaxTextLengthPerLine),
        column("MaxTextLines", &B::m_MaxTextLines),
        column("ButtonNameInReport", &B::m_ButtonNameInReport),
        column("CapLeft", &B::m_CapLeft),
        column("CapTop", &B::m_CapTop),
        column("CapRight", &B::m_CapRight),
        column("CapBottom", &B::m_CapBottom),
        column("ComboId", &B::m_ComboId),
        column("TopLeftComboId", &B::m_TopLeftComboId),
        column("CutPathLeft", &B::m_CutPathLeft),
        column("CutPathTop", &B::m_CutPathTop),
        column("CutPathRight", &B::m_CutPathRight),
        column("CutPathBottom", &B::m_CutPathBottom),
    };
}

auto getButtonsColumns()
{
    using R = CRecset_GetButtons;
    return std::tuple_cat(buttonRowColumns(),
                          std::tuple{column("IsObsolete", &R::m_IsObsolete),
                                     column("JustificationHorz", &R::m_JustificationHorz),
                                     column("JustificationVert", &R::m_JustificationVert)});
}

auto vistrelAreaColumns()
{
    using R = CRecset_GetVistrelAreas;
    return std::tuple_cat(buttonRowColumns(),
                          std::tuple{column("ArialFontHeightMM", &R::m_ArialFontHeightMM),
                                     column("TalvorinFontHeightMM", &R::m_TalvorinFontHeightMM),
                                     column("LineHeightIN", &R::m_LineHeightIN)});
}

auto orbelAreaColumns()
{
    using R = CRecSet_GetOrbelAreas;
    return std::tuple_cat(buttonRowColumns(),
                          std::tuple{column("IsObsolete", &R::m_IsObsolete),
                                     column("IsSpacer", &R::m_IsSpacer),
                                     column("ButtonType", &R::m_ButtonType),
                                     column("ShinglePos", &R::m_ShinglePos)});
}

} // namespace

CRecset_GetButtons::CRecset_GetButtons(CDaoDatabase *database, std::int16_t buttonGroupId)
    : CRecset_BaseDao(database)
    , m_ButtonGroupIdParam(buttonGroupId)
{
    m_ButtonGroupId = buttonGroupId;
    m_nFields = 33;
    m_nParams = 1;
}

void CRecset_GetButtons::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeColumns(pFX, *this, getButtonsColumns());
    exchangeParameter(pFX, "ButtonGroupIdParam", m_ButtonGroupIdParam);
}

void CRecset_GetButtons::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_GetButtons>(source), getButtonsColumns());
}

CRecset_GetVistrelAreas::CRecset_GetVistrelAreas(CDaoDatabase *database)
    : CRecset_BaseDao(database)
{
    m_nFields = 35;
}

void CRecset_GetVistrelAreas::DoFieldExchange(CDaoFieldExchange *pFX)
{
    m_nFields = exchangePresentColumns(pFX, *this, vistrelAreaColumns());
}

void CRecset_GetVistrelAreas::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_GetVistrelAreas>(source), vistrelAreaColumns());
}

CRecSet_GetOrbelAreas::CRecSet_GetOrbelAreas(CDaoDatabase *database, std::int16_t buttonGroupId)
    : CRecset_BaseDao(database)
    , m_ButtonGroupIdParam(buttonGroupId)
{
    m_ButtonGroupId = buttonGroupId;
    m_nFields = 34;
    m_nParams = 1;
}

void CRecSet_GetOrbelAreas::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeColumns(pFX, *this, orbelAreaColumns());
}

void CRecSet_GetOrbelAreas::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecSet_GetOrbelAreas>(source), orbelAreaColumns());
}
