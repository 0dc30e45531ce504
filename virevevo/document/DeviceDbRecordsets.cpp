/*
 * Ties the columns of the device database tables to the members of the record set classes. Each
 * function in the unnamed namespace returns a tuple that pairs column names with member pointers,
 * and the DoFieldExchange of the matching class hands that tuple to an exchange helper. The model
 * definitions need more: two of their columns depend on the database version, so their
 * DoFieldExchange binds those itself and keeps the count of bound columns. Panel buttons use their
 * list a second time, to copy one record to another.
 */
#include "virevevo/document/DeviceDbRecordsets.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/InstalledVersions.h"

namespace {

// The strings must match the database letter for letter, spaces included: "Panel ID" has a space,
// while "Panel_Name" has an underscore and "ClassID" neither. IsDiscontinued and IsEngravable are
// absent on purpose, because DoFieldExchange binds them after a version test; listing them here as
// well would bind them twice.
auto definitionColumns()
{
    using R = ZizadiviRedinitionsRecordSet;
    // A tuple can hold pairs for members of different types, which an array could not. Because the
    // return type is auto, the function has to be defined above the DoFieldExchange that uses it,
    // and the same goes for the other lists.
    return std::tuple{
        column("Panel_Name", &R::m_Panel_Name),
        column("New_Panel_Name", &R::m_New_Panel_Name),
        column("ClassID", &R::m_ClassID),
        column("CombinableSpacesAllowed", &R::m_CombinableSpacesAllowed),
        column("AllowedCombinableButtons", &R::m_AllowedCombinableButtons),
        column("AllowedEngravableText", &R::m_AllowedEngravableText),
        column("Panel ID", &R::m_Panel_ID),
        column("Release", &R::m_Release),
        column("BezelFinishGroupId", &R::m_BezelFinishGroupId),
        column("Description", &R::m_Description),
        column("PanelWidth", &R::m_PanelWidth),
        column("PanelHeight", &R::m_PanelHeight),
        column("MinCodeVersion", &R::m_MinCodeVersion),
        column("HasGroupTitle", &R::m_HasGroupTitle),
        column("HasPanelLayout", &R::m_HasPanelLayout),
        column("IsReadOnly", &R::m_IsReadOnly),
        column("TemplateName", &R::m_TemplateName),
        column("IsProgrammableOnly", &R::m_IsProgrammableOnly),
        column("CanExcludeAreas", &R::m_CanExcludeAreas),
        column("HasIndividualPhysicalButtons", &R::m_HasIndividualPhysicalButtons),
    };
}

// "BezelFinishName" and "New BezelFinishName" are two separate columns with a member each, and so
// are "ModelId" and "New ModelId". CVirevevoDoc::FinishFacts selects a row by BezelFinishId and
// reads IsPaperCut and IsEngraveOnBezelOnly, so it depends on these three entries.
auto bezelFinishColumns()
{
    using R = BezelFinishRecordSet;
    return std::tuple{
        column("BezelFinishName", &R::m_BezelFinishName),
        column("New BezelFinishName", &R::m_New_BezelFinishName),
        column("BezelImageFileName", &R::m_BezelImageFileName),
        column("BezelPrintImageFileName", &R::m_BezelPrintImageFileName),
        column("IsRelease", &R::m_IsRelease),
        column("BezelFinishId", &R::m_BezelFinishId),
        column("ModelId", &R::m_ModelId),
        column("New ModelId", &R::m_New_ModelId),
        column("BezelFinishGroupId", &R::m_BezelFinishGroupId),
        column("InlayColorGroupId", &R::m_InlayColorGroupId),
        column("BezelTextColorGroupId", &R::m_BezelTextColorGroupId),
        column("ButtonCapColorGroupId", &R::m_ButtonCapColorGroupId),
        column("TextCapColorGroupId", &R::m_TextCapColorGroupId),
        column("ButtonGroupId", &R::m_ButtonGroupId),
        column("IsDefault", &R::m_IsDefault),
        column("NumButtons", &R::m_NumButtons),
        column("BezelColorId", &R::m_BezelColorId),
        column("InlayColorId", &R::m_InlayColorId),
        column("CapColorId", &R::m_CapColorId),
        column("TextColorId", &R::m_TextColorId),
        column("PrintTextColorId", &R::m_PrintTextColorId),
        column("AreaColorId", &R::m_AreaColorId),
        column("Display Description", &R::m_Display_Description),
        column("IsEngraveLabel", &R::m_IsEngraveLabel),
        column("IsSideway", &R::m_IsSideway),
        column("IsEngraveOnBezelOnly", &R::m_IsEngraveOnBezelOnly),
        column("IsPaperCut", &R::m_IsPaperCut),
        column("IsDiscontinued", &R::m_IsDiscontinued),
    };
}

auto buttonColumns()
{
    using R = CButtonsRecset;
    // The name and the member pointer in an entry are matched only by being written together. Many
    // members here probably share a type, so exchanging, say, the pointers of XTopLeft and
    // YTopLeft could still compile and would load each value into the wrong member.
    return std::tuple{
        column("PanelButtonNumber", &R::m_PanelButtonNumber),
        column("ButtonGroupId", &R::m_ButtonGroupId),
        column("TabOrder", &R::m_TabOrder),
        column("XTopLeft", &R::m_XTopLeft),
        column("YTopLeft", &R::m_YTopLeft),
        column("XBottomRight", &R::m_XBottomRight),
        column("YBottomRight", &R::m_YBottomRight),
        column("IsButton", &R::m_IsButton),
        column("CapLeft", &R::m_CapLeft),
        column("CapTop", &R::m_CapTop),
        column("CapRight", &R::m_CapRight),
        column("CapBottom", &R::m_CapBottom),
        column("MaxTextLines", &R::m_MaxTextLines),
        column("CutPathLeft", &R::m_CutPathLeft),
        column("CutPathTop", &R::m_CutPathTop),
        column("CutPathRight", &R::m_CutPathRight),
        column("CutPathBottom", &R::m_CutPathBottom),
        column("MaxTextLengthPerLine", &R::m_MaxTextLengthPerLine),
        column("ComboId", &R::m_ComboId),
        column("TopLeftComboId", &R::m_TopLeftComboId),
        column("ButtonNameInReport", &R::m_ButtonNameInReport),
        column("ButtonId", &R::m_ButtonId),
        column("InitiallyVisible", &R::m_InitiallyVisible),
        column("CanVisibilityChange", &R::m_CanVisibilityChange),
        column("HasLED", &R::m_HasLED),
        column("CanChooseLED", &R::m_CanChooseLED),
        column("TransparentBackground", &R::m_TransparentBackground),
        column("IsEnlarged", &R::m_IsEnlarged),
        column("IsEnlargable", &R::m_IsEnlargable),
        column("EnlargeTo", &R::m_EnlargeTo),
        column("IsOriginalLF", &R::m_IsOriginalLF),
        column("IsObsolete", &R::m_IsObsolete),
        column("FontHeightMM", &R::m_FontHeightMM),
        column("LineSpacingIN", &R::m_LineSpacingIN),
        column("DefaultFontOne", &R::m_DefaultFontOne),
        column("DefaultFieldOne", &R::m_DefaultFieldOne),
        column("DefaultFontTwo", &R::m_DefaultFontTwo),
        column("DefaultFieldTwo", &R::m_DefaultFieldTwo),
    };
}

// The columns from SButtonRowColumns come first and those listed here follow; tuple_cat joins them
// into one flat tuple. A column belongs in only one of the two parts, or it would be handled
// twice. Loading and CopyColumns both use the result, so an entry added here takes effect in both.
auto panelButtonColumns()
{
    using R = PanelButtonRecset;
    return std::tuple_cat(SButtonRowColumns::Columns(),
                          std::tuple{
                              column("ButtonLayoutOrder", &R::m_ButtonLayoutOrder),
                              column("IsOriginalLF", &R::m_IsOriginalLF),
                              column("IsObsolete", &R::m_IsObsolete),
                              column("ArialFontHeightMM", &R::m_ArialFontHeightMM),
                              column("TalvorinFontHeightMM", &R::m_TalvorinFontHeightMM),
                              column("LineHeightIN", &R::m_LineHeightIN),
                              column("CombineGroupId", &R::m_CombineGroupId),
                              column("JustificationHorz", &R::m_JustificationHorz),
                              column("JustificationVert", &R::m_JustificationVert),
                              column("DefaultFontOne", &R::m_DefaultFontOne),
                              column("DefaultFieldOne", &R::m_DefaultFieldOne),
                              column("DefaultFontTwo", &R::m_DefaultFontTwo),
                              column("DefaultFieldTwo", &R::m_DefaultFieldTwo),
                          });
}

// "New BezeFinishName" is written without the second l in both the column and the member. The
// string is the name requested from the database, so changing the spelling here alone would ask
// for a different column.
auto orbelExtraColumns()
{
    using R = OrbelBezelExtraData;
    return std::tuple{
        column("ID", &R::m_ID),
        column("New BezeFinishName", &R::m_New_BezeFinishName),
        column("BezelFinishId", &R::m_BezelFinishId),
        column("SingleButtonID", &R::m_SingleButtonID),
        column("DoubleButtonID", &R::m_DoubleButtonID),
        column("TripleButtonID", &R::m_TripleButtonID),
        column("SingleSpaceID", &R::m_SingleSpaceID),
        column("DoubleSpaceID", &R::m_DoubleSpaceID),
        column("TripleSpaceID", &R::m_TripleSpaceID),
    };
}

auto colorGroupColumns()
{
    using R = CColorGroupRecordset;
    return std::tuple{column("ColorGroupId", &R::m_ColorGroupId),
                      column("ColorGroupName", &R::m_ColorGroupName)};
}

// The columns have spaces in their names where the members have underscores, so one cannot be
// derived from the other by copying.
auto versionColumns()
{
    using R = DBVersionRecordSet;
    return std::tuple{
        column("Version ID", &R::m_Version_ID),
        column("Database Version", &R::m_Database_Version),
        column("Current Release", &R::m_Current_Release),
    };
}

// BezelFinishId, BezelFinishGroupId and ButtonGroupId also appear among the bezel finish columns,
// but here they fill members of another class. A column renamed in both tables has to be changed
// in both lists.
auto engravableLabelColumns()
{
    using R = CEngravableLabelRecset;
    return std::tuple{
        column("New BezelFinishName", &R::m_New_BezelFinishName),
        column("New ModelId", &R::m_New_ModelId),
        column("BezelFinishId", &R::m_BezelFinishId),
        column("BezelFinishGroupId", &R::m_BezelFinishGroupId),
        column("ButtonGroupId", &R::m_ButtonGroupId),
        column("LabelWidth", &R::m_LabelWidth),
        column("LabelHeight", &R::m_LabelHeight),
        column("Button Num", &R::m_Button_Num),
    };
}

} // namespace

