/*
 * Binds columns of device-database queries and tables to the members of the recordset classes.
 * Each accessor in the unnamed namespace holds one constant table: a source name, the binding
 * mode, and entries that pair a column name with a pointer to member or mark it as a key without
 * one. The constructors pass their class's table to CDaoTableRecordset and do nothing else, so a
 * class differs from its siblings only in its table and members. A new column therefore takes both
 * a member with a fallback value in the header and an entry here.
 */
#include "virevevo/document/devicedb/LayoutDataRecordsets.h"

#include "platform/dao/DaoColumnTable.h"

namespace {

// The compiler checks only half of each entry: a member pointer from another class fails to build,
// since R fixes the class, but a misspelt column or source name is plain text and builds without
// complaint. Check those strings against the device database by hand.
const CDaoColumnTable &combinableColumns()
{
    using R = CCombinableButtonsVisibilityRecset;
    // Static, so that the entries live as long as the table built from them below. They are
    // pointers to members and not addresses, so one array serves every object of the class.
    static constexpr DaoColumn<R> columns[] = {
        {"VisibleButtonAreaId", &R::m_VisibleButtonAreaId},
        {"SpacesTaken", &R::m_SpacesTaken},
        {"NonVisibleButtonAreaId", &R::m_NonVisibleButtonAreaId},
        {"CombinableWithButtonAreaId", &R::m_CombinableWithButtonAreaId},
        {"InitiallyVisible", &R::m_InitiallyVisible},
        {"CanSplit", &R::m_CanSplit},
        {"SplitIntoButtonAreaId", &R::m_SplitIntoButtonAreaId},
        {"CanUnsplit", &R::m_CanUnsplit},
        {"UnsplitIntoButtonAreaId", &R::m_UnsplitIntoButtonAreaId},
    };
    // A compile-time constant with static storage: the reference returned stays valid until the
    // program ends, and a recordset constructed during static initialisation still finds the table
    // complete. Without static the reference would dangle as soon as the function returned.
    static constexpr DaoColumnTableOf<R> table{"qryGetCombinableButtonsVisibilityData", DaoBinding::Adaptive, {columns}};
    return table;
}

const CDaoColumnTable &partDataColumns()
{
    using R = CPanelButtonLayoutPartDataRecSet;
    // ButtonLayoutId and BezelFinishId are named without a member, so a row read through this
    // class does not tell which layout or finish it belongs to. Code that needs either value must
    // keep it from its own request.
    static constexpr DaoColumn<R> columns[] = {
        {"PartNumber", &R::m_PartNumber},
        {"PartCount", &R::m_PartCount},
        {"PartDescription", &R::m_PartDescription},
        {"AreaIds", &R::m_AreaIds},
        {"IsAreaGrouped", &R::m_IsAreaGrouped},
        {"PartModelName", &R::m_PartModelName},
        {"ButtonLayoutId", DaoColumnRole::Key},
        {"BezelFinishId", DaoColumnRole::Key},
    };
    static constexpr DaoColumnTableOf<R> table{"qryGetPanelLayoutPartData", DaoBinding::Adaptive, {columns}};
    return table;
}

// Repeats eight of the nine columns of combinableColumns(), from SpacesTaken to
// UnsplitIntoButtonAreaId; only VisibleButtonAreaId is absent, and SingleAreaId appears here
// instead. The two classes share no base for these columns, so a change to one of them usually has
// to be made in both tables and both classes.
const CDaoColumnTable &partAreaImageColumns()
{
    using R = CBezelPartAreaImageDataRecset;
    static constexpr DaoColumn<R> columns[] = {
        {"PartNumber", &R::m_PartNumber},
        {"PartModelName", &R::m_PartModelName},
        {"PartDescription", &R::m_PartDescription},
        {"SingleAreaId", &R::m_SingleAreaId},
        {"SpacesTaken", &R::m_SpacesTaken},
        {"PartImageFileName", &R::m_PartImageFileName},
        {"PrintPartImageFileName", &R::m_PrintPartImageFileName},
        {"PartImageLeft", &R::m_PartImageLeft},
        {"PartImageTop", &R::m_PartImageTop},
        {"PartImageWidth", &R::m_PartImageWidth},
        {"PartImageHeight", &R::m_PartImageHeight},
        {"NonVisibleButtonAreaId", &R::m_NonVisibleButtonAreaId},
        {"CombinableWithButtonAreaId", &R::m_CombinableWithButtonAreaId},
        {"InitiallyVisible", &R::m_InitiallyVisible},
        {"DrawOnScreen", &R::m_DrawOnScreen},
        {"DrawOnPrint", &R::m_DrawOnPrint},
        {"IncludePartInOrder", &R::m_IncludePartInOrder},
        {"CanSplit", &R::m_CanSplit},
        {"SplitIntoButtonAreaId", &R::m_SplitIntoButtonAreaId},
        {"CanUnsplit", &R::m_CanUnsplit},
        {"UnsplitIntoButtonAreaId", &R::m_UnsplitIntoButtonAreaId},
        {"LayoutRepresentation", &R::m_LayoutRepresentation},
        // The member keeps the spelling "GroupedAreaid"; names are bound without regard to case.
        {"GroupedAreaId", &R::m_GroupedAreaid},
        {"IsAreaGrouped", &R::m_IsAreaGrouped},
        {"ZOrder", &R::m_ZOrder},
        {"BezelFinishId", DaoColumnRole::Key},
    };
    static constexpr DaoColumnTableOf<R> table{"qryGetBezelPartAreaImageData", DaoBinding::Adaptive, {columns}};
    return table;
}

const CDaoColumnTable &drawingImageColumns()
{
    using R = CBezelDrawingImageDataRecset;
    // Left, Top, Width and Height carry no prefix here, while the part images use PartImageLeft
    // and so on. The names follow the source's columns, so making them uniform would break the
    // match.
    static constexpr DaoColumn<R> columns[] = {
        {"ImageFileName", &R::m_ImageFileName},
        {"PrintImageFileName", &R::m_PrintImageFileName},
        {"Left", &R::m_Left},
        {"Top", &R::m_Top},
        {"Width", &R::m_Width},
        {"Height", &R::m_Height},
        {"ZOrder", &R::m_ZOrder},
        {"DrawOnScreen", &R::m_DrawOnScreen},
        {"DrawOnPrint", &R::m_DrawOnPrint},
        {"BezelFinishId", DaoColumnRole::Key},
    };
    static constexpr DaoColumnTableOf<R> table{"qryGetBezelDrawingImageData", DaoBinding::Adaptive, {columns}};
    return table;
}

const CDaoColumnTable &layoutControlColumns()
{
    using R = CPanelButtonLayoutControlRecordset;
    // PanelId is the only entry without a member: the settings read do not say which panel they
    // are for. The plain Left, Top, Width and Height are separate columns from PanelLayoutWidth
    // and PanelLayoutHeight, and must not be swapped, since all are 32-bit integers and the
    // compiler would accept the mix-up.
    static constexpr DaoColumn<R> columns[] = {
        {"Placement", &R::m_Placement},
        {"Left", &R::m_Left},
        {"Top", &R::m_Top},
        {"Width", &R::m_Width},
        {"Height", &R::m_Height},
        {"ColumnCount", &R::m_ColumnCount},
        {"PanelLayoutWidth", &R::m_PanelLayoutWidth},
        {"PanelLayoutHeight", &R::m_PanelLayoutHeight},
        {"PanelLayoutHorizontalPadding", &R::m_PanelLayoutHorizontalPadding},
        {"PanelLayoutVerticalPadding", &R::m_PanelLayoutVerticalPadding},
        {"ForcePanelHeight", &R::m_ForcePanelHeight},
        {"ForcePanelWidth", &R::m_ForcePanelWidth},
        {"ForcePanelLocation", &R::m_ForcePanelLocation},
        {"PanelLayoutInnerMargin", &R::m_PanelLayoutInnerMargin},
        {"PanelLayoutSelectedBackgroundColor", &R::m_PanelLayoutSelectedBackgroundColor},
        {"LabelText", &R::m_LabelText},
        {"LabelFontHeight", &R::m_LabelFontHeight},
        {"PanelId", DaoColumnRole::Key},
    };
    static constexpr DaoColumnTableOf<R> table{"PanelButtonLayoutControlSettings", DaoBinding::Adaptive, {columns}};
    return table;
}

const CDaoColumnTable &layoutColumns()
{
    using R = CPanelButtonLayoutRecordset;
    // LayoutId is bound to a member, but LayoutOrder is only a key: a caller can tell which layout
    // a row describes, yet cannot read its order value from the object. Exposing it would take a
    // member and a change of this entry from key to bound column.
    static constexpr DaoColumn<R> columns[] = {
        {"LayoutId", &R::m_LayoutId},
        {"LayoutConfiguration", &R::m_LayoutConfiguration},
        {"ThumbnailLayoutImageFileName", &R::m_ThumbnailLayoutImageFileName},
        {"LayoutImageFileName", &R::m_LayoutImageFileName},
        {"LayoutPrintImageFileName", &R::m_LayoutPrintImageFileName},
        {"LayoutImageWidth", &R::m_LayoutImageWidth},
        {"LayoutImageHeight", &R::m_LayoutImageHeight},
        {"LayoutImageTop", &R::m_LayoutImageTop},
        {"LayoutImageLeft", &R::m_LayoutImageLeft},
        {"LayoutButtonIdVisible", &R::m_LayoutButtonIdVisible},
        {"IsDefault", &R::m_IsDefault},
        {"BezelFinishId", DaoColumnRole::Key},
        {"LayoutOrder", DaoColumnRole::Key},
    };
    static constexpr DaoColumnTableOf<R> table{"qryPanelButtonLayoutData", DaoBinding::Adaptive, {columns}};
    return table;
}

const CDaoColumnTable &fontUsageColumns()
{
    using R = CPanelFontUsageRecordSet;
    // Each font is a column of its own and not a row, so supporting another font means a new
    // column in the source, a new entry here and a new flag in the class.
    static constexpr DaoColumn<R> columns[] = {
        {"Arial", &R::m_Arial},
        {"TalvorinTransport", &R::m_TalvorinTransport},
        {"TalvorinTransportOutline", &R::m_TalvorinTransportOutline},
        {"PanelId", DaoColumnRole::Key},
    };
    static constexpr DaoColumnTableOf<R> table{"PanelFontUsage", DaoBinding::Adaptive, {columns}};
    return table;
}

const CDaoColumnTable &printOptionColumns()
{
    using R = CPanelPrintOptionRecordset;
    // The two orientation flags are bound independently, so a source with just one of these
    // columns fills that one and leaves the other at its fallback.
    static constexpr DaoColumn<R> columns[] = {
        {"IsLandscape", &R::m_IsLandscape},
        {"ForceOrientation", &R::m_ForceOrientation},
        {"FirstLineOrderInfoBlockTop", &R::m_FirstLineOrderInfoBlockTop},
        {"PanelId", DaoColumnRole::Key},
    };
    static constexpr DaoColumnTableOf<R> table{"PanelPrintOptions", DaoBinding::Adaptive, {columns}};
    return table;
}

} // namespace

