/*
 * Checks CVirevevoQueryHolder's requests against sample database files. A table pairs a request
 * with its recordset, a query giving the expected row count and a check of known values; one test
 * walks that table, and the others cover appending, record classes, the fallback text and errors.
 * Control goes through runRequest, which opens the file, builds the recordset and calls DoQuery;
 * the rows come back in the caller's list.
 */
#include "MervoqFixture.h"
#include "taskel/RecordAccess.h"

namespace {

using H = CVirevevoQueryHolder;

// A row of the table below; fields are filled by position, so their order must match the
// initialisers.
struct RequestCase
{
    const char *name;
    bool onLayoutFile;
    RecordsetFactory makeRecordset;
    CBaseDbQuery::Request<H> request;
    // A constant "SELECT 1" yields 1, so such a case demands exactly one record.
    const char *expectedRowCount; // counted straight from the file
    // Gets the whole list, not one record, and runs only when the list has records.
    std::function<void(const CRecordList &)> checkFirst;
};

// Postpones building the recordset until a database is open. The arguments are captured by copy,
// because the factory outlives this call, and keep their deduced type: std::int16_t(10) reaches
// make_unique as a 16-bit value.
template <class R, class... Args>
RecordsetFactory live(Args... args)
{
    return [=](CDaoDatabase *db) { return std::make_unique<R>(db, args...); };
}

const RequestCase kRequests[] = {
    {"GetPanelBezelFinishes", false, live<CRecset_PanelBezelFinishes>(10), &H::GetPanelBezelFinishes,
     "SELECT count(*) FROM BezelFinishes WHERE BezelFinishGroupId = 10",
     [](const CRecordList &l) {
         const auto &r = recordAt<CRecset_PanelBezelFinishes>(l, 0);
         EXPECT_EQ(r.m_ModelId, "KV1-B");
         EXPECT_EQ(r.m_New_BezelFinishName, "Black Smooth");
         EXPECT_EQ(r.m_NumButtons, 6);
         EXPECT_TRUE(r.m_IsDefault);
     }},
    {"GetAllPanels", false, live<CRecset_AllPanels>(1), &H::GetAllPanels,
     "SELECT count(*) FROM [Dovizero Definitions] WHERE IsEngravable <> 0",
     [](const CRecordList &l) {
         // The saved query carries the class id, which the older text does not select.
         bool found = false;
         // KORVAN-1 may stand anywhere in the list, so the loop looks through the records instead
         // of relying on a position.
         for (const auto &record : l) {
             const auto &r = dynamic_cast<const CRecset_AllPanels &>(*record);
             EXPECT_NE(r.m_Panel_Name, "HULVAN-7");
             EXPECT_TRUE(r.m_IsEngravableParam);
             if (r.m_Panel_Name == "KORVAN-1") {
                 found = true;
                 EXPECT_EQ(r.m_ClassID, 99);
                 EXPECT_EQ(r.m_PanelWidth, 5200);
             }
         }
         // Without this flag a list lacking KORVAN-1 would skip the two value checks and still
         // pass.
         EXPECT_TRUE(found);
     }},
    {"GetButtons", false, live<CRecset_GetButtons>(std::int16_t(10)), &H::GetButtons,
     "SELECT count(*) FROM Buttons WHERE ButtonGroupId = 10",
     [](const CRecordList &l) {
         const auto &r = recordAt<CRecset_GetButtons>(l, 0);
         EXPECT_EQ(r.m_PanelButtonNumber, 1);
         EXPECT_EQ(r.m_YTopLeft, -700);
         EXPECT_EQ(r.m_ButtonNameInReport, "Button 1");
         EXPECT_EQ(r.m_JustificationVert, 4);
     }},
    {"GetColorGroup", false, live<CRecset_GetColorGroup>(std::int16_t(2)), &H::GetColorGroup,
     "SELECT 1", [](const CRecordList &l) {
         EXPECT_EQ(recordAt<CRecset_GetColorGroup>(l, 0).m_ColorGroupName, "Cap Colors");
     }},
    {"GetColors", false, live<CRecset_GetColors>(std::int16_t(6)), &H::GetColors, "SELECT 1",
     [](const CRecordList &l) {
         const auto &r = recordAt<CRecset_GetColors>(l, 0);
         EXPECT_EQ(r.m_Name, "Red Text");
         EXPECT_EQ(r.m_Red, 200);
         EXPECT_FALSE(r.m_Transparent);
     }},
    {"GetProgButtons", false, live<CRecset_GetProgButtons>(101), &H::GetProgButtons,
     "SELECT count(*) FROM NewProgrammableButtons WHERE PanelId = 101",
     [](const CRecordList &l) {
         const auto &r = recordAt<CRecset_GetProgButtons>(l, 0);
         EXPECT_EQ(r.m_PanelName, "KORVAN-1");
         EXPECT_TRUE(r.m_LocalLogic);
         EXPECT_EQ(r.m_DefaultButtonModel, 3);
     }},
    {"GetVistrelAreas", false, live<CRecset_GetVistrelAreas>(), &H::GetVistrelAreas,
     "SELECT count(*) FROM [VISTREL2-Buttons]", [](const CRecordList &l) {
         EXPECT_DOUBLE_EQ(recordAt<CRecset_GetVistrelAreas>(l, 0).m_LineHeightIN, 0.125);
     }},
    {"GetOrbelAreas", false, live<CRecSet_GetOrbelAreas>(std::int16_t(20)), &H::GetOrbelAreas,
     "SELECT count(*) FROM Buttons", [](const CRecordList &) {}},
    {"GetSavedPanelInfo", true, live<CRecset_PanelInfo>(), &H::GetSavedPanelInfo, "SELECT 1",
     [](const CRecordList &l) {
         const auto &r = recordAt<CRecset_PanelInfo>(l, 0);
         EXPECT_EQ(r.m_PanelName, "KORVAN-1 Touch");
         EXPECT_EQ(r.m_NumButtons, 6);
         EXPECT_EQ(r.m_PanelTypeId, 101);
         // A layout made without a button layout of the device database keeps "none".
         EXPECT_EQ(r.m_PanelLayoutId, -1);
     }},
    {"GetSavedRequestedButtons", true, live<CRecset_RequestedButton>(), &H::GetSavedRequestedButtons,
     "SELECT count(*) FROM RequestedButton", [](const CRecordList &l) {
         const auto &r = recordAt<CRecset_RequestedButton>(l, 0);
         EXPECT_EQ(r.m_TextLine1, "Lobby");
         EXPECT_EQ(r.m_TextLine2, "On");
         EXPECT_EQ(r.m_ButtonNameInReport, "Button 1");
         EXPECT_TRUE(r.m_IsVisible);
     }},
    {"GetSavedOrderInfo", true, live<CRecset_OrderInfo>(4), &H::GetSavedOrderInfo, "SELECT 1",
     [](const CRecordList &l) {
         const auto &r = recordAt<CRecset_OrderInfo>(l, 0);
         EXPECT_EQ(r.m_DealerName, "Northwind Controls");
         EXPECT_EQ(r.m_Quantity, 2);
         EXPECT_EQ(r.m_OrderDescription, "Engrave in white on black.");
     }},
    {"GetSavedLogfont", true, live<CRecset_Logfont>(), &H::GetSavedLogfont, "SELECT count(*) FROM Logfont",
     [](const CRecordList &l) {
         const auto &r = recordAt<CRecset_Logfont>(l, 1);
         EXPECT_EQ(r.m_PanelButtonNumber, 1);
         EXPECT_EQ(r.m_LineNumber, 2);
         EXPECT_EQ(r.m_lfHeight, 80);
         EXPECT_EQ(r.m_lfFaceName, "Arial");
     }},
    {"GetSavedAreasQuavin3", true, live<CRecset_AreasQuavin3>(), &H::GetSavedAreasQuavin3,
     "SELECT count(*) FROM RequestedButton", [](const CRecordList &l) {
         const auto &r = recordAt<CRecset_AreasQuavin3>(l, 1);
         EXPECT_EQ(r.m_TextLine1, "Bar");
         EXPECT_EQ(r.m_CutPathLeft, 2720);
     }},
    {"GetSavedAreasVistrel1", true, live<CRecset_AreasVistrel1>(), &H::GetSavedAreasVistrel1,
     "SELECT count(*) FROM RequestedButton", [](const CRecordList &l) {
         const auto &r = recordAt<CRecset_AreasVistrel1>(l, 0);
         EXPECT_EQ(r.m_TextLine1, "Lobby");
         EXPECT_EQ(r.m_CutPathBottom, 1480);
         EXPECT_FALSE(r.m_IsHidden);
     }},
    {"GetSaveDBVersion", true, live<CRecset_SaveDBVersion>(), &H::GetSaveDBVersion, "SELECT 1",
     [](const CRecordList &l) { EXPECT_EQ(recordAt<CRecset_SaveDBVersion>(l, 0).m_Version, 4); }},
    {"GetSavedAreasOrbel", true, live<CRecSet_AreasOrbel>(), &H::GetSavedAreasOrbel,
     "SELECT count(*) FROM OrbelFields", [](const CRecordList &) {}},
};

} // namespace