void ZizadiviRedinitionsRecordSet::DoFieldExchange(CDaoFieldExchange *pFX)
{
    int bound = exchangePresentColumns(pFX, *this, definitionColumns());
    // Device databases before 19.0.5.3 have neither column: every model counts as
    // current and engravable.
    if (CompareVersionStrings(GetInstalledDeviceDatabaseVersion(), QStringLiteral("19.0.5.3")) >= 0) {
        // The DFX functions act on the field type set last, so this has to come before the two
        // calls below.
        pFX->SetFieldType(CDaoFieldExchange::outputColumn);
        DFX_Bool(pFX, "[IsDiscontinued]", m_IsDiscontinued);
        DFX_Bool(pFX, "[IsEngravable]", m_IsEngravable);
        // This number must match the DFX calls in this branch; a third column added here would
        // need 3.
        bound += 2;
    } else {
        // No DFX call fills these two members in this branch, so they are assigned directly and
        // code that reads them needs no version test of its own.
        m_IsDiscontinued = false;
        m_IsEngravable = true;
    }
    // DAO expects m_nFields to equal the number of output columns that are bound. The count is
    // complete only after the version test, so it is stored here and not in advance.
    m_nFields = bound;
    CProgramRecordset::DoFieldExchange(pFX);
}

// DAO calls DoFieldExchange for more than one operation, for example to bind columns and to move
// values, and pFX carries which one is running. The function therefore has to present the same
// columns each time and should do no other work.
void BezelFinishRecordSet::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, bezelFinishColumns());
}

void CButtonsRecset::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, buttonColumns());
}

void PanelButtonRecset::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, panelButtonColumns());
}

// Uses the same list as DoFieldExchange, so the copy covers the members that are tied to columns.
// A member without an entry in panelButtonColumns() has to be copied separately if it matters.
void PanelButtonRecset::CopyColumns(const PanelButtonRecset &source)
{
    copyColumns(*this, source, panelButtonColumns());
}

void OrbelBezelExtraData::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeFixed(pFX, *this, orbelExtraColumns());
}

void CColorGroupRecordset::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeFixed(pFX, *this, colorGroupColumns());
}

void DBVersionRecordSet::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeFixed(pFX, *this, versionColumns());
}

void CEngravableLabelRecset::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeFixed(pFX, *this, engravableLabelColumns());
}
