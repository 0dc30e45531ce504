#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/ButtonRecordsets.h"
#include "platform/dao/DaoException.h"
#include "taskel/BaseDbObj.h"
#include "taskel/RecordAccess.h"
#include "virevevo/document/DeviceDbRecordsets.h"
#include "virevevo/panel/ColouredCapAreas.h"
#include "virevevo/panel/FinishPartIds.h"
#include "virevevo/panel/PanelCapability.h"
#include "virevevo/panel/PanelVirevevo.h"

namespace {

// The finish's row of part numbers; false without one or without a readable database,
// whose error is shown as a warning.
bool readFinishPartIds(const CVirevevoDoc &doc, int finishId, SFinishPartIds *ids)
{
    CDaoDatabase *db = doc.m_pDeviceDb ? doc.m_pDeviceDb->InitDb(0, 0, 1, "") : nullptr;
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
        doc.ShowWarning(e.description());
        return false;
    }
}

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

// The coloured-cap keypad's own table, through the document's query and its reports.
bool readColouredCapRows(CVirevevoDoc &doc, std::vector<SColouredCapRow> *rows)
{
    CRecordList list;
    if (doc.GetVistrelAreas(&list) == 0)
        return false;
    for (const auto &record : list)
        rows->push_back(colouredCapRow(recordAs<CRecset_GetVistrelAreas>(record)));
    return true;
}

// While the new panel object is being made the document has no current panel, so
// nothing the new model reaches through the document is the old model; the old one
// comes back when the creation fails.
// A model that names its parts by the finish gets the reader of the device database's
// part numbers; one that reads its areas from a table of its own, the reader of that.
template <class Make>
PanelFactory::Result install(CVirevevoDoc &doc, std::unique_ptr<CPanelVirevevo> *current, Make make)
{
    std::unique_ptr<CPanelVirevevo> previous = std::move(*current);
    PanelFactory::Creation creation = make();
    *current = creation.result == PanelFactory::Result::Created ? std::move(creation.panel) : std::move(previous);
    auto *parts = As<IFinishPartIds>(current->get());
    if (parts && creation.result == PanelFactory::Result::Created)
        parts->SetFinishPartIdReader(
            [&doc](int finishId, SFinishPartIds *ids) { return readFinishPartIds(doc, finishId, ids); });
    auto *caps = As<IColouredCapAreas>(current->get());
    if (caps && creation.result == PanelFactory::Result::Created)
        caps->SetColouredCapAreaReader([&doc](std::vector<SColouredCapRow> *rows) { return readColouredCapRows(doc, rows); });
    return creation.result;
}

} // namespace

PanelFactory::Result CVirevevoDoc::CreatePanelByType(int classId)
{
    return install(*this, &m_pPanel, [&] { return PanelFactory::CreatePanelByType(MakePanelContext(), classId); });
}

PanelFactory::Result CVirevevoDoc::CreatePanelByModelName(const QString &modelName)
{
    return install(*this, &m_pPanel,
                   [&] { return PanelFactory::CreatePanelByModelName(MakePanelContext(), modelName); });
}
