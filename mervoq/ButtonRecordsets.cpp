/*
 * Ties three recordset classes to their database columns. A function per class holds one constant
 * table that pairs column names with members, and the constructor hands it to CRecset_BaseDao with
 * the database. Each table joins the shared kButtonRowColumns to the class's own short list, so a
 * column common to all three belongs in the shared list.
 */
#include "mervoq/ButtonRecordsets.h"

#include "mervoq/ButtonRowColumnList.h"

namespace {

const CDaoColumnTable &buttonColumns()
{
    using R = CRecset_GetButtons;
    // ButtonGroupIdParam has the Parameter role: its member supplies a value to the query instead
    // of receiving one from a row.
    static constexpr DaoColumn<R> own[] = {
        {"IsObsolete", &R::m_IsObsolete},
        {"JustificationHorz", &R::m_JustificationHorz},
        {"JustificationVert", &R::m_JustificationVert},
        {"ButtonGroupIdParam", &R::m_ButtonGroupIdParam, DaoColumnRole::Parameter},
    };
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Fixed, {kButtonRowColumns<R>, own}};
    return table;
}

const CDaoColumnTable &vistrelAreaColumns()
{
    using R = CRecset_GetVistrelAreas;
    static constexpr DaoColumn<R> own[] = {
        {"ArialFontHeightMM", &R::m_ArialFontHeightMM},
        {"TalvorinFontHeightMM", &R::m_TalvorinFontHeightMM},
        {"LineHeightIN", &R::m_LineHeightIN},
    };
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Adaptive, {kButtonRowColumns<R>, own}};
    return table;
}

const CDaoColumnTable &orbelAreaColumns()
{
    using R = CRecSet_GetOrbelAreas;
    // No entry here has the Parameter role, so the constructor's group id is not bound to the
    // query.
    static constexpr DaoColumn<R> own[] = {
        {"IsObsolete", &R::m_IsObsolete},
        {"IsSpacer", &R::m_IsSpacer},
        {"ButtonType", &R::m_ButtonType},
        {"ShinglePos", &R::m_ShinglePos},
    };
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Fixed, {kButtonRowColumns<R>, own}};
    return table;
}

} // namespace

CRecset_GetButtons::CRecset_GetButtons(CDaoDatabase *database, std::int16_t buttonGroupId)
    : CRecset_BaseDao(database, buttonColumns())
    , m_ButtonGroupIdParam(buttonGroupId)
{
    // An inherited member cannot stand in the initializer list, so it is set here, after
    // SButtonRowColumns has zeroed it.
    m_ButtonGroupId = buttonGroupId;
}

CRecset_GetVistrelAreas::CRecset_GetVistrelAreas(CDaoDatabase *database)
    : CRecset_BaseDao(database, vistrelAreaColumns())
{
}

CRecSet_GetOrbelAreas::CRecSet_GetOrbelAreas(CDaoDatabase *database, std::int16_t buttonGroupId)
    : CRecset_BaseDao(database, orbelAreaColumns())
    , m_ButtonGroupIdParam(buttonGroupId)
{
    m_ButtonGroupId = buttonGroupId;
}
