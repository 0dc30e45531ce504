#pragma once

#include "mervoq/RecsetBaseDao.h"

// The columns of a saved area (layout table RequestedButton) that every reader of it binds.
struct SSavedAreaColumns
{
    QString m_TextLine1;
    QString m_TextLine2;
    QString m_ButtonNameInReport;
    std::int16_t m_Justification = -1;
    std::int16_t m_PanelButtonNumber = 0;
    std::int16_t m_TabOrder = 0;
    std::int16_t m_ButtonGroupId = 0;
    std::int16_t m_XTopLeft = 0;
    std::int16_t m_YTopLeft = 0;
    std::int16_t m_XBottomRight = 0;
    std::int16_t m_YBottomRight = 0;
    std::int16_t m_NumTextLines = 0;
    std::int16_t m_CapColorId = 0;
    std::int16_t m_TextColorId = 0;
    std::int16_t m_EnlargeTo = 0;
    bool m_IsButton = false;
    bool m_IsEnlarged = false;
    bool m_IsEnlargable = false;
    bool m_IsOriginalLF = true;
    bool m_IsVertical = true;
    bool m_IsUniformFont = false;
    bool m_IsVisible = false;

    static auto Columns()
    {
        using S = SSavedAreaColumns;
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
};

// The cut path and the excluded flag, which most panels save with their areas.
struct SCutPathColumns
{
    std::int16_t m_CutPathLeft = 0;
    std::int16_t m_CutPathTop = 0;
    std::int16_t m_CutPathRight = 0;
    std::int16_t m_CutPathBottom = 0;
    bool m_IsHidden = false;

    static auto Columns()
    {
        using C = SCutPathColumns;
        return std::tuple{
            column("CutPathLeft", &C::m_CutPathLeft),
            column("CutPathTop", &C::m_CutPathTop),
            column("CutPathRight", &C::m_CutPathRight),
            column("CutPathBottom", &C::m_CutPathBottom),
            column("IsHidden", &C::m_IsHidden),
        };
    }
};

// The cap of a saved area: its rectangle, colour, combination ids and LED flags.
struct SSavedCapColumns
{
    std::int16_t m_MaxTextLines = 0;
    std::int16_t m_CapLeft = 0;
    std::int16_t m_CapTop = 0;
    std::int16_t m_CapRight = 0;
    std::int16_t m_CapBottom = 0;
    std::int16_t m_CapRed = 255;
    std::int16_t m_CapGreen = 255;
    std::int16_t m_CapBlue = 255;
    std::int16_t m_ComboId = 0;
    std::int16_t m_TopLeftComboId = 0;
    bool m_CanVisibilityChange = false;
    bool m_CanChooseLED = false;
    bool m_HasLED = false;

    static auto Columns()
    {
        using C = SSavedCapColumns;
        return std::tuple{
            column("MaxTextLines", &C::m_MaxTextLines),
            column("CapLeft", &C::m_CapLeft),
            column("CapTop", &C::m_CapTop),
            column("CapRight", &C::m_CapRight),
            column("CapBottom", &C::m_CapBottom),
            column("CapRed", &C::m_CapRed),
            column("CapGreen", &C::m_CapGreen),
            column("CapBlue", &C::m_CapBlue),
            column("ComboId", &C::m_ComboId),
            column("TopLeftComboId", &C::m_TopLeftComboId),
            column("CanVisibilityChange", &C::m_CanVisibilityChange),
            column("CanChooseLED", &C::m_CanChooseLED),
            column("HasLED", &C::m_HasLED),
        };
    }
};

// A saved area with its cap (saved query GetSavedRequestedButtons).
class CRecset_RequestedButton : public CTypedRecset<CRecset_RequestedButton>,
                                public SSavedAreaColumns,
                                public SSavedCapColumns
{
public:
    explicit CRecset_RequestedButton(CDaoDatabase *database = nullptr) : CTypedRecset(database, 35) {}

    static constexpr Binding kBinding = Binding::Fixed;
    static auto Columns() { return std::tuple_cat(SSavedAreaColumns::Columns(), SSavedCapColumns::Columns()); }
};

// A saved area of the coloured-cap keypad: every column of RequestedButton.
class CRecset_AreasVistrel1 : public CTypedRecset<CRecset_AreasVistrel1, CRecset_RequestedButton>,
                              public SCutPathColumns
{
public:
    explicit CRecset_AreasVistrel1(CDaoDatabase *database = nullptr) : CTypedRecset(database, 44) {}

    bool m_DrawLine1 = false;
    bool m_DrawLine2 = false;
    bool m_DrawLine3 = false;
    bool m_DrawLine4 = false;

    static constexpr Binding kBinding = Binding::Fixed;
    static auto Columns()
    {
        using R = CRecset_AreasVistrel1;
        return std::tuple_cat(CRecset_RequestedButton::Columns(), SCutPathColumns::Columns(),
                              std::tuple{column("DrawLine1", &R::m_DrawLine1),
                                         column("DrawLine2", &R::m_DrawLine2),
                                         column("DrawLine3", &R::m_DrawLine3),
                                         column("DrawLine4", &R::m_DrawLine4)});
    }
};

// A saved area as most panels write it: the common columns, excluded flag and cut path.
class CRecset_AreasQuavin3 : public CTypedRecset<CRecset_AreasQuavin3>,
                             public SSavedAreaColumns,
                             public SCutPathColumns
{
public:
    explicit CRecset_AreasQuavin3(CDaoDatabase *database = nullptr) : CTypedRecset(database, 27) {}

    static constexpr Binding kBinding = Binding::Fixed;
    static auto Columns() { return std::tuple_cat(SSavedAreaColumns::Columns(), SCutPathColumns::Columns()); }
};
