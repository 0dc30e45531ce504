/*
 * Turns each request into a call of GetQueriedRecords with a query name, an optional SQL text and
 * the row operation for its record class. For example, GetColors goes through run, which looks up
 * the text for QueryTexts::Colors, and its rows reach OnReceiveColors, which calls
 * receive<CRecset_GetColors>. The live recordset must already be the current one of the CDbObj,
 * since the row operation copies from it. Two macros generate the request and row methods, so a
 * new query needs a line in both lists and two declarations in the class.
 */
#include "mervoq/VirevevoQueryHolder.h"

#include "mervoq/ButtonRecordsets.h"
#include "mervoq/DeviceRecordsets.h"
#include "mervoq/LayoutRecordsets.h"
#include "mervoq/OrderInfoRecordset.h"
#include "mervoq/QueryTexts.h"
#include "mervoq/SavedAreaRecordsets.h"

namespace {
// Lies outside the ids of QueryTexts, which start at 1, so it cannot be mistaken for a text.
constexpr int kNoText = 0;
}

// Copies the current row into a new record that the list then owns. The live recordset moves on
// from row to row, so its own members cannot serve as the result. Record must be constructible
// without arguments.
template <class Record>
int CVirevevoQueryHolder::receive(CDbObj *db, CRecordList *list)
{
    auto record = std::make_unique<Record>();
    // If the current recordset is not a CRecset_BaseDao the cast gives null and Copy throws
    // std::bad_cast. This happens before push_back, so the list gains no half-filled record and
    // the unique_ptr frees the new one.
    record->Copy(dynamic_cast<const CRecset_BaseDao *>(db->GetRecset()));
    list->push_back(std::move(record));
    return 1;
}

// A request without a text passes a null pointer, not a pointer to an empty string. Otherwise the
// pointer refers to the local string, which lives only until this call returns.
int CVirevevoQueryHolder::run(CDbObj *db, DaoName queryName, int textId, CRecordList *list,
                              Request<CVirevevoQueryHolder> onRecord)
{
    const QString sql = textId == kNoText ? QString() : QueryTexts::text(QueryTexts::Id(textId));
    return GetQueriedRecords(db, queryName, list, onRecord, textId == kNoText ? nullptr : &sql);
}

// Requests: query name, SQL text, row operation.
#define VIREVEVO_REQUEST(Request, QueryName, TextId, RowOperation)               \
    int CVirevevoQueryHolder::Request(CDbObj *db, CRecordList *list)             \
    {                                                                            \
        return run(db, QueryName, TextId, list, &CVirevevoQueryHolder::RowOperation); \
    }

// The row operation must fit the class of the live recordset given to DoQuery. Three requests
// share the name GetSavedRequestedButtons and differ only in the record class they fill, so the
// name alone does not tell which class is right. GetOrbelAreas and GetSavedAreasOrbel also share a
// name, but only the first supplies a text.
VIREVEVO_REQUEST(GetPanelBezelFinishes, "GetBezelFinishes", QueryTexts::BezelFinishes, OnReceivePanelBezelFinishes)
VIREVEVO_REQUEST(GetAllPanels, "GetEngravablePanels", QueryTexts::EngravablePanels, OnReceiveAllPanels)
VIREVEVO_REQUEST(GetButtons, "GetButtons", QueryTexts::Buttons, OnReceiveButtons)
VIREVEVO_REQUEST(GetColorGroup, "GetColorGroup", QueryTexts::ColorGroup, OnReceiveColorGroup)
VIREVEVO_REQUEST(GetColors, "GetColors", QueryTexts::Colors, OnReceiveColors)
VIREVEVO_REQUEST(GetSavedPanelInfo, "GetSavedPanelInfo", kNoText, OnReceiveSavedPanelInfo)
VIREVEVO_REQUEST(GetSavedRequestedButtons, "GetSavedRequestedButtons", kNoText, OnReceiveSavedRequestedButtons)
VIREVEVO_REQUEST(GetSavedOrderInfo, "GetSavedOrderInfo", kNoText, OnReceiveSavedOrderInfo)
VIREVEVO_REQUEST(GetSavedLogfont, "GetSavedLogfont", kNoText, OnReceiveSavedLogfont)
VIREVEVO_REQUEST(GetSavedAreasQuavin3, "GetSavedRequestedButtons", kNoText, OnReceiveSavedAreasQuavin3)
VIREVEVO_REQUEST(GetSavedAreasVistrel1, "GetSavedRequestedButtons", kNoText, OnReceiveSavedAreasVistrel1)
VIREVEVO_REQUEST(GetProgButtons, "GetProgButtons", QueryTexts::ProgrammableButtons, OnReceiveProgButtons)
VIREVEVO_REQUEST(GetVistrelAreas, "", QueryTexts::VistrelAreas, OnReceiveVistrelAreas)
VIREVEVO_REQUEST(GetSaveDBVersion, "", QueryTexts::LayoutVersion, OnReceiveSaveDBVersion)
VIREVEVO_REQUEST(GetOrbelAreas, "GetSavedOrbelAreas", QueryTexts::OrbelAreas, OnReceiveOrbelAreas)
VIREVEVO_REQUEST(GetSavedAreasOrbel, "GetSavedOrbelAreas", kNoText, OnReceiveSavedAreasOrbel)

// Row operations: one detached record of the request's class per row.
#define VIREVEVO_ROW_OPERATION(RowOperation, Record)                 \
    int CVirevevoQueryHolder::RowOperation(CDbObj *db, CRecordList *list) \
    {                                                                \
        return receive<Record>(db, list);                            \
    }

VIREVEVO_ROW_OPERATION(OnReceivePanelBezelFinishes, CRecset_PanelBezelFinishes)
VIREVEVO_ROW_OPERATION(OnReceiveAllPanels, CRecset_AllPanels)
VIREVEVO_ROW_OPERATION(OnReceiveButtons, CRecset_GetButtons)
VIREVEVO_ROW_OPERATION(OnReceiveColorGroup, CRecset_GetColorGroup)
VIREVEVO_ROW_OPERATION(OnReceiveColors, CRecset_GetColors)
VIREVEVO_ROW_OPERATION(OnReceiveSavedPanelInfo, CRecset_PanelInfo)
VIREVEVO_ROW_OPERATION(OnReceiveSavedRequestedButtons, CRecset_RequestedButton)
VIREVEVO_ROW_OPERATION(OnReceiveSavedOrderInfo, CRecset_OrderInfo)
VIREVEVO_ROW_OPERATION(OnReceiveSavedLogfont, CRecset_Logfont)
VIREVEVO_ROW_OPERATION(OnReceiveSavedAreasQuavin3, CRecset_AreasQuavin3)
VIREVEVO_ROW_OPERATION(OnReceiveSavedAreasVistrel1, CRecset_AreasVistrel1)
VIREVEVO_ROW_OPERATION(OnReceiveProgButtons, CRecset_GetProgButtons)
VIREVEVO_ROW_OPERATION(OnReceiveVistrelAreas, CRecset_GetVistrelAreas)
VIREVEVO_ROW_OPERATION(OnReceiveSaveDBVersion, CRecset_SaveDBVersion)
VIREVEVO_ROW_OPERATION(OnReceiveOrbelAreas, CRecSet_GetOrbelAreas)
VIREVEVO_ROW_OPERATION(OnReceiveSavedAreasOrbel, CRecSet_AreasOrbel)
