/*
 * Reads the optional layout, font, print and part tables of the device database into the panel's
 * structs. Since a device database may lack these tables, each reader first asks DeviceDbHasTable
 * and answers false when the table is missing. The rows then come through ReadDeviceRows, or
 * through a recordset loop inside RunQuery. Readers that fill a container append to it, so the
 * caller has to start with an empty one if old entries are not wanted. Some readers also change
 * panel settings when their table is absent.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "platform/dao/DaoDatabase.h"
#include "taskel/BaseDbObj.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/devicedb/LayoutDataRecordsets.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QList>

namespace {

// Shared by the reader of one layout and the reader of all layouts of a finish, so that both fill
// the same members.
void fillLayout(SPanelLayoutInfo *layout, const CPanelButtonLayoutRecordset &row)
{
    layout->LayoutId = row.m_LayoutId;
    layout->LayoutConfiguration = row.m_LayoutConfiguration;
    layout->ThumbnailLayoutImageFileName = row.m_ThumbnailLayoutImageFileName;
    layout->LayoutImageFileName = row.m_LayoutImageFileName;
    layout->LayoutPrintImageFileName = row.m_LayoutPrintImageFileName;
    layout->LayoutImageWidth = row.m_LayoutImageWidth;
    layout->LayoutImageHeight = row.m_LayoutImageHeight;
    layout->LayoutImageTop = row.m_LayoutImageTop;
    layout->LayoutImageLeft = row.m_LayoutImageLeft;
    layout->IsDefault = row.m_IsDefault;
    layout->LayoutButtonIdVisible = row.m_LayoutButtonIdVisible;
}

} // namespace

// The name must match in upper and lower case. A closed database and a failed query also answer
// false, so callers that need to tell a closed database from a missing table test DeviceDb first.
// The value of found is read last, after the query has set it.
bool CVirevevoDoc::DeviceDbHasTable(const QString &name) const
{
    CDaoDatabase *db = DeviceDb();
    bool found = false;
    return db && RunQuery([&] { found = db->GetTableNames().contains(name, Qt::CaseSensitive); }) && found;
}

// Without a finish group nothing is looked up. The table's PanelId column is matched against the
// panel type id, and info keeps its print settings when the answer comes before the read.
bool CVirevevoDoc::GetPanelPrintOptions(SPanelInfo *info)
{
    if (info->BezelFinishGroupId == 0 || !DeviceDbHasTable(QStringLiteral("PanelPrintOptions")))
        return false;
    return ReadDeviceRows<CPanelPrintOptionRecordset>(
        [&](auto &rows) { rows.OpenWhere("PanelId", info->PanelTypeId); },
        [&](const CPanelPrintOptionRecordset &options) {
            info->IsLandscape = options.m_IsLandscape;
            info->ForceOrientation = options.m_ForceOrientation;
            info->FirstLineOrderInfoBlockTop = options.m_FirstLineOrderInfoBlockTop;
        });
}

// A closed database is tested apart from the table check, because only the latter may clear
// HasPanelLayout; with no database open that flag keeps its value. The flag belongs to the
// document's own m_PanelInfo, even when panelId names another panel.
bool CVirevevoDoc::GetPanelButtonLayoutControlSettings(SLayoutControlSettings *settings, int panelId)
{
    if (!DeviceDb())
        return false;
    if (!DeviceDbHasTable(QStringLiteral("PanelButtonLayoutControlSettings"))) {
        m_PanelInfo.HasPanelLayout = 0;
        return false;
    }
    return ReadDeviceRows<CPanelButtonLayoutControlRecordset>(
        [&](auto &rows) { rows.OpenWhere("PanelId", panelId); },
        [&](const CPanelButtonLayoutControlRecordset &rows) {
            settings->Placement = rows.m_Placement;
            settings->Left = rows.m_Left;
            settings->Top = rows.m_Top;
            settings->Width = rows.m_Width;
            settings->Height = rows.m_Height;
            settings->ColumnCount = rows.m_ColumnCount;
            settings->PanelLayoutWidth = rows.m_PanelLayoutWidth;
            settings->PanelLayoutHeight = rows.m_PanelLayoutHeight;
            settings->PanelLayoutHorizontalPadding = rows.m_PanelLayoutHorizontalPadding;
            settings->PanelLayoutVerticalPadding = rows.m_PanelLayoutVerticalPadding;
            settings->ForcePanelHeight = rows.m_ForcePanelHeight;
            settings->ForcePanelWidth = rows.m_ForcePanelWidth;
            settings->ForcePanelLocation = rows.m_ForcePanelLocation;
            settings->PanelLayoutInnerMargin = rows.m_PanelLayoutInnerMargin;
            settings->PanelLayoutSelectedBackgroundColor = rows.m_PanelLayoutSelectedBackgroundColor;
            settings->LabelText = rows.m_LabelText;
            settings->LabelFontHeight = rows.m_LabelFontHeight;
        });
}

// Looks for one layout of one finish, and clears HasPanelLayout when an open database shows no
// ButtonLayout table. The output is written during the query, so a failure after the first row can
// leave it filled although the answer is false.
bool CVirevevoDoc::GetPanelButtonLayout(SPanelLayoutInfo *layout, int finishId, int layoutId, bool raiseChangeEvent)
{
    if (!DeviceDb())
        return false;
    if (!DeviceDbHasTable(QStringLiteral("ButtonLayout"))) {
        m_PanelInfo.HasPanelLayout = 0;
        return false;
    }
    bool found = false;
    const bool ok = RunQuery([&] {
        CPanelButtonLayoutRecordset layouts(DeviceDb());
        // Both ids must match. If several rows do, each overwrites the one before, and the row
        // last in LayoutOrder stays.
        layouts.OpenWhere({{"BezelFinishId", finishId}, {"LayoutId", layoutId}}, "LayoutOrder");
        for (; !layouts.IsEOF(); layouts.MoveNext()) {
            fillLayout(layout, layouts);
            found = true;
        }
    });
    if (!ok || !found)
        return false;
    // The event comes after the layout is filled and only on success, so its listeners find the
    // new values. Callers that merely refresh their data pass false.
    if (raiseChangeEvent)
        ChangePanelLayoutEvent.raise();
    return true;
}

// Appends the layouts of the finish in LayoutOrder. The address of the new element is used at
// once, before a further emplace_back can move the vector's storage.
bool CVirevevoDoc::GetPanelButtonLayouts(std::vector<SPanelLayoutInfo> *layouts, int finishId)
{
    if (!DeviceDbHasTable(QStringLiteral("ButtonLayout")))
        return false;
    return ReadDeviceRows<CPanelButtonLayoutRecordset>(
        [&](auto &rows) { rows.OpenWhere({{"BezelFinishId", finishId}}, "LayoutOrder"); },
        [&](const CPanelButtonLayoutRecordset &row) { fillLayout(&layouts->emplace_back(), row); });
}

// The answer false does not mean that info is unchanged: without the table, models known to lack a
// font get its flag set to 0 and the other flags stay as they are. With the table, the three flags
// come from the row of the panel type.
bool CVirevevoDoc::GetPanelFontUsage(SPanelInfo *info)
{
    if (info->BezelFinishGroupId == 0 || !DeviceDb())
        return false;
    if (!DeviceDbHasTable(QStringLiteral("PanelFontUsage"))) {
        // Models whose fonts are fixed when the device database has no PanelFontUsage table.
        if (ModelTests::LacksTransportFont(info->PanelName))
            info->TalvorinTransport = 0;
        if (ModelTests::LacksTransportOutlineFont(info->PanelName))
            info->TalvorinTransportOutline = 0;
        return false;
    }
    return ReadDeviceRows<CPanelFontUsageRecordSet>(
        [&](auto &rows) { rows.OpenWhere("PanelId", info->PanelTypeId); },
        [&](const CPanelFontUsageRecordSet &usage) {
            info->Arial = usage.m_Arial;
            info->TalvorinTransport = usage.m_TalvorinTransport;
            info->TalvorinTransportOutline = usage.m_TalvorinTransportOutline;
        });
}

// Part rows belong to a pair of layout and finish, so both ids go into the condition. The
// reference to the new part holds only until the vector grows again.
bool CVirevevoDoc::GetPanelLayoutPartData(std::vector<SPanelLayoutPartData> *parts, int buttonLayoutId, int finishId)
{
    if (!DeviceDbHasTable(QStringLiteral("PanelPartData")))
        return false;
    return ReadDeviceRows<CPanelButtonLayoutPartDataRecSet>(
        [&](auto &rows) { rows.OpenWhere({{"ButtonLayoutId", buttonLayoutId}, {"BezelFinishId", finishId}}); },
        [&](const CPanelButtonLayoutPartDataRecSet &rows) {
            SPanelLayoutPartData &part = parts->emplace_back();
            part.PartNumber = rows.m_PartNumber;
            part.PartCount = rows.m_PartCount;
            part.PartDescription = rows.m_PartDescription;
            part.AreaIds = rows.m_AreaIds;
            part.IsAreaGrouped = rows.m_IsAreaGrouped;
            part.PartModelName = rows.m_PartModelName;
        });
}

// The table is checked before the ids, so a database without it answers false even for a panel
// without buttons. True with nothing added means that no rule applies.
bool CVirevevoDoc::GetCombinableButtonsVisibility(std::list<SCombinableButtonInfo> *list,
                                                  const QList<int> &buttonIds)
{
    if (!DeviceDbHasTable(QStringLiteral("CombinableButtonsVisibility")))
        return false;
    // A panel without buttons has no rules to read; "IN ( )" is no statement.
    if (buttonIds.isEmpty())
        return true;
    return RunQuery([&] {
        CCombinableButtonsVisibilityRecset rows(DeviceDb());
        rows.OpenWhereIn("VisibleButtonAreaId", buttonIds);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            // The values are matched to the struct's members by position, so their order here has
            // to follow the declaration; two swapped values of the same type would still compile.
            list->push_back({rows.m_VisibleButtonAreaId, rows.m_SpacesTaken, rows.m_NonVisibleButtonAreaId,
                             rows.m_CombinableWithButtonAreaId, rows.m_InitiallyVisible, rows.m_CanSplit,
                             rows.m_SplitIntoButtonAreaId, rows.m_CanUnsplit, rows.m_UnsplitIntoButtonAreaId});
        }
    });
}

bool CVirevevoDoc::GetBezelPartAreaImageData(std::list<SBezelPartAreaImage> *list, int finishId)
{
    if (!DeviceDbHasTable(QStringLiteral("CombinableButtonsVisibility")))
        return false;
    // Device databases after 4.004.000 give the parts a drawing order.
    const bool ordered = CompareDeviceDbVersion(QStringLiteral("4.004.000")) > 0;
    // The comparison is strict: a database of exactly 4.004.000 is still read without an order,
    // while 4.005.000 would be read by ZOrder. A null order name leaves the sorting out.
    return RunQuery([&] {
        CBezelPartAreaImageDataRecset rows(DeviceDb());
        rows.OpenWhere({{"BezelFinishId", finishId}}, ordered ? "ZOrder" : nullptr);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            list->push_back({rows.m_PartNumber, rows.m_PartModelName, rows.m_PartDescription, rows.m_SingleAreaId,
                             rows.m_PartImageFileName, rows.m_PrintPartImageFileName, rows.m_PartImageLeft,
                             rows.m_PartImageTop, rows.m_PartImageWidth, rows.m_PartImageHeight, rows.m_DrawOnScreen,
                             rows.m_DrawOnPrint, rows.m_IncludePartInOrder, rows.m_LayoutRepresentation,
                             rows.m_IsAreaGrouped, rows.m_GroupedAreaid, rows.m_ZOrder});
        }
    });
}

// The images are appended in ZOrder, so a caller that draws the list from front to back follows
// the stored order. A finish without images still answers true and adds nothing.
bool CVirevevoDoc::GetBezelDrawingImageData(std::list<SBezelDrawingImage> *list, int finishId)
{
    if (!DeviceDbHasTable(QStringLiteral("BezelDrawingImages")))
        return false;
    return RunQuery([&] {
        CBezelDrawingImageDataRecset rows(DeviceDb());
        rows.OpenWhere({{"BezelFinishId", finishId}}, "ZOrder");
        for (; !rows.IsEOF(); rows.MoveNext()) {
            list->push_back({rows.m_ImageFileName, rows.m_PrintImageFileName, rows.m_Left, rows.m_Top, rows.m_Width,
                             rows.m_Height, rows.m_ZOrder, rows.m_DrawOnScreen, rows.m_DrawOnPrint});
        }
    });
}
