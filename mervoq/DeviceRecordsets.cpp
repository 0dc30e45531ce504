/*
 * Describes to the DAO layer how five device-database recordsets map to their members. A function
 * per class returns a static constant table of column names and member pointers, and the
 * constructor passes it to CRecset_BaseDao, then stores the query's argument in the member that
 * the table marks as a parameter. That member must hold the wanted value before the query runs.
 */
#include "mervoq/DeviceRecordsets.h"

#include "mervoq/PanelColumnList.h"
#include "platform/dao/DaoColumnTable.h"

namespace {

const CDaoColumnTable &finishColumns()
{
    using R = CRecset_PanelBezelFinishes;
    // The parameter uses m_BezelFinishGroupId itself, with no separate member for the requested
    // id, so changing that field also changes what the next query would ask for.
    static constexpr DaoColumn<R> own[] = {
        {"BezelFinishGroupIdParam", &R::m_BezelFinishGroupId, DaoColumnRole::Parameter},
    };
    static constexpr DaoColumnTableOf<R> table{
        {}, DaoBinding::Adaptive, {kPanelFinishColumns<R>, kBezelFinishColumns<R>, own}, DaoIntegers::Short};
    return table;
}

const CDaoColumnTable &panelColumns()
{
    using R = CRecset_AllPanels;
    // Entries pair a name with a member pointer, so their order need not follow the class
    // declaration. m_New_Panel_Name and m_Panel_ID are absent because no column fills them.
    static constexpr DaoColumn<R> columns[] = {
        {"Panel_Name", &R::m_Panel_Name},
        {"Description", &R::m_Description},
        {"BezelFinishGroupId", &R::m_BezelFinishGroupId},
        {"PanelWidth", &R::m_PanelWidth},
        {"PanelHeight", &R::m_PanelHeight},
        {"BezelImageFileName", &R::m_BezelImageFileName},
        {"BezelPrintImageFileName", &R::m_BezelPrintImageFileName},
        {"ClassID", &R::m_ClassID},
        {"CombinableSpacesAllowed", &R::m_CombinableSpacesAllowed},
        {"AllowedCombinableButtons", &R::m_AllowedCombinableButtons},
        {"AllowedEngravableText", &R::m_AllowedEngravableText},
        {"HasGroupTitle", &R::m_HasGroupTitle},
        {"HasPanelLayout", &R::m_HasPanelLayout},
        {"IsReadOnly", &R::m_IsReadOnly},
        {"TemplateName", &R::m_TemplateName},
        {"IsEngravableParam", &R::m_IsEngravableParam, DaoColumnRole::Parameter},
    };
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Adaptive, {columns}};
    return table;
}

const CDaoColumnTable &programmableButtonColumns()
{
    using R = CRecset_GetProgButtons;
    static constexpr DaoColumn<R> columns[] = {
        {"PanelName", &R::m_PanelName},
        {"InputCue", &R::m_InputCue},
        {"OutputCue", &R::m_OutputCue},
        {"ButtonNumber", &R::m_ButtonNumber},
        {"LocalLogic", &R::m_LocalLogic},
        {"ButtonModelExclusions", &R::m_ButtonModelExclusions},
        {"ButtonName", &R::m_ButtonName},
        {"DefaultButtonModel", &R::m_DefaultButtonModel},
        {"iPanelIdParam", &R::m_iPanelIdParam, DaoColumnRole::Parameter},
    };
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Fixed, {columns}};
    return table;
}

const CDaoColumnTable &colorGroupColumns()
{
    using R = CRecset_GetColorGroup;
    // m_ColorGroupId appears twice, as the column read and as the parameter sent.
    // m_ColorGroupIdParam is not in the table, so assigning to it alone leaves the query
    // unchanged.
    static constexpr DaoColumn<R> columns[] = {
        {"ColorGroupId", &R::m_ColorGroupId},
        {"ColorGroupName", &R::m_ColorGroupName},
        {"ColorGroupIdParam", &R::m_ColorGroupId, DaoColumnRole::Parameter},
    };
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Fixed, {columns}};
    return table;
}

const CDaoColumnTable &colorColumns()
{
    using R = CRecset_GetColors;
    // ColorId is listed twice under one name: the first entry receives the column, the second
    // sends the same member as the parameter. The role alone tells them apart, so neither is a
    // duplicate to remove.
    static constexpr DaoColumn<R> columns[] = {
        {"ColorId", &R::m_ColorId},
        {"ColorGroupId", &R::m_ColorGroupId},
        {"Red", &R::m_Red},
        {"Green", &R::m_Green},
        {"Blue", &R::m_Blue},
        {"Name", &R::m_Name},
        {"Transparent", &R::m_Transparent},
        {"ColorId", &R::m_ColorId, DaoColumnRole::Parameter},
    };
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Fixed, {columns}};
    return table;
}

} // namespace

CRecset_PanelBezelFinishes::CRecset_PanelBezelFinishes(CDaoDatabase *database, int finishGroupId)
    : CRecset_BaseDao(database, finishColumns())
{
    // The group it is asked for is a 16-bit parameter.
    m_BezelFinishGroupId = static_cast<std::int16_t>(finishGroupId);
}

// Any non-zero argument asks for engravable panels: 1, 2 and -1 all store true, and the default 0
// stores false.
CRecset_AllPanels::CRecset_AllPanels(CDaoDatabase *database, int engravable)
    : CRecset_BaseDao(database, panelColumns())
    , m_IsEngravableParam(engravable != 0)
{
}

// The panel id is narrowed to the 16 bits of its parameter member, so ids must lie within -32768
// to 32767; 65537 would ask for panel 1.
CRecset_GetProgButtons::CRecset_GetProgButtons(CDaoDatabase *database, int panelId)
    : CRecset_BaseDao(database, programmableButtonColumns())
    , m_iPanelIdParam(static_cast<std::int16_t>(panelId))
{
}

CRecset_GetColorGroup::CRecset_GetColorGroup(CDaoDatabase *database, std::int16_t colorGroupId)
    : CRecset_BaseDao(database, colorGroupColumns())
    , m_ColorGroupId(colorGroupId)
    , m_ColorGroupIdParam(colorGroupId)
{
}

CRecset_GetColors::CRecset_GetColors(CDaoDatabase *database, std::int16_t colorId)
    : CRecset_BaseDao(database, colorColumns())
    , m_ColorId(colorId)
{
}
