#pragma once

#include "taskel/BaseDbQuery.h"

// The program's queries on the device database and on layout files. A request
// runs with a live recordset of the matching class made current by DoQuery, and
// appends one detached record per row to the caller's list; it never clears it.
//
//   CVirevevoQueryHolder holder;
//   holder.DoQuery(db, std::make_unique<CRecset_GetColors>(db->GetDb(), colorId),
//                  &CVirevevoQueryHolder::GetColors, &list);
class CVirevevoQueryHolder : public CBaseDbQuery
{
public:
    // Device database.
    int GetPanelBezelFinishes(CDbObj *db, CRecordList *list);
    int GetAllPanels(CDbObj *db, CRecordList *list);
    int GetButtons(CDbObj *db, CRecordList *list);
    int GetColorGroup(CDbObj *db, CRecordList *list);
    int GetColors(CDbObj *db, CRecordList *list);
    int GetProgButtons(CDbObj *db, CRecordList *list);
    int GetVistrelAreas(CDbObj *db, CRecordList *list);
    int GetOrbelAreas(CDbObj *db, CRecordList *list);

    // Layout files.
    int GetSavedPanelInfo(CDbObj *db, CRecordList *list);
    int GetSavedRequestedButtons(CDbObj *db, CRecordList *list);
    int GetSavedOrderInfo(CDbObj *db, CRecordList *list);
    int GetSavedLogfont(CDbObj *db, CRecordList *list);
    int GetSavedAreasQuavin3(CDbObj *db, CRecordList *list);
    int GetSavedAreasVistrel1(CDbObj *db, CRecordList *list);
    int GetSaveDBVersion(CDbObj *db, CRecordList *list);
    int GetSavedAreasOrbel(CDbObj *db, CRecordList *list);

protected:
    int OnReceivePanelBezelFinishes(CDbObj *db, CRecordList *list);
    int OnReceiveAllPanels(CDbObj *db, CRecordList *list);
    int OnReceiveButtons(CDbObj *db, CRecordList *list);
    int OnReceiveColorGroup(CDbObj *db, CRecordList *list);
    int OnReceiveColors(CDbObj *db, CRecordList *list);
    int OnReceiveProgButtons(CDbObj *db, CRecordList *list);
    int OnReceiveVistrelAreas(CDbObj *db, CRecordList *list);
    int OnReceiveOrbelAreas(CDbObj *db, CRecordList *list);
    int OnReceiveSavedPanelInfo(CDbObj *db, CRecordList *list);
    int OnReceiveSavedRequestedButtons(CDbObj *db, CRecordList *list);
    int OnReceiveSavedOrderInfo(CDbObj *db, CRecordList *list);
    int OnReceiveSavedLogfont(CDbObj *db, CRecordList *list);
    int OnReceiveSavedAreasQuavin3(CDbObj *db, CRecordList *list);
    int OnReceiveSavedAreasVistrel1(CDbObj *db, CRecordList *list);
    int OnReceiveSaveDBVersion(CDbObj *db, CRecordList *list);
    int OnReceiveSavedAreasOrbel(CDbObj *db, CRecordList *list);

private:
    template <class Record>
    int receive(CDbObj *db, CRecordList *list);
    // Runs the saved query `queryName` or the text `textId` (0 for none) into `list`.
    int run(CDbObj *db, DaoName queryName, int textId, CRecordList *list, Request<CVirevevoQueryHolder> onRecord);
};