// Runs the table's cases in turn, each with its own CBaseDbObj and list. The expected count comes
// from scalar(), not from the holder, so rows lost or repeated while walking the query show up as
// a difference.
TEST(QueryHolder, EachRequestReturnsTheRowsOfItsQueryAsDetachedRecords)
{
    for (const RequestCase &c : kRequests) {
        SCOPED_TRACE(c.name);
        const QString path = c.onLayoutFile ? sampleLayout() : sampleDeviceDatabase();
        CBaseDbObj file(path);
        CRecordList list;
        const qint64 expected = scalar(path, c.expectedRowCount);
        const int result = runRequest(file, c.makeRecordset, c.request, list);
        ASSERT_EQ(qint64(list.size()), expected);
        // DoQuery answers the last row operation's result, so 6 rows give 1 and an empty result
        // gives 0; -1 would mean the file did not open.
        EXPECT_EQ(result, expected > 0 ? 1 : 0);
        // The checks index the list, and at() throws on an empty one.
        if (!list.empty())
            c.checkFirst(list);
        // Must come before the loop below, which is about records whose file is already closed.
        file.DeInit();
        // Detached records stand on their own once the file is closed.
        for (const auto &record : list)
            EXPECT_FALSE(record->IsOpen());
    }
}

// Shares one list and one CBaseDbObj between requests; InitDb answers the same open database again
// because the access asked for is unchanged.
TEST(QueryHolder, RequestsAppendAndNeverClearTheCallersList)
{
    CBaseDbObj device(sampleDeviceDatabase());
    CRecordList list;
    runRequest(device, live<CRecset_GetColors>(std::int16_t(1)), &H::GetColors, list);
    runRequest(device, live<CRecset_GetColors>(std::int16_t(6)), &H::GetColors, list);
    // One row for parameter 1 and one for 6, in the order of the calls; the indexing below needs
    // both.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(recordAt<CRecset_GetColors>(list, 0).m_Name, "Black");
    EXPECT_EQ(recordAt<CRecset_GetColors>(list, 1).m_Name, "Red Text");
    // A record is never read as a class it was not made of.
    EXPECT_THROW(recordAt<CRecset_GetColorGroup>(list, 0), std::bad_cast);

    // A request that finds nothing leaves the list as it was.
    EXPECT_EQ(runRequest(device, live<CRecset_GetColors>(std::int16_t(999)), &H::GetColors, list), 0);
    EXPECT_EQ(list.size(), 2u);
}

