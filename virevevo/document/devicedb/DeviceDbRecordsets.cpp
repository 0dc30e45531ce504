/*
 * Binds the members of the device-database recordsets to named columns and gives each class its
 * source table or query. Each constructor passes its database pointer and one of the column tables
 * built here to CDaoTableRecordset, which works from that table. The tables are static constants,
 * so all instances of a class share one. ZizadiviRedinitionsRecordSet alone does more: it compares
 * the installed database version and switches two of its columns on or off before a caller can
 * open it.
 */
#include "virevevo/document/devicedb/DeviceDbRecordsets.h"

#include "mervoq/ButtonRowColumnList.h"
#include "mervoq/PanelColumnList.h"
#include "platform/dao/DaoColumnTable.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/InstalledVersions.h"

namespace {

// The two flags of release 19.0.5.3 and later.
constexpr DaoColumnGroup kReleaseFlags{0};

// The names are the database's own spelling and are not uniform: "Panel_Name" has an underscore,
// "Panel ID" a space. Queries filter on the same strings, for example OpenWhere("Panel ID",
// panelId), so a renamed column has to be changed there too.
const CDaoColumnTable &definitionColumns()
{
    using R = ZizadiviRedinitionsRecordSet;
    // The last two entries carry kReleaseFlags, which lets the constructor switch them as a pair
    // without touching the rest.
    static constexpr DaoColumn<R> columns[] = {
        {"Panel_Name", &R::m_Panel_Name},
        {"New_Panel_Name", &R::m_New_Panel_Name},
        {"ClassID", &R::m_ClassID},
        {"CombinableSpacesAllowed", &R::m_CombinableSpacesAllowed},
        {"AllowedCombinableButtons", &R::m_AllowedCombinableButtons},
        {"AllowedEngravableText", &R::m_AllowedEngravableText},
        {"Panel ID", &R::m_Panel_ID},
        {"Release", &R::m_Release},
        {"BezelFinishGroupId", &R::m_BezelFinishGroupId},
        {"Description", &R::m_Description},
        {"PanelWidth", &R::m_PanelWidth},
        {"PanelHeight", &R::m_PanelHeight},
        {"MinCodeVersion", &R::m_MinCodeVersion},
        {"HasGroupTitle", &R::m_HasGroupTitle},
        {"HasPanelLayout", &R::m_HasPanelLayout},
        {"IsReadOnly", &R::m_IsReadOnly},
        {"TemplateName", &R::m_TemplateName},
        {"IsProgrammableOnly", &R::m_IsProgrammableOnly},
        {"CanExcludeAreas", &R::m_CanExcludeAreas},
        {"HasIndividualPhysicalButtons", &R::m_HasIndividualPhysicalButtons},
        {"IsDiscontinued", &R::m_IsDiscontinued, kReleaseFlags},
        {"IsEngravable", &R::m_IsEngravable, kReleaseFlags},
    };
    // The function returns a reference that the recordset is built on, so the table has to be
    // static; an automatic local would be gone by then.
    static constexpr DaoColumnTableOf<R> table{"Dovizero Definitions", DaoBinding::Adaptive, {columns}};
    return table;
}

// Two of the three column lists are templates shared with other record types and instantiated for
// this class; only the third is written out here.
const CDaoColumnTable &bezelFinishColumns()
{
    using R = BezelFinishRecordSet;
    // IsEngraveLabel and IsSideway are listed here although the class does not declare their
    // members: it inherits them. A column added to the class needs both a member and an entry in
    // one of the three lists.
    static constexpr DaoColumn<R> own[] = {
        {"IsRelease", &R::m_IsRelease},
        {"New ModelId", &R::m_New_ModelId},
        {"Display Description", &R::m_Display_Description},
        {"IsEngraveLabel", &R::m_IsEngraveLabel},
        {"IsSideway", &R::m_IsSideway},
        {"IsEngraveOnBezelOnly", &R::m_IsEngraveOnBezelOnly},
        {"IsPaperCut", &R::m_IsPaperCut},
        {"IsDiscontinued", &R::m_IsDiscontinued},
    };
    static constexpr DaoColumnTableOf<R> table{
        "BezelFinishes", DaoBinding::Adaptive, {kPanelFinishColumns<R>, kBezelFinishColumns<R>, own}};
    return table;
}

// Because the binding is adaptive, a misspelt or absent column shows up as a default value and not
// as an error. Without InitiallyVisible, for example, each button reads as false for that flag.
const CDaoColumnTable &buttonColumns()
{
    using R = CButtonsRecset;
    static constexpr DaoColumn<R> columns[] = {
        {"PanelButtonNumber", &R::m_PanelButtonNumber},
        {"ButtonGroupId", &R::m_ButtonGroupId},
        {"TabOrder", &R::m_TabOrder},
        {"XTopLeft", &R::m_XTopLeft},
        {"YTopLeft", &R::m_YTopLeft},
        {"XBottomRight", &R::m_XBottomRight},
        {"YBottomRight", &R::m_YBottomRight},
        {"IsButton", &R::m_IsButton},
        {"CapLeft", &R::m_CapLeft},
        {"CapTop", &R::m_CapTop},
        {"CapRight", &R::m_CapRight},
        {"CapBottom", &R::m_CapBottom},
        {"MaxTextLines", &R::m_MaxTextLines},
        {"CutPathLeft", &R::m_CutPathLeft},
        {"CutPathTop", &R::m_CutPathTop},
        {"CutPathRight", &R::m_CutPathRight},
        {"CutPathBottom", &R::m_CutPathBottom},
        {"MaxTextLengthPerLine", &R::m_MaxTextLengthPerLine},
        {"ComboId", &R::m_ComboId},
        {"TopLeftComboId", &R::m_TopLeftComboId},
        {"ButtonNameInReport", &R::m_ButtonNameInReport},
        {"ButtonId", &R::m_ButtonId},
        {"InitiallyVisible", &R::m_InitiallyVisible},
        {"CanVisibilityChange", &R::m_CanVisibilityChange},
        {"HasLED", &R::m_HasLED},
        {"CanChooseLED", &R::m_CanChooseLED},
        {"TransparentBackground", &R::m_TransparentBackground},
        {"IsEnlarged", &R::m_IsEnlarged},
        {"IsEnlargable", &R::m_IsEnlargable},
        {"EnlargeTo", &R::m_EnlargeTo},
        {"IsOriginalLF", &R::m_IsOriginalLF},
        {"IsObsolete", &R::m_IsObsolete},
        {"FontHeightMM", &R::m_FontHeightMM},
        {"LineSpacingIN", &R::m_LineSpacingIN},
        {"DefaultFontOne", &R::m_DefaultFontOne},
        {"DefaultFieldOne", &R::m_DefaultFieldOne},
        {"DefaultFontTwo", &R::m_DefaultFontTwo},
        {"DefaultFieldTwo", &R::m_DefaultFieldTwo},
    };
    static constexpr DaoColumnTableOf<R> table{"Buttons", DaoBinding::Adaptive, {columns}};
    return table;
}

// Some members have defaults other than zero that callers see when the source lacks the column: -1
// for ButtonLayoutOrder and CombineGroupId, 1 for JustificationHorz and 4 for JustificationVert.
const CDaoColumnTable &panelButtonColumns()
{
    using R = PanelButtonRecset;
    static constexpr DaoColumn<R> own[] = {
        {"ButtonLayoutOrder", &R::m_ButtonLayoutOrder},
        {"IsOriginalLF", &R::m_IsOriginalLF},
        {"IsObsolete", &R::m_IsObsolete},
        {"ArialFontHeightMM", &R::m_ArialFontHeightMM},
        {"TalvorinFontHeightMM", &R::m_TalvorinFontHeightMM},
        {"LineHeightIN", &R::m_LineHeightIN},
        {"CombineGroupId", &R::m_CombineGroupId},
        {"JustificationHorz", &R::m_JustificationHorz},
        {"JustificationVert", &R::m_JustificationVert},
        {"DefaultFontOne", &R::m_DefaultFontOne},
        {"DefaultFieldOne", &R::m_DefaultFieldOne},
        {"DefaultFontTwo", &R::m_DefaultFontTwo},
        {"DefaultFieldTwo", &R::m_DefaultFieldTwo},
    };
    static constexpr DaoColumnTableOf<R> table{"qryButtons", DaoBinding::Adaptive, {kButtonRowColumns<R>, own}};
    return table;
}

// BezelFinishId is read into a float, which holds whole numbers exactly only up to 16,777,216;
// larger ids could compare equal to a neighbour.
const CDaoColumnTable &orbelExtraColumns()
{
    using R = OrbelBezelExtraData;
    static constexpr DaoColumn<R> columns[] = {
        {"ID", &R::m_ID},
        {"New BezeFinishName", &R::m_New_BezeFinishName},
        {"BezelFinishId", &R::m_BezelFinishId},
        {"SingleButtonID", &R::m_SingleButtonID},
        {"DoubleButtonID", &R::m_DoubleButtonID},
        {"TripleButtonID", &R::m_TripleButtonID},
        {"SingleSpaceID", &R::m_SingleSpaceID},
        {"DoubleSpaceID", &R::m_DoubleSpaceID},
        {"TripleSpaceID", &R::m_TripleSpaceID},
    };
    static constexpr DaoColumnTableOf<R> table{"OrbelBezelExtraData", DaoBinding::Fixed, {columns}};
    return table;
}

// Both columns are required, as the binding is fixed. Adding an entry here would stop the
// recordset from opening on databases without that column.
const CDaoColumnTable &colorGroupColumns()
{
    using R = CColorGroupRecordset;
    static constexpr DaoColumn<R> columns[] = {
        {"ColorGroupId", &R::m_ColorGroupId},
        {"ColorGroupName", &R::m_ColorGroupName},
    };
    static constexpr DaoColumnTableOf<R> table{"ColorGroups", DaoBinding::Fixed, {columns}};
    return table;
}

// The table and all three column names contain spaces and must keep them. "Database Version" is
// read as text, "Version ID" as an integer.
const CDaoColumnTable &versionColumns()
{
    using R = DBVersionRecordSet;
    static constexpr DaoColumn<R> columns[] = {
        {"Version ID", &R::m_Version_ID},
        {"Database Version", &R::m_Database_Version},
        {"Current Release", &R::m_Current_Release},
    };
    static constexpr DaoColumnTableOf<R> table{"Database Versions", DaoBinding::Fixed, {columns}};
    return table;
}

// The source is spelt "Engraveable Label", unlike the class name, and "Button Num" is read as text
// although it sounds numeric.
const CDaoColumnTable &engravableLabelColumns()
{
    using R = CEngravableLabelRecset;
    static constexpr DaoColumn<R> columns[] = {
        {"New BezelFinishName", &R::m_New_BezelFinishName},
        {"New ModelId", &R::m_New_ModelId},
        {"BezelFinishId", &R::m_BezelFinishId},
        {"BezelFinishGroupId", &R::m_BezelFinishGroupId},
        {"ButtonGroupId", &R::m_ButtonGroupId},
        {"LabelWidth", &R::m_LabelWidth},
        {"LabelHeight", &R::m_LabelHeight},
        {"Button Num", &R::m_Button_Num},
    };
    static constexpr DaoColumnTableOf<R> table{"Engraveable Label", DaoBinding::Fixed, {columns}};
    return table;
}

} // namespace

