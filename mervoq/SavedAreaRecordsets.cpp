/*
 * Builds the column tables of three record classes that read a saved area in different widths.
 * Shared column lists are templates over the record class, and each table joins the lists that
 * match the structs its class derives from. The constructors hand the matching table down to
 * CRecset_BaseDao, so a member that is in no list of that table is not bound.
 */
#include "mervoq/SavedAreaRecordsets.h"

#include "platform/dao/DaoColumnTable.h"

namespace {

// Common to all three tables. A column added here is bound by every one of them, so the layout
// table must have it whichever class reads it.
template <class R>
constexpr DaoColumn<R> kSavedAreaColumns[] = {
    {"TextLine1", &SSavedAreaColumns::m_TextLine1},
    {"TextLine2", &SSavedAreaColumns::m_TextLine2},
    {"ButtonNameInReport", &SSavedAreaColumns::m_ButtonNameInReport},
    {"Justification", &SSavedAreaColumns::m_Justification},
    {"PanelButtonNumber", &SSavedAreaColumns::m_PanelButtonNumber},
    {"TabOrder", &SSavedAreaColumns::m_TabOrder},
    {"ButtonGroupId", &SSavedAreaColumns::m_ButtonGroupId},
    {"XTopLeft", &SSavedAreaColumns::m_XTopLeft},
    {"YTopLeft", &SSavedAreaColumns::m_YTopLeft},
    {"XBottomRight", &SSavedAreaColumns::m_XBottomRight},
    {"YBottomRight", &SSavedAreaColumns::m_YBottomRight},
    {"NumTextLines", &SSavedAreaColumns::m_NumTextLines},
    {"CapColorId", &SSavedAreaColumns::m_CapColorId},
    {"TextColorId", &SSavedAreaColumns::m_TextColorId},
    {"EnlargeTo", &SSavedAreaColumns::m_EnlargeTo},
    {"IsButton", &SSavedAreaColumns::m_IsButton},
    {"IsEnlarged", &SSavedAreaColumns::m_IsEnlarged},
    {"IsEnlargable", &SSavedAreaColumns::m_IsEnlargable},
    {"IsOriginalLF", &SSavedAreaColumns::m_IsOriginalLF},
    {"IsVertical", &SSavedAreaColumns::m_IsVertical},
    {"IsUniformFont", &SSavedAreaColumns::m_IsUniformFont},
    {"IsVisible", &SSavedAreaColumns::m_IsVisible},
};

// Not part of the CRecset_RequestedButton table, whose class lacks these members.
template <class R>
constexpr DaoColumn<R> kCutPathColumns[] = {
    {"CutPathLeft", &SCutPathColumns::m_CutPathLeft},
    {"CutPathTop", &SCutPathColumns::m_CutPathTop},
    {"CutPathRight", &SCutPathColumns::m_CutPathRight},
    {"CutPathBottom", &SCutPathColumns::m_CutPathBottom},
    {"IsHidden", &SCutPathColumns::m_IsHidden},
};

// Used only by CRecset_RequestedButton and the class derived from it.
template <class R>
constexpr DaoColumn<R> kSavedCapColumns[] = {
    {"MaxTextLines", &SSavedCapColumns::m_MaxTextLines},
    {"CapLeft", &SSavedCapColumns::m_CapLeft},
    {"CapTop", &SSavedCapColumns::m_CapTop},
    {"CapRight", &SSavedCapColumns::m_CapRight},
    {"CapBottom", &SSavedCapColumns::m_CapBottom},
    {"CapRed", &SSavedCapColumns::m_CapRed},
    {"CapGreen", &SSavedCapColumns::m_CapGreen},
    {"CapBlue", &SSavedCapColumns::m_CapBlue},
    {"ComboId", &SSavedCapColumns::m_ComboId},
    {"TopLeftComboId", &SSavedCapColumns::m_TopLeftComboId},
    {"CanVisibilityChange", &SSavedCapColumns::m_CanVisibilityChange},
    {"CanChooseLED", &SSavedCapColumns::m_CanChooseLED},
    {"HasLED", &SSavedCapColumns::m_HasLED},
};

const CDaoColumnTable &requestedButtonColumns()
{
    using R = CRecset_RequestedButton;
    // Static because the recordset receives the table by reference, which must stay valid after
    // this function returns.
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Fixed, {kSavedAreaColumns<R>, kSavedCapColumns<R>}};
    return table;
}

const CDaoColumnTable &savedVistrelAreaColumns()
{
    using R = CRecset_AreasVistrel1;
    // These members belong to the class itself and not to a shared struct, so their list is local.
    static constexpr DaoColumn<R> drawLines[] = {
        {"DrawLine1", &R::m_DrawLine1},
        {"DrawLine2", &R::m_DrawLine2},
        {"DrawLine3", &R::m_DrawLine3},
        {"DrawLine4", &R::m_DrawLine4},
    };
    // The widest table: 22 area, 13 cap, 5 cut path and 4 line columns make 44.
    static constexpr DaoColumnTableOf<R> table{
        {}, DaoBinding::Fixed, {kSavedAreaColumns<R>, kSavedCapColumns<R>, kCutPathColumns<R>, drawLines}};
    return table;
}

const CDaoColumnTable &quavinAreaColumns()
{
    using R = CRecset_AreasQuavin3;
    // Without the cap list this table has 27 columns, against 35 for CRecset_RequestedButton.
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Fixed, {kSavedAreaColumns<R>, kCutPathColumns<R>}};
    return table;
}

} // namespace

CRecset_RequestedButton::CRecset_RequestedButton(CDaoDatabase *database)
    : CRecset_RequestedButton(database, requestedButtonColumns())
{
}

// A derived class passes its own complete table here. The table replaces the one of this class and
// does not add to it, so it has to repeat the area and cap lists.
CRecset_RequestedButton::CRecset_RequestedButton(CDaoDatabase *database, const CDaoColumnTable &columns)
    : CRecset_BaseDao(database, columns)
{
}

CRecset_AreasVistrel1::CRecset_AreasVistrel1(CDaoDatabase *database)
    : CRecset_RequestedButton(database, savedVistrelAreaColumns())
{
}

// Derives from CRecset_BaseDao directly, so it is not a CRecset_RequestedButton and cannot be
// handled as one.
CRecset_AreasQuavin3::CRecset_AreasQuavin3(CDaoDatabase *database)
    : CRecset_BaseDao(database, quavinAreaColumns())
{
}
