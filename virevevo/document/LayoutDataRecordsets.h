/*
 * Declares eight recordsets whose public members hold the values of the current row, one member
 * for each bound column. Four of them name the query they read in the constructor; the other four
 * pass null there, so the text has to come from whoever opens them. DoFieldExchange ties the
 * members to their columns. The initial values matter as much as the names, since they are what a
 * reader gets for a column the database lacks.
 */
#pragma once

#include "virevevo/document/ProgramRecordset.h"

// The program's recordsets over the optional tables of newer device databases: button
// layouts and their parts, combinable-button rules, bezel images, font usage and print
// options. All bind adaptively; missing columns keep the values set here.

// [qryGetCombinableButtonsVisibilityData]
class CCombinableButtonsVisibilityRecset : public CProgramRecordset
{
public:
    // The 9 is the number of columns the exchange binds and has to follow when one is added. A DAO
    // snapshot is a fixed copy of the rows, so later changes to the tables do not show in an open
    // recordset.
    explicit CCombinableButtonsVisibilityRecset(CDaoDatabase *database = nullptr)
        : CProgramRecordset(database, "[qryGetCombinableButtonsVisibilityData]", 9, dbOpenSnapshot) {}
    void DoFieldExchange(CDaoFieldExchange *pFX) override;

    // The numeric members start at -1 here, which keeps an absent column apart from a stored 0.
    std::int32_t m_VisibleButtonAreaId = -1;
    std::int32_t m_SpacesTaken = -1;
    QString m_NonVisibleButtonAreaId;
    QString m_CombinableWithButtonAreaId;
    bool m_InitiallyVisible = false;
    bool m_CanSplit = false;
    QString m_SplitIntoButtonAreaId;
    bool m_CanUnsplit = false;
    // A number, while its counterpart m_SplitIntoButtonAreaId is text; code that handles both
    // needs a conversion for one of them.
    std::int32_t m_UnsplitIntoButtonAreaId = -1;
};

// [qryGetPanelLayoutPartData]
class CPanelButtonLayoutPartDataRecSet : public CProgramRecordset
{
public:
    // The 6 equals the number of entries in partDataColumns.
    explicit CPanelButtonLayoutPartDataRecSet(CDaoDatabase *database = nullptr)
        : CProgramRecordset(database, "[qryGetPanelLayoutPartData]", 6, dbOpenSnapshot) {}
    void DoFieldExchange(CDaoFieldExchange *pFX) override;

    QString m_PartNumber;
    // An absent PartCount column reads as -1, so a reader that adds up counts has to tell this
    // value from a real one.
    std::int32_t m_PartCount = -1;
    QString m_PartDescription;
    QString m_AreaIds;
    bool m_IsAreaGrouped = false;
    QString m_PartModelName;
};

// [qryGetBezelPartAreaImageData]
class CBezelPartAreaImageDataRecset : public CProgramRecordset
{
public:
    // The 25 equals the number of entries in partAreaImageColumns.
    explicit CBezelPartAreaImageDataRecset(CDaoDatabase *database = nullptr)
        : CProgramRecordset(database, "[qryGetBezelPartAreaImageData]", 25, dbOpenSnapshot) {}
    void DoFieldExchange(CDaoFieldExchange *pFX) override;

    QString m_PartNumber;
    QString m_PartModelName;
    QString m_PartDescription;
    // Starts at 0, as m_SpacesTaken does; in CCombinableButtonsVisibilityRecset m_SpacesTaken
    // starts at -1, so a test for an absent value cannot be shared between the two classes.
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
    // The screen and print flags both start false, so without these columns a part image is marked
    // for neither.
    bool m_DrawOnScreen = false;
    bool m_DrawOnPrint = false;
    bool m_IncludePartInOrder = false;
    bool m_CanSplit = false;
    QString m_SplitIntoButtonAreaId;
    bool m_CanUnsplit = false;
    // The only number in this class that starts at -1.
    std::int32_t m_UnsplitIntoButtonAreaId = -1;
    QString m_LayoutRepresentation;
    QString m_GroupedAreaid;
    bool m_IsAreaGrouped = false;
    // Starts at 1, while m_ZOrder in CBezelDrawingImageDataRecset starts at 0: with neither column
    // present, part images carry the higher value.
    std::int32_t m_ZOrder = 1;
};

// [qryGetBezelDrawingImageData]
class CBezelDrawingImageDataRecset : public CProgramRecordset
{
public:
    explicit CBezelDrawingImageDataRecset(CDaoDatabase *database = nullptr)
        : CProgramRecordset(database, "[qryGetBezelDrawingImageData]", 9, dbOpenSnapshot) {}
    void DoFieldExchange(CDaoFieldExchange *pFX) override;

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

// Rows of [PanelButtonLayoutControlSettings]; its readers pass their own text.
class CPanelButtonLayoutControlRecordset : public CProgramRecordset
{
public:
    // The null stands where the other classes give their query, so opening without a text has no
    // source to fall back on.
    explicit CPanelButtonLayoutControlRecordset(CDaoDatabase *database = nullptr)
        : CProgramRecordset(database, nullptr, 17, dbOpenSnapshot) {}
    void DoFieldExchange(CDaoFieldExchange *pFX) override;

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
    // The three force flags start true, so a database without these columns behaves as if each
    // were switched on.
    bool m_ForcePanelHeight = true;
    bool m_ForcePanelWidth = true;
    bool m_ForcePanelLocation = true;
    std::int32_t m_PanelLayoutInnerMargin = 0;
    // The colour is held as text with three comma-separated numbers, and a reader has to parse it.
    QString m_PanelLayoutSelectedBackgroundColor = QStringLiteral("255,255,255");
    QString m_LabelText;
    std::int32_t m_LabelFontHeight = 80;
};

// Rows of [qryPanelButtonLayoutData]; its readers pass their own text.
class CPanelButtonLayoutRecordset : public CProgramRecordset
{
public:
    // The 11 equals the number of entries in layoutColumns.
    explicit CPanelButtonLayoutRecordset(CDaoDatabase *database = nullptr)
        : CProgramRecordset(database, nullptr, 11, dbOpenSnapshot) {}
    void DoFieldExchange(CDaoFieldExchange *pFX) override;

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
    // Without an IsDefault column no row is marked as the default, so a reader cannot count on
    // finding one.
    bool m_IsDefault = false;
};

// Rows of [PanelFontUsage]; its readers pass their own text.
class CPanelFontUsageRecordSet : public CProgramRecordset
{
public:
    explicit CPanelFontUsageRecordSet(CDaoDatabase *database = nullptr)
        : CProgramRecordset(database, nullptr, 3, dbOpenSnapshot) {}
    void DoFieldExchange(CDaoFieldExchange *pFX) override;

    // All three fonts start as used, so an absent column does not rule a font out; only a stored
    // false does.
    bool m_Arial = true;
    bool m_TalvorinTransport = true;
    bool m_TalvorinTransportOutline = true;
};

// Rows of [PanelPrintOptions]; its readers pass their own text.
class CPanelPrintOptionRecordset : public CProgramRecordset
{
public:
    explicit CPanelPrintOptionRecordset(CDaoDatabase *database = nullptr)
        : CProgramRecordset(database, nullptr, 3, dbOpenSnapshot) {}
    void DoFieldExchange(CDaoFieldExchange *pFX) override;

    bool m_IsLandscape = false;
    // Starts true while m_IsLandscape starts false: with both columns absent the values read as a
    // forced orientation that is not landscape.
    bool m_ForceOrientation = true;
    std::int32_t m_FirstLineOrderInfoBlockTop = 32;
};