// The base is constructed before this class's members, whose initialisers run afterwards. The
// table can be passed this early because it holds only member pointers and touches no object; a
// value written to a member during base construction would be overwritten by its initialiser.
CCombinableButtonsVisibilityRecset::CCombinableButtonsVisibilityRecset(CDaoDatabase *database)
    : CDaoTableRecordset(database, combinableColumns())
{
}

CPanelButtonLayoutPartDataRecSet::CPanelButtonLayoutPartDataRecSet(CDaoDatabase *database)
    : CDaoTableRecordset(database, partDataColumns())
{
}

CBezelPartAreaImageDataRecset::CBezelPartAreaImageDataRecset(CDaoDatabase *database)
    : CDaoTableRecordset(database, partAreaImageColumns())
{
}

CBezelDrawingImageDataRecset::CBezelDrawingImageDataRecset(CDaoDatabase *database)
    : CDaoTableRecordset(database, drawingImageColumns())
{
}

CPanelButtonLayoutControlRecordset::CPanelButtonLayoutControlRecordset(CDaoDatabase *database)
    : CDaoTableRecordset(database, layoutControlColumns())
{
}

CPanelButtonLayoutRecordset::CPanelButtonLayoutRecordset(CDaoDatabase *database)
    : CDaoTableRecordset(database, layoutColumns())
{
}

CPanelFontUsageRecordSet::CPanelFontUsageRecordSet(CDaoDatabase *database)
    : CDaoTableRecordset(database, fontUsageColumns())
{
}

// Takes its table from printOptionColumns(); pairing a constructor with another class's accessor
// would need a matching check by eye, as the accessors all return the same type.
CPanelPrintOptionRecordset::CPanelPrintOptionRecordset(CDaoDatabase *database)
    : CDaoTableRecordset(database, printOptionColumns())
{
}