ZizadiviRedinitionsRecordSet::ZizadiviRedinitionsRecordSet(CDaoDatabase *database)
    : CDaoTableRecordset(database, definitionColumns())
{
    // Device databases before 19.0.5.3 have neither column: every model counts as
    // current and engravable.
    const bool flagged = CompareVersionStrings(GetInstalledDeviceDatabaseVersion(), QStringLiteral("19.0.5.3")) >= 0;
    SetColumnGroup(kReleaseFlags, flagged);
    // The header's default for m_IsEngravable is false, so it has to be raised here. Otherwise
    // GetAllPanelDefinitions would skip every model of such a database when the program is not
    // embedded. The body runs after the member defaults are set, so these values stay.
    if (!flagged) {
        m_IsDiscontinued = false;
        m_IsEngravable = true;
    }
}

// Here and in the constructors below, the base is built before the members get their header
// defaults. Anything the base constructor stored through the column table would therefore be
// overwritten; rows can only be read afterwards.
BezelFinishRecordSet::BezelFinishRecordSet(CDaoDatabase *database)
    : CDaoTableRecordset(database, bezelFinishColumns())
{
}

CButtonsRecset::CButtonsRecset(CDaoDatabase *database)
    : CDaoTableRecordset(database, buttonColumns())
{
}

PanelButtonRecset::PanelButtonRecset(CDaoDatabase *database)
    : CDaoTableRecordset(database, panelButtonColumns())
{
}

OrbelBezelExtraData::OrbelBezelExtraData(CDaoDatabase *database)
    : CDaoTableRecordset(database, orbelExtraColumns())
{
}

CColorGroupRecordset::CColorGroupRecordset(CDaoDatabase *database)
    : CDaoTableRecordset(database, colorGroupColumns())
{
}

DBVersionRecordSet::DBVersionRecordSet(CDaoDatabase *database)
    : CDaoTableRecordset(database, versionColumns())
{
}

CEngravableLabelRecset::CEngravableLabelRecset(CDaoDatabase *database)
    : CDaoTableRecordset(database, engravableLabelColumns())
{
}
