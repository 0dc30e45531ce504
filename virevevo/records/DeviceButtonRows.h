#pragma once

#include <QString>

#include <cstdint>

// One row of the device database's buttons of a button group, as the panel's layout
// set-up reads it. Flags hold 0 or non-zero.
struct SButtonRow
{
    std::int32_t m_PanelButtonNumber = 0;
    std::int32_t m_ButtonId = 0;
    std::int32_t m_TabOrder = 0;
    double m_ButtonLayoutOrder = -1.0;
    std::int32_t m_XTopLeft = 0;
    std::int32_t m_YTopLeft = 0;
    std::int32_t m_XBottomRight = 0;
    std::int32_t m_YBottomRight = 0;
    std::int32_t m_IsObsolete = 0;
    std::int32_t m_CanVisibilityChange = 0;
    std::int32_t m_HasLED = 0;
    std::int32_t m_CanChooseLED = 0;
    std::int32_t m_TransparentBackground = 0;
    std::int32_t m_MaxTextLengthPerLine = 0;
    std::int32_t m_MaxTextLines = 0;
    QString m_ButtonNameInReport;
    std::int32_t m_IsButton = 0;
    std::int32_t m_IsEnlargable = 0;
    std::int32_t m_EnlargeTo = 0;
    std::int32_t m_InitiallyVisible = 0;
    double m_ArialFontHeightMM = 0;
    double m_TalvorinFontHeightMM = 0;
    double m_LineHeightIN = 0;
    std::int32_t m_CombineGroupId = -1;
    std::int32_t m_JustificationHorz = 1;
    std::int32_t m_JustificationVert = 4;
    QString m_DefaultFontOne;
    QString m_DefaultFieldOne;
    QString m_DefaultFontTwo;
    QString m_DefaultFieldTwo;
    std::int32_t m_CutPathLeft = 0;
    std::int32_t m_CutPathTop = 0;
    std::int32_t m_CutPathRight = 0;
    std::int32_t m_CutPathBottom = 0;
};

// One programmable-button row of a panel: the cues of the button it numbers.
struct SProgButtonRow
{
    std::int32_t m_ButtonNumber = 0;
    QString m_InputCue;
    QString m_OutputCue;
    std::int32_t m_LocalLogic = 0;
    QString m_ButtonModelExclusions;
    QString m_ButtonName;
    std::int32_t m_DefaultButtonModel = 0;
};
