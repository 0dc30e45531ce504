/*
 * Gives each row source a class whose public members receive the bound columns of a row. An
 * initialiser below is more than a starting value: it decides how the program treats a database
 * that lacks the column, so changing one changes behaviour for older databases only. Members are
 * matched to columns by pointer in the .cpp, which means a renamed member must be renamed there,
 * while the column name stays.
 */
#pragma once

#include "platform/dao/DaoTableRecordset.h"

// The program's recordsets over the optional tables of newer device databases: button
// layouts and their parts, combinable-button rules, bezel images, font usage and print
// options. All bind adaptively; missing columns keep the values set here. Each class's
// source and columns are its column table in LayoutDataRecordsets.cpp.

// [qryGetCombinableButtonsVisibilityData]
class CCombinableButtonsVisibilityRecset : public CDaoTableRecordset
{
public:
    // Explicit, so a bare database pointer is never turned into a recordset by accident. The
    // pointer may be left out, in which case null goes to the base class.
    explicit CCombinableButtonsVisibilityRecset(CDaoDatabase *database = nullptr);

    std::int32_t m_VisibleButtonAreaId = -1;
    // Falls back to -1 here but to 0 in CBezelPartAreaImageDataRecset, so a test for a missing
    // value written for one class does not carry over to the other.
    std::int32_t m_SpacesTaken = -1;
    QString m_NonVisibleButtonAreaId;
    QString m_CombinableWithButtonAreaId;
    bool m_InitiallyVisible = false;
    bool m_CanSplit = false;
    // Text, while m_UnsplitIntoButtonAreaId is a number: the two directions of a split cannot be
    // compared without a conversion.
    QString m_SplitIntoButtonAreaId;
    bool m_CanUnsplit = false;
    std::int32_t m_UnsplitIntoButtonAreaId = -1;
};

// [qryGetPanelLayoutPartData]
class CPanelButtonLayoutPartDataRecSet : public CDaoTableRecordset
{
public:
    explicit CPanelButtonLayoutPartDataRecSet(CDaoDatabase *database = nullptr);

    QString m_PartNumber;
    // With -1 as fallback, an absent column stays distinct from a stored count of 0; code that
    // multiplies or sums counts has to handle the negative value.
    std::int32_t m_PartCount = -1;
    QString m_PartDescription;
    QString m_AreaIds;
    bool m_IsAreaGrouped = false;
    QString m_PartModelName;
};

// [qryGetBezelPartAreaImageData]
class CBezelPartAreaImageDataRecset : public CDaoTableRecordset
{
public:
    explicit CBezelPartAreaImageDataRecset(CDaoDatabase *database = nullptr);

    QString m_PartNumber;
    QString m_PartModelName;
    QString m_PartDescription;
    std::int32_t m_SingleAreaId = 0;
    std::int32_t m_SpacesTaken = 0;
    QString m_PartImageFileName;
    QString m_PrintPartImageFileName;
    std::int32_t m_PartImageLeft = 0;
    std::int32_t m_PartImageTop = 0;
    std::int32_t m_PartImageWidth = 0;
    std::int32_t m_PartImageHeight = 0;
    QString m_NonVisibleButtonAreaId;
    QString m_CombinableWithButtonAreaId;
    bool m_InitiallyVisible = false;
    // Both draw flags fall back to false, so a source without these columns marks the image for
    // neither screen nor print.
    bool m_DrawOnScreen = false;
    bool m_DrawOnPrint = false;
    bool m_IncludePartInOrder = false;
    bool m_CanSplit = false;
    QString m_SplitIntoButtonAreaId;
    bool m_CanUnsplit = false;
    std::int32_t m_UnsplitIntoButtonAreaId = -1;
    QString m_LayoutRepresentation;
    QString m_GroupedAreaid;
    bool m_IsAreaGrouped = false;
    // Falls back to 1, against 0 for drawing images: when neither source has the column, a part's
    // value is one higher than a drawing's.
    std::int32_t m_ZOrder = 1;
};

// [qryGetBezelDrawingImageData]
class CBezelDrawingImageDataRecset : public CDaoTableRecordset
{
public:
    explicit CBezelDrawingImageDataRecset(CDaoDatabase *database = nullptr);

    QString m_ImageFileName;
    QString m_PrintImageFileName;
    std::int32_t m_Left = 0;
    std::int32_t m_Top = 0;
    std::int32_t m_Width = 0;
    std::int32_t m_Height = 0;
    std::int32_t m_ZOrder = 0;
    bool m_DrawOnScreen = false;
    bool m_DrawOnPrint = false;
};

// [PanelButtonLayoutControlSettings]
class CPanelButtonLayoutControlRecordset : public CDaoTableRecordset
{
public:
    explicit CPanelButtonLayoutControlRecordset(CDaoDatabase *database = nullptr);

    QString m_Placement;
    std::int32_t m_Left = 0;
    std::int32_t m_Top = 0;
    std::int32_t m_Width = 0;
    std::int32_t m_Height = 0;
    std::int32_t m_ColumnCount = 0;
    std::int32_t m_PanelLayoutWidth = 0;
    std::int32_t m_PanelLayoutHeight = 0;
    std::int32_t m_PanelLayoutHorizontalPadding = 0;
    std::int32_t m_PanelLayoutVerticalPadding = 0;
    // The three force flags fall back to true, unlike most flags in these classes, so an absent
    // column counts as forced.
    bool m_ForcePanelHeight = true;
    bool m_ForcePanelWidth = true;
    bool m_ForcePanelLocation = true;
    std::int32_t m_PanelLayoutInnerMargin = 0;
    // Three decimal numbers in one comma-separated string, not a packed colour value; read as red,
    // green and blue, the fallback is white.
    QString m_PanelLayoutSelectedBackgroundColor = QStringLiteral("255,255,255");
    QString m_LabelText;
    std::int32_t m_LabelFontHeight = 80;
};

// [qryPanelButtonLayoutData]
class CPanelButtonLayoutRecordset : public CDaoTableRecordset
{
public:
    explicit CPanelButtonLayoutRecordset(CDaoDatabase *database = nullptr);

    std::int32_t m_LayoutId = 0;
    std::int32_t m_LayoutConfiguration = 0;
    QString m_ThumbnailLayoutImageFileName;
    QString m_LayoutImageFileName;
    QString m_LayoutPrintImageFileName;
    std::int32_t m_LayoutImageWidth = 0;
    std::int32_t m_LayoutImageHeight = 0;
    std::int32_t m_LayoutImageTop = 0;
    std::int32_t m_LayoutImageLeft = 0;
    QString m_LayoutButtonIdVisible;
    bool m_IsDefault = false;
};

// [PanelFontUsage]
class CPanelFontUsageRecordSet : public CDaoTableRecordset
{
public:
    explicit CPanelFontUsageRecordSet(CDaoDatabase *database = nullptr);

    // An absent font column counts as the font being used, so only a stored false turns one of
    // these flags off.
    bool m_Arial = true;
    bool m_TalvorinTransport = true;
    bool m_TalvorinTransportOutline = true;
};

// [PanelPrintOptions]
class CPanelPrintOptionRecordset : public CDaoTableRecordset
{
public:
    explicit CPanelPrintOptionRecordset(CDaoDatabase *database = nullptr);

    bool m_IsLandscape = false;
    // With both orientation columns absent the pair reads as forced and not landscape. Test the
    // two together, since m_IsLandscape being false may be just the fallback.
    bool m_ForceOrientation = true;
    std::int32_t m_FirstLineOrderInfoBlockTop = 32;
};