TEST(QueryHolder, OneSavedQueryReadsIntoDifferentRecordClasses)
{
    CBaseDbObj layout(sampleLayout());
    CRecordList buttons, quavin;
    runRequest(layout, live<CRecset_RequestedButton>(), &H::GetSavedRequestedButtons, buttons);
    runRequest(layout, live<CRecset_AreasQuavin3>(), &H::GetSavedAreasQuavin3, quavin);
    ASSERT_EQ(buttons.size(), quavin.size());
    // The pointer form of dynamic_cast gives null for another class, so a mismatch fails the
    // expectation instead of throwing.
    EXPECT_NE(dynamic_cast<CRecset_RequestedButton *>(buttons[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<CRecset_AreasQuavin3 *>(quavin[0].get()), nullptr);
}

// Covers the fallback in openQuery: with the saved query gone, HasQuery is false and the request's
// own SQL text is opened.
TEST(QueryHolder, WithoutTheSavedQueryTheOlderTextRunsAndTheClassIdStaysUnknown)
{
    // DROP VIEW changes the file, so this works on a ScratchCopy rather than on the sample itself.
    ScratchCopy device(sampleDeviceDatabase(), "ZizadiviRed.mdb");
    execute(device.path(), "DROP VIEW GetEngravablePanels");

    CBaseDbObj file(device.path());
    CRecordList list;
    runRequest(file, live<CRecset_AllPanels>(1), &H::GetAllPanels, list);
    ASSERT_EQ(qint64(list.size()), scalar(device.path(), "SELECT count(*) FROM [Dovizero Definitions] WHERE IsEngravable <> 0"));
    for (const auto &record : list) {
        const auto &r = dynamic_cast<const CRecset_AllPanels &>(*record);
        // The text does not select the class id, so the field holds -1, where the saved query
        // gives 99 for KORVAN-1.
        EXPECT_EQ(r.m_ClassID, -1);
        EXPECT_EQ(r.m_AllowedCombinableButtons, "All");
        EXPECT_FALSE(r.m_Panel_Name.isEmpty());
    }
}

TEST(QueryHolder, DatabaseErrorsReachTheCaller)
{
    ScratchCopy device(sampleDeviceDatabase(), "ZizadiviRed.mdb");
    execute(device.path(), "DROP TABLE Colors");
    CBaseDbObj file(device.path());
    CRecordList list;
    try {
        // InitDb catches its own open errors and answers null, so the exception expected here
        // comes from the steps after it.
        runRequest(file, live<CRecset_GetColors>(std::int16_t(1)), &H::GetColors, list);
        // Reached only when nothing was thrown; otherwise the error code check in the catch block
        // would be skipped unnoticed.
        ADD_FAILURE() << "no error for a missing table";
    } catch (const CDaoException &e) {
        EXPECT_EQ(e.errorCode(), DaoErrorInputTableNotFound);
    }
    EXPECT_TRUE(list.empty());
    // DoQuery's Restore guard puts the previous pointer, null here, back while the exception
    // unwinds; otherwise the CDbObj would point at a destroyed recordset.
    EXPECT_EQ(file.GetDbObj()->GetRecset(), nullptr);
}
