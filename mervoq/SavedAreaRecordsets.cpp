#include "mervoq/SavedAreaRecordsets.h"

namespace {

using S = SSavedAreaColumns;

auto savedAreaColumns()
{
    return std::tuple{
        column("TextLine1", &S::m_TextLine1),
        column("TextLine2", &S::m_TextLine2),
        column("ButtonNameInReport", &S::m_ButtonNameInReport),
        column("Justification", &S::m_Justification),
        column("PanelButtonNumber", &S::m_PanelButtonNumber),
        column("TabOrder", &S::m_TabOrder),
        column("ButtonGroupId", &S::m_ButtonGroupId),
        column("XTopLeft", &S::m_XTopLeft),
        column("YTopLeft", &S::m_YTopLeft),
        column("XBottomRight", &S::m_XBottomRight),
        column("YBottomRight", &S::m_YBottomRight),
        column("NumTextLines", &S::m_NumTextLines),
        column("CapColorId", &S::m_CapColorId),
        column("TextColorId", &S::m_TextColorId),
        column("EnlargeTo", &S::m_EnlargeTo),
        column("IsButton", &S::m_IsButton),
        column("IsEnlarged", &S::m_IsEnlarged),
        column("IsEnlargable", &S::m_IsEnlargable),
        column("IsOriginalLF", &S::m_IsOriginalLF),
        column("IsVertical", &S::m_IsVertical),
        column("IsUniformFont", &S::m_IsUniformFont),
        column("IsVisible", &S::m_IsVisible),
    };
}

auto requestedButtonColumns()
{
    using R = CRecset_RequestedButton;
    return std::tuple_cat(savedAreaColumns(),
                          std::tuple{
                              column("MaxTextLines", &R::m_MaxTextLines),
                              column("CapLeft", &R::m_CapLeft),
                              column("CapTop", &R::m_CapTop),
                              column("CapRight", &R::m_CapRight),
                              column("CapBottom", &R::m_CapBottom),
                              column("CapRed", &R::m_CapRed),
                              column("CapGreen", &R::m_CapGreen),
                              column("CapBlue", &R::m_CapBlue),
                              column("ComboId", &R::m_ComboId),
                              column("TopLeftComboId", &R::m_TopLeftComboId),
                              column("CanVisibilityChange", &R::m_CanVisibilityChange),
                              column("CanChooseLED", &R::m_CanChooseLED),
                              column("HasLED", &R::m_HasLED),
                          });
}

auto areasVistrel1Columns()
{
    using R = CRecset_AreasVistrel1;
    return std::tuple_cat(requestedButtonColumns(),
                          std::tuple{
                              column("CutPathLeft", &R::m_CutPathLeft),
                              column("CutPathTop", &R::m_CutPathTop),
                              column("CutPathRight", &R::m_CutPathRight),
                              column("CutPathBottom", &R::m_CutPathBottom),
                              column("DrawLine1", &R::m_DrawLine1),
                              column("DrawLine2", &R::m_DrawLine2),
                              column("DrawLine3", &R::m_DrawLine3),
                              column("DrawLine4", &R::m_DrawLine4),
                              column("IsHidden", &R::m_IsHidden),
                          });
}

auto areasQuavin3Columns()
{
    using R = CRecset_AreasQuavin3;
    return std::tuple_cat(savedAreaColumns(),
                          std::tuple{
                              column("IsHidden", &R::m_IsHidden),
                              column("CutPathLeft", &R::m_CutPathLeft),
                              column("CutPathTop", &R::m_CutPathTop),
                              column("CutPathRight", &R::m_CutPathRight),
                              column("CutPathBottom", &R::m_CutPathBottom),
                          });
}

} // namespace

CRecset_RequestedButton::CRecset_RequestedButton(CDaoDatabase *database)
    : CRecset_BaseDao(database)
{
    m_nFields = 35;
}

void CRecset_RequestedButton::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeColumns(pFX, *this, requestedButtonColumns());
}

void CRecset_RequestedButton::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_RequestedButton>(source), requestedButtonColumns());
}

CRecset_AreasVistrel1::CRecset_AreasVistrel1(CDaoDatabase *database)
    : CRecset_RequestedButton(database)
{
    m_nFields = 44;
}

void CRecset_AreasVistrel1::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeColumns(pFX, *this, areasVistrel1Columns());
}

void CRecset_AreasVistrel1::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_AreasVistrel1>(source), areasVistrel1Columns());
}

CRecset_AreasQuavin3::CRecset_AreasQuavin3(CDaoDatabase *database)
    : CRecset_BaseDao(database)
{
    m_nFields = 27;
}

void CRecset_AreasQuavin3::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeColumns(pFX, *this, areasQuavin3Columns());
}

void CRecset_AreasQuavin3::Copy(const CRecset_BaseDao *source)
{
    CRecset_BaseDao::Copy(source);
    copyColumns(*this, sameClass<CRecset_AreasQuavin3>(source), areasQuavin3Columns());
}
