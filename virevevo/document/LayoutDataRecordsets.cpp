/*
 * Maps database columns to the members of eight recordsets. Each builder in the unnamed namespace
 * returns a tuple of entries that pair a column name with a pointer to member, and the matching
 * DoFieldExchange passes that tuple on to exchangeAdaptive together with the recordset and the
 * exchange context. The builders keep no state and hold no row values; those live in the
 * recordset's own members. A new column therefore takes a member with a default, an entry here and
 * a higher field count in the constructor.
 */
#include "virevevo/document/LayoutDataRecordsets.h"

namespace {

// Ids come in two forms here: VisibleButtonAreaId and UnsplitIntoButtonAreaId are numbers, while
// NonVisibleButtonAreaId, CombinableWithButtonAreaId and SplitIntoButtonAreaId are text. An entry
// states no type itself; it follows from the member's declaration.
auto combinableColumns()
{
    using R = CCombinableButtonsVisibilityRecset;
    // The members are a mix of integers, texts and flags, and a tuple can hold pointers to members
    // of different types side by side.
    return std::tuple{
        column("VisibleButtonAreaId", &R::m_VisibleButtonAreaId),
        column("SpacesTaken", &R::m_SpacesTaken),
        column("NonVisibleButtonAreaId", &R::m_NonVisibleButtonAreaId),
        column("CombinableWithButtonAreaId", &R::m_CombinableWithButtonAreaId),
        column("InitiallyVisible", &R::m_InitiallyVisible),
        column("CanSplit", &R::m_CanSplit),
        column("SplitIntoButtonAreaId", &R::m_SplitIntoButtonAreaId),
        column("CanUnsplit", &R::m_CanUnsplit),
        column("UnsplitIntoButtonAreaId", &R::m_UnsplitIntoButtonAreaId),
    };
}

// The six entries match the field count of 6 in the constructor. PartCount is the only number
// among them; AreaIds is text in spite of its name.
auto partDataColumns()
{
    using R = CPanelButtonLayoutPartDataRecSet;
    return std::tuple{
        column("PartNumber", &R::m_PartNumber),
        column("PartCount", &R::m_PartCount),
        column("PartDescription", &R::m_PartDescription),
        column("AreaIds", &R::m_AreaIds),
        column("IsAreaGrouped", &R::m_IsAreaGrouped),
        column("PartModelName", &R::m_PartModelName),
    };
}

// Besides its image columns this table carries eight of the nine columns in combinableColumns, all
// but VisibleButtonAreaId, so a change to the combine and split columns may concern both builders.
// The 25 entries match the constructor's field count.
auto partAreaImageColumns()
{
    using R = CBezelPartAreaImageDataRecset;
    return std::tuple{
        column("PartNumber", &R::m_PartNumber),
        column("PartModelName", &R::m_PartModelName),
        column("PartDescription", &R::m_PartDescription),
        column("SingleAreaId", &R::m_SingleAreaId),
        column("SpacesTaken", &R::m_SpacesTaken),
        column("PartImageFileName", &R::m_PartImageFileName),
        column("PrintPartImageFileName", &R::m_PrintPartImageFileName),
        column("PartImageLeft", &R::m_PartImageLeft),
        column("PartImageTop", &R::m_PartImageTop),
        column("PartImageWidth", &R::m_PartImageWidth),
        column("PartImageHeight", &R::m_PartImageHeight),
        column("NonVisibleButtonAreaId", &R::m_NonVisibleButtonAreaId),
        column("CombinableWithButtonAreaId", &R::m_CombinableWithButtonAreaId),
        column("InitiallyVisible", &R::m_InitiallyVisible),
        column("DrawOnScreen", &R::m_DrawOnScreen),
        column("DrawOnPrint", &R::m_DrawOnPrint),
        column("IncludePartInOrder", &R::m_IncludePartInOrder),
        column("CanSplit", &R::m_CanSplit),
        column("SplitIntoButtonAreaId", &R::m_SplitIntoButtonAreaId),
        column("CanUnsplit", &R::m_CanUnsplit),
        column("UnsplitIntoButtonAreaId", &R::m_UnsplitIntoButtonAreaId),
        column("LayoutRepresentation", &R::m_LayoutRepresentation),
        // Compared under this spelling, exchanged as "GroupedAreaid".
        column("GroupedAreaId", &R::m_GroupedAreaid),
        column("IsAreaGrouped", &R::m_IsAreaGrouped),
        column("ZOrder", &R::m_ZOrder),
    };
}

// The position columns are plain Left, Top, Width and Height here, where the part images use a
// PartImage prefix. ZOrder, DrawOnScreen and DrawOnPrint have the same names in both tables but
// not the same default for ZOrder.
auto drawingImageColumns()
{
    using R = CBezelDrawingImageDataRecset;
    return std::tuple{
        column("ImageFileName", &R::m_ImageFileName),
        column("PrintImageFileName", &R::m_PrintImageFileName),
        column("Left", &R::m_Left),
        column("Top", &R::m_Top),
        column("Width", &R::m_Width),
        column("Height", &R::m_Height),
        column("ZOrder", &R::m_ZOrder),
        column("DrawOnScreen", &R::m_DrawOnScreen),
        column("DrawOnPrint", &R::m_DrawOnPrint),
    };
}

// Two sizes stand side by side: Width and Height are separate columns from PanelLayoutWidth and
// PanelLayoutHeight, and each goes to its own member. Mixing them up would still compile, as all
// four are 32-bit integers.
auto layoutControlColumns()
{
    using R = CPanelButtonLayoutControlRecordset;
    return std::tuple{
        column("Placement", &R::m_Placement),
        column("Left", &R::m_Left),
        column("Top", &R::m_Top),
        column("Width", &R::m_Width),
        column("Height", &R::m_Height),
        column("ColumnCount", &R::m_ColumnCount),
        column("PanelLayoutWidth", &R::m_PanelLayoutWidth),
        column("PanelLayoutHeight", &R::m_PanelLayoutHeight),
        column("PanelLayoutHorizontalPadding", &R::m_PanelLayoutHorizontalPadding),
        column("PanelLayoutVerticalPadding", &R::m_PanelLayoutVerticalPadding),
        column("ForcePanelHeight", &R::m_ForcePanelHeight),
        column("ForcePanelWidth", &R::m_ForcePanelWidth),
        column("ForcePanelLocation", &R::m_ForcePanelLocation),
        column("PanelLayoutInnerMargin", &R::m_PanelLayoutInnerMargin),
        column("PanelLayoutSelectedBackgroundColor", &R::m_PanelLayoutSelectedBackgroundColor),
        column("LabelText", &R::m_LabelText),
        column("LabelFontHeight", &R::m_LabelFontHeight),
    };
}

// The image rectangle is listed as width, height, top, left, unlike the left, top, width, height
// of the other tables. Each entry names its own member, so the order cannot swap two values.
auto layoutColumns()
{
    using R = CPanelButtonLayoutRecordset;
    return std::tuple{
        column("LayoutId", &R::m_LayoutId),
        column("LayoutConfiguration", &R::m_LayoutConfiguration),
        column("ThumbnailLayoutImageFileName", &R::m_ThumbnailLayoutImageFileName),
        column("LayoutImageFileName", &R::m_LayoutImageFileName),
        column("LayoutPrintImageFileName", &R::m_LayoutPrintImageFileName),
        column("LayoutImageWidth", &R::m_LayoutImageWidth),
        column("LayoutImageHeight", &R::m_LayoutImageHeight),
        column("LayoutImageTop", &R::m_LayoutImageTop),
        column("LayoutImageLeft", &R::m_LayoutImageLeft),
        column("LayoutButtonIdVisible", &R::m_LayoutButtonIdVisible),
        column("IsDefault", &R::m_IsDefault),
    };
}

// One flag for each font, each in a column of its own; a further font needs a new column and a new
// member.
auto fontUsageColumns()
{
    using R = CPanelFontUsageRecordSet;
    return std::tuple{
        column("Arial", &R::m_Arial),
        column("TalvorinTransport", &R::m_TalvorinTransport),
        column("TalvorinTransportOutline", &R::m_TalvorinTransportOutline),
    };
}

// The first two entries are flags and the third is a number, matching the constructor's field
// count of 3.
auto printOptionColumns()
{
    using R = CPanelPrintOptionRecordset;
    return std::tuple{
        column("IsLandscape", &R::m_IsLandscape),
        column("ForceOrientation", &R::m_ForceOrientation),
        column("FirstLineOrderInfoBlockTop", &R::m_FirstLineOrderInfoBlockTop),
    };
}

} // namespace

// The tuple holds pointers to members and no addresses, so *this has to go along to say which
// object the values belong to. The same holds for the other exchanges below.
void CCombinableButtonsVisibilityRecset::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, combinableColumns());
}

void CPanelButtonLayoutPartDataRecSet::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, partDataColumns());
}

// GroupedAreaId is the one entry whose member, m_GroupedAreaid, is spelled differently from the
// column name.
void CBezelPartAreaImageDataRecset::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, partAreaImageColumns());
}

void CBezelDrawingImageDataRecset::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, drawingImageColumns());
}

void CPanelButtonLayoutControlRecordset::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, layoutControlColumns());
}

void CPanelButtonLayoutRecordset::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, layoutColumns());
}

void CPanelFontUsageRecordSet::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, fontUsageColumns());
}

// A print option whose column is absent keeps its default, so m_FirstLineOrderInfoBlockTop then
// stays at 32.
void CPanelPrintOptionRecordset::DoFieldExchange(CDaoFieldExchange *pFX)
{
    exchangeAdaptive(pFX, *this, printOptionColumns());
}
