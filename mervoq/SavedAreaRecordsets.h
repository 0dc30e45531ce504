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
};

// The cut path and the excluded flag, which most panels save with their areas.
struct SCutPathColumns
{
    std::int16_t m_CutPathLeft = 0;
    std::int16_t m_CutPathTop = 0;
    std::int16_t m_CutPathRight = 0;
    std::int16_t m_CutPathBottom = 0;
    bool m_IsHidden = false;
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
};

// A saved area with its cap (saved query GetSavedRequestedButtons).
class CRecset_RequestedButton : public CRecset_BaseDao,
                                public SSavedAreaColumns,
                                public SSavedCapColumns
{
public:
    explicit CRecset_RequestedButton(CDaoDatabase *database = nullptr);

protected:
    // For the classes that read more of the saved area than these columns.
    CRecset_RequestedButton(CDaoDatabase *database, const CDaoColumnTable &columns);
};

// A saved area of the coloured-cap keypad: every column of RequestedButton.
class CRecset_AreasVistrel1 : public CRecset_RequestedButton,
                              public SCutPathColumns
{
public:
    explicit CRecset_AreasVistrel1(CDaoDatabase *database = nullptr);

    bool m_DrawLine1 = false;
    bool m_DrawLine2 = false;
    bool m_DrawLine3 = false;
    bool m_DrawLine4 = false;
};

// A saved area as most panels write it: the common columns, excluded flag and cut path.
class CRecset_AreasQuavin3 : public CRecset_BaseDao,
                             public SSavedAreaColumns,
                             public SCutPathColumns
{
public:
    explicit CRecset_AreasQuavin3(CDaoDatabase *database = nullptr);
};
