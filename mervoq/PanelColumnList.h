/*
 * Lists, for each column struct, the database column names paired with pointers to the members
 * that hold them. Each list is a template over the record class R, which must derive from the
 * struct for the base class's member pointers to fit it. A column table then names the lists it
 * needs, instantiated for its own class.
 */
#pragma once

#include "mervoq/PanelColumns.h"
#include "platform/dao/DaoColumnTable.h"

// The columns of the structs in PanelColumns.h, for the column tables of the classes
// built on them. A table joins the finish columns with those of its kind.
template <class R>
inline constexpr DaoColumn<R> kPanelFinishColumns[] = {
    {"ModelId", &SPanelFinishColumns::m_ModelId},
    {"BezelFinishName", &SPanelFinishColumns::m_BezelFinishName},
    {"CapColorId", &SPanelFinishColumns::m_CapColorId},
    {"TextColorId", &SPanelFinishColumns::m_TextColorId},
    {"InlayColorGroupId", &SPanelFinishColumns::m_InlayColorGroupId},
    {"InlayColorId", &SPanelFinishColumns::m_InlayColorId},
    {"BezelFinishGroupId", &SPanelFinishColumns::m_BezelFinishGroupId},
    {"BezelTextColorGroupId", &SPanelFinishColumns::m_BezelTextColorGroupId},
    {"ButtonCapColorGroupId", &SPanelFinishColumns::m_ButtonCapColorGroupId},
    {"TextCapColorGroupId", &SPanelFinishColumns::m_TextCapColorGroupId},
    {"ButtonGroupId", &SPanelFinishColumns::m_ButtonGroupId},
    {"NumButtons", &SPanelFinishColumns::m_NumButtons},
    {"BezelFinishId", &SPanelFinishColumns::m_BezelFinishId},
};

// Leaves out the inherited finish columns: a table with this list alone would not bind them, so it
// has to name kPanelFinishColumns<R> too.
template <class R>
inline constexpr DaoColumn<R> kSavedPanelColumns[] = {
    {"PanelName", &SSavedPanelColumns::m_PanelName},
    {"PanelImageResId", &SSavedPanelColumns::m_PanelImageResId},
    {"PanelWidth", &SSavedPanelColumns::m_PanelWidth},
    {"PanelHeight", &SSavedPanelColumns::m_PanelHeight},
    {"PanelTypeId", &SSavedPanelColumns::m_PanelTypeId},
    {"PanelLayoutId", &SSavedPanelColumns::m_PanelLayoutId},
};

// The first column's name contains a space, which its member spells as an underscore.
// m_IsEngraveLabel and m_IsSideway have no entry, so nothing bound through this list changes their
// default of false.
template <class R>
inline constexpr DaoColumn<R> kBezelFinishColumns[] = {
    {"New BezelFinishName", &SBezelFinishColumns::m_New_BezelFinishName},
    {"BezelImageFileName", &SBezelFinishColumns::m_BezelImageFileName},
    {"BezelPrintImageFileName", &SBezelFinishColumns::m_BezelPrintImageFileName},
    {"BezelColorId", &SBezelFinishColumns::m_BezelColorId},
    {"PrintTextColorId", &SBezelFinishColumns::m_PrintTextColorId},
    {"AreaColorId", &SBezelFinishColumns::m_AreaColorId},
    {"IsDefault", &SBezelFinishColumns::m_IsDefault},
};
