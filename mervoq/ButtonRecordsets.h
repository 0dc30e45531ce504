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
};

// Buttons of one button group, from the device query qryButtons.
class CRecset_GetButtons : public CRecset_BaseDao, public SButtonRowColumns
{
public:
    explicit CRecset_GetButtons(CDaoDatabase *database = nullptr, std::int16_t buttonGroupId = 0);

    bool m_IsObsolete = false;
    std::int16_t m_JustificationHorz = 1;
    std::int16_t m_JustificationVert = 4;
    std::int16_t m_ButtonGroupIdParam = 0;
};

// Areas of the device table VISTREL2-Buttons, with their font heights.
class CRecset_GetVistrelAreas : public CRecset_BaseDao, public SButtonRowColumns
{
public:
    explicit CRecset_GetVistrelAreas(CDaoDatabase *database = nullptr);

    double m_ArialFontHeightMM = 0;
    double m_TalvorinFontHeightMM = 0;
    double m_LineHeightIN = 0;
};

// Rows of the device table Buttons for the configurable keypads.
class CRecSet_GetOrbelAreas : public CRecset_BaseDao, public SButtonRowColumns
{
public:
    explicit CRecSet_GetOrbelAreas(CDaoDatabase *database = nullptr, std::int16_t buttonGroupId = 0);

    bool m_IsObsolete = false;
    bool m_IsSpacer = false;
    std::int16_t m_ButtonType = 0;
    std::int16_t m_ShinglePos = 1;
    // Kept for callers that name the group; the query reads every row of Buttons.
    std::int16_t m_ButtonGroupIdParam = 0;
};
