#pragma once

#include "mervoq/ButtonRecordsets.h"
#include "platform/dao/DaoColumnTable.h"

// The columns of SButtonRowColumns, for the column tables of the classes built on it.
template <class R>
inline constexpr DaoColumn<R> kButtonRowColumns[] = {
    {"ButtonId", &SButtonRowColumns::m_ButtonId},
    {"ButtonGroupId", &SButtonRowColumns::m_ButtonGroupId},
    {"PanelButtonNumber", &SButtonRowColumns::m_PanelButtonNumber},
    {"TabOrder", &SButtonRowColumns::m_TabOrder},
    {"XTopLeft", &SButtonRowColumns::m_XTopLeft},
    {"YTopLeft", &SButtonRowColumns::m_YTopLeft},
    {"XBottomRight", &SButtonRowColumns::m_XBottomRight},
    {"YBottomRight", &SButtonRowColumns::m_YBottomRight},
    {"EnlargeTo", &SButtonRowColumns::m_EnlargeTo},
    {"IsEnlarged", &SButtonRowColumns::m_IsEnlarged},
    {"IsEnlargable", &SButtonRowColumns::m_IsEnlargable},
    {"InitiallyVisible", &SButtonRowColumns::m_InitiallyVisible},
    {"CanVisibilityChange", &SButtonRowColumns::m_CanVisibilityChange},
    {"HasLED", &SButtonRowColumns::m_HasLED},
    {"CanChooseLED", &SButtonRowColumns::m_CanChooseLED},
    {"TransparentBackground", &SButtonRowColumns::m_TransparentBackground},
    {"IsButton", &SButtonRowColumns::m_IsButton},
    {"MaxTextLengthPerLine", &SButtonRowColumns::m_MaxTextLengthPerLine},
    {"MaxTextLines", &SButtonRowColumns::m_MaxTextLines},
    {"ButtonNameInReport", &SButtonRowColumns::m_ButtonNameInReport},
    {"CapLeft", &SButtonRowColumns::m_CapLeft},
    {"CapTop", &SButtonRowColumns::m_CapTop},
    {"CapRight", &SButtonRowColumns::m_CapRight},
    {"CapBottom", &SButtonRowColumns::m_CapBottom},
    {"ComboId", &SButtonRowColumns::m_ComboId},
    {"TopLeftComboId", &SButtonRowColumns::m_TopLeftComboId},
    {"CutPathLeft", &SButtonRowColumns::m_CutPathLeft},
    {"CutPathTop", &SButtonRowColumns::m_CutPathTop},
    {"CutPathRight", &SButtonRowColumns::m_CutPathRight},
    {"CutPathBottom", &SButtonRowColumns::m_CutPathBottom},
};
