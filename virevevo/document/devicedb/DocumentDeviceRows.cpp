/*
 * Reads rows of the device database into plain structs that no longer depend on a recordset. The
 * two finish lookups open the database themselves and turn a DAO exception into a warning plus a
 * failure result. The coloured cap rows come through GetVistrelAreas instead, which does its own
 * reporting, and are then copied one by one.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/ButtonRecordsets.h"
#include "platform/dao/DaoException.h"
#include "taskel/BaseDbObj.h"
#include "taskel/RecordAccess.h"
#include "virevevo/document/devicedb/DeviceDbRecordsets.h"

#include <limits>

namespace {

// Copies column by column, so a member added to SColouredCapRow keeps its initial value until it
// gets a line here. The rectangles are filled in the order left, top, right, bottom.
SColouredCapRow colouredCapRow(const CRecset_GetVistrelAreas &r)
{
    SColouredCapRow row;
    row.PanelButtonNumber = r.m_PanelButtonNumber;
    row.ButtonId = r.m_ButtonId;
    row.TabOrder = r.m_TabOrder;
    row.Area = {r.m_XTopLeft, r.m_YTopLeft, r.m_XBottomRight, r.m_YBottomRight};
    row.Cap = {r.m_CapLeft, r.m_CapTop, r.m_CapRight, r.m_CapBottom};
    row.CutPath = {r.m_CutPathLeft, r.m_CutPathTop, r.m_CutPathRight, r.m_CutPathBottom};
    row.ComboId = r.m_ComboId;
    row.TopLeftComboId = r.m_TopLeftComboId;
    row.IsButton = r.m_IsButton;
    row.InitiallyVisible = r.m_InitiallyVisible;
    row.CanVisibilityChange = r.m_CanVisibilityChange;
    row.HasLED = r.m_HasLED;
    row.CanChooseLED = r.m_CanChooseLED;
    row.TransparentBackground = r.m_TransparentBackground;
    row.IsEnlargable = r.m_IsEnlargable;
    row.EnlargeTo = r.m_EnlargeTo;
    row.MaxTextLengthPerLine = r.m_MaxTextLengthPerLine;
    row.MaxTextLines = r.m_MaxTextLines;
    row.ButtonNameInReport = r.m_ButtonNameInReport;
    row.ArialFontHeightMM = r.m_ArialFontHeightMM;
    row.TalvorinFontHeightMM = r.m_TalvorinFontHeightMM;
    row.LineHeightIN = r.m_LineHeightIN;
    return row;
}

// A label's size in whole thousandths of an inch; a size no int holds is refused as a
// number too large for its member is.
int labelSize(float value, const char *column)
{
    // The test is negated so that NaN is refused too. The largest int becomes 2147483648 as a
    // float, one more than an int holds, hence the strict less-than. What passes is cut toward
    // zero, so 1250.9 becomes 1250.
    if (!(value >= float(std::numeric_limits<int>::min()) && value < float(std::numeric_limits<int>::max())))
        throw CDaoException(DaoErrorNumericOverflow, QStringLiteral("Numeric field overflow in column '%1'.")
                                                         .arg(QLatin1String(column)));
    return static_cast<int>(value);
}

} // namespace

// False stands for no database, no row or a DAO error, and of these the DAO error is the one
// warned about here. The ids are written just before true is returned.
bool CVirevevoDoc::GetFinishPartIds(int finishId, SFinishPartIds *ids)
{
    CDaoDatabase *db = m_pDeviceDb ? m_pDeviceDb->InitDb(0, 0, 1, "") : nullptr;
    if (!db)
        return false;
    try {
        OrbelBezelExtraData row(db);
        row.OpenWhere("BezelFinishId", finishId);
        if (row.IsEOF())
            return false;
        *ids = {row.m_SingleButtonID, row.m_DoubleButtonID, row.m_TripleButtonID,
                row.m_SingleSpaceID,  row.m_DoubleSpaceID,  row.m_TripleSpaceID};
        return true;
    } catch (const CDaoException &e) {
        ShowWarning(e.description());
        return false;
    }
}

// NoLabel tells a finish without a label row from a read that failed. A height out of range throws
// after Width is stored, so the label counts only together with Found.
LabelLookup CVirevevoDoc::GetEngraveableLabel(int finishId, SEngraveableLabel *label)
{
    CDaoDatabase *db = m_pDeviceDb ? m_pDeviceDb->Init(0) : nullptr;
    if (!db)
        return LabelLookup::Failed;
    try {
        CEngravableLabelRecset rows(db);
        rows.OpenWhere("BezelFinishId", finishId);
        if (rows.IsEOF())
            return LabelLookup::NoLabel;
        label->Width = labelSize(rows.m_LabelWidth, "LabelWidth");
        label->Height = labelSize(rows.m_LabelHeight, "LabelHeight");
        label->ButtonGroupId = rows.m_ButtonGroupId;
        return LabelLookup::Found;
    } catch (const CDaoException &e) {
        ShowWarning(e.description());
        return LabelLookup::Failed;
    }
}

// Appends to rows, and leaves them as they were when GetVistrelAreas answers 0.
bool CVirevevoDoc::GetColouredCapRows(std::vector<SColouredCapRow> *rows)
{
    CRecordList list;
    if (GetVistrelAreas(&list) == 0)
        return false;
    for (const auto &record : list)
        rows->push_back(colouredCapRow(recordAs<CRecset_GetVistrelAreas>(record)));
    return true;
}
