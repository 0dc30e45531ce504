#pragma once

#include "mervoq/RecsetBaseDao.h"

// The button columns that the three device-database button queries share.
struct SButtonRowColumns
{
    std::int16_t m_ButtonId = 0;
    std::int16_t m_ButtonGroupId = 0;
    std::int16_t m_PanelButtonNumber = 0;
    std::int16_t m_TabOrder = 0;
    std::int16_t m_XTopLeft = 0;
    std::int16_t m_YTopLeft = 0;
    std::int16_t m_XBottomRight = 0;
    std::int16_t m_YBottomRight = 0;
    std::int16_t m_EnlargeTo = 0;
    bool m_IsEnlarged = false;
    bool m_IsEnlargable = false;
    bool m_InitiallyVisible = false;
    bool m_CanVisibilityChange = false;
    bool m_HasLED = false;
    bool m_CanChooseLED = false;
    bool m_TransparentBackground = false;
    bool m_IsButton = false;
    std::int16_t m_MaxTextLengthPerLine = 0;
    std::int16_t m_MaxTextLines = 0;
    QString m_ButtonNameInReport;
    std::int16_t m_CapLeft = 0;
    std::int16_t m_CapTop = 0;
    std::int16_t m_CapRight = 0;
    std::int16_t m_CapBottom = 0;
    std::int16_t m_ComboId = 0;
    std::int16_t m_TopLeftComboId = 0;
    std::int16_t m_CutPathLeft = 0;
    std::int16_t m_CutPathTop = 0;
    std::int16_t m_CutPathRight = 0;
    std::int16_t m_CutPathBottom = 0;

    static auto Columns()
    {
        using B = SButtonRowColumns;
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
};

// Buttons of one button group, from the device query qryButtons.
class CRecset_GetButtons : public CTypedRecset<CRecset_GetButtons>, public SButtonRowColumns
{
public:
    explicit CRecset_GetButtons(CDaoDatabase *database = nullptr, std::int16_t buttonGroupId = 0);

    bool m_IsObsolete = false;
    std::int16_t m_JustificationHorz = 1;
    std::int16_t m_JustificationVert = 4;
    std::int16_t m_ButtonGroupIdParam = 0;

    static constexpr Binding kBinding = Binding::Fixed;
    static auto Columns()
    {
        using R = CRecset_GetButtons;
        return std::tuple_cat(SButtonRowColumns::Columns(),
                              std::tuple{column("IsObsolete", &R::m_IsObsolete),
                                         column("JustificationHorz", &R::m_JustificationHorz),
                                         column("JustificationVert", &R::m_JustificationVert)});
    }
    static auto Parameter() { return column("ButtonGroupIdParam", &CRecset_GetButtons::m_ButtonGroupIdParam); }
};

// Areas of the device table VISTREL2-Buttons, with their font heights.
class CRecset_GetVistrelAreas : public CTypedRecset<CRecset_GetVistrelAreas>, public SButtonRowColumns
{
public:
    explicit CRecset_GetVistrelAreas(CDaoDatabase *database = nullptr) : CTypedRecset(database, 35) {}

    double m_ArialFontHeightMM = 0;
    double m_TalvorinFontHeightMM = 0;
    double m_LineHeightIN = 0;

    static constexpr Binding kBinding = Binding::Adaptive;
    static auto Columns()
    {
        using R = CRecset_GetVistrelAreas;
        return std::tuple_cat(SButtonRowColumns::Columns(),
                              std::tuple{column("ArialFontHeightMM", &R::m_ArialFontHeightMM),
                                         column("TalvorinFontHeightMM", &R::m_TalvorinFontHeightMM),
                                         column("LineHeightIN", &R::m_LineHeightIN)});
    }
};

// Rows of the device table Buttons for the configurable keypads.
class CRecSet_GetOrbelAreas : public CTypedRecset<CRecSet_GetOrbelAreas>, public SButtonRowColumns
{
public:
    explicit CRecSet_GetOrbelAreas(CDaoDatabase *database = nullptr, std::int16_t buttonGroupId = 0);

    bool m_IsObsolete = false;
    bool m_IsSpacer = false;
    std::int16_t m_ButtonType = 0;
    std::int16_t m_ShinglePos = 1;
    // Kept for callers that name the group; the query reads every row of Buttons.
    std::int16_t m_ButtonGroupIdParam = 0;

    static constexpr Binding kBinding = Binding::Fixed;
    static auto Columns()
    {
        using R = CRecSet_GetOrbelAreas;
        return std::tuple_cat(SButtonRowColumns::Columns(),
                              std::tuple{column("IsObsolete", &R::m_IsObsolete),
                                         column("IsSpacer", &R::m_IsSpacer),
                                         column("ButtonType", &R::m_ButtonType),
                                         column("ShinglePos", &R::m_ShinglePos)});
    }
};
