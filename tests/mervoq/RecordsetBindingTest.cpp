/*
 * Opens recordsets on sample databases, or scratch copies of them, and checks what they bind,
 * store, read back and refuse. Most reads take one path: a CBaseDbObj is built on the file's path,
 * a factory makes the recordset, and runRequest runs a holder request that fills a CRecordList,
 * which recordAt then looks into. Writes go straight through a recordset opened as a table, with
 * AddNew, the assignments and Update in that order. Where a test needs a state the recordsets
 * would not produce, plain SQL changes the file before it is read.
 */
#include "MervoqFixture.h"

#include "mervoq/QueryTexts.h"
#include "platform/dao/DaoDatabase.h"
#include "taskel/RecordAccess.h"

TEST(RecordsetBinding, AdaptiveBindingCountsWhatItBoundAndKeepsTheRestAtTheirDefaults)
{
    CDaoDatabase db;
    db.Open(sampleDeviceDatabase(), false, true);
    CRecset_AllPanels rs(&db, 1);
    // Before Open the count is the full 15; Open replaces it with the number of columns it could
    // bind, 5 for this query. Code that reads m_nFields has to know on which side of Open it
    // stands.
    EXPECT_EQ(rs.m_nFields, 15);
    rs.Open(CDaoRecordset::dbOpenDynaset, QueryTexts::text(QueryTexts::EngravablePanels));
    EXPECT_EQ(rs.m_nFields, 5);
    EXPECT_FALSE(rs.m_Panel_Name.isEmpty());
    EXPECT_EQ(rs.m_ClassID, -1);
    EXPECT_EQ(rs.m_CombinableSpacesAllowed, "1,2,3");

    CRecset_AllPanels copy;
    // The target has no database and is never opened, so the values checked below can come only
    // from Copy, the -1 of the unbound member included.
    copy.Copy(&rs);
    EXPECT_EQ(copy.m_Panel_Name, rs.m_Panel_Name);
    EXPECT_EQ(copy.m_ClassID, -1);
    EXPECT_TRUE(copy.m_IsEngravableParam);
}

TEST(RecordsetBinding, FixedBindingReportsAMissingColumn)
{
    ScratchCopy device(sampleDeviceDatabase(), "ZizadiviRed.mdb");
    // Unlike the adaptive case above, a single absent column has to stop the whole request, and
    // the error has to name that column.
    execute(device.path(), "ALTER TABLE Colors DROP COLUMN Transparent");
    CBaseDbObj file(device.path());
    CRecordList list;
    try {
        runRequest(file, [](CDaoDatabase *db) { return std::make_unique<CRecset_GetColors>(db, 1); },
                   &CVirevevoQueryHolder::GetColors, list);
        // Reached only if nothing was thrown. ADD_FAILURE records the failure without leaving the
        // test, so the check of the list still runs.
        ADD_FAILURE() << "opened without the Transparent column";
    } catch (const CDaoException &e) {
        EXPECT_EQ(e.errorCode(), DaoErrorItemNotFound);
        EXPECT_TRUE(e.description().contains("Transparent"));
    }
    // The error must come before a record is appended, so a caller that catches it is not left
    // with half a result.
    EXPECT_TRUE(list.empty());
}

TEST(RecordsetBinding, CopyRefusesARecordOfAnotherClass)
{
    CRecset_GetColors colour;
    CRecset_GetColorGroup group;
    EXPECT_THROW(colour.Copy(&group), std::bad_cast);
}

namespace {

// Appends one order to the file. The assignments must stand between AddNew and Update, since
// AddNew starts the new row and Update stores it.
void writeOrder(const QString &path, int formatVersion, const QString &dealerName)
{
    CDaoDatabase db;
    db.Open(path);
    CRecset_OrderInfo writer(&db, formatVersion);
    writer.Open(CDaoRecordset::dbOpenTable, DaoName("OrderInfo"));
    writer.AddNew();
    writer.m_DealerName = dealerName;
    // At 300 characters this is longer than the 250 the column keeps, whatever dealer name the
    // caller passes.
    writer.m_ProjectDescription = QString(300, 'p');
    writer.m_OrderDescription = "Deliver by Friday.";
    writer.m_Quantity = 3;
    writer.Update();
}

CRecordList readOrders(const QString &path, int formatVersion)
{
    CBaseDbObj file(path);
    CRecordList list;
    // The lambda captures formatVersion by value, so the recordset made inside runRequest is built
    // for the same version the caller named.
    runRequest(file, [=](CDaoDatabase *db) { return std::make_unique<CRecset_OrderInfo>(db, formatVersion); },
               &CVirevevoQueryHolder::GetSavedOrderInfo, list);
    return list;
}

} // namespace

TEST(RecordsetBinding, OrderTextsAreCutToTheirColumnsBeforeWritingAndAfterReading)
{
    ScratchCopy layout(layoutTemplate(), "Order.egr");
    writeOrder(layout.path(), 4, QString(200, 'd'));
    // The dealer name goes in with 200 characters and is stored with 150. The length is asked of
    // the file itself, so a cut made only on reading would not pass.
    EXPECT_EQ(scalar(layout.path(), "SELECT length(DealerName) FROM OrderInfo"), 150);
    EXPECT_EQ(scalar(layout.path(), "SELECT length(ProjectDescription) FROM OrderInfo"), 250);

    // A file written elsewhere with a longer name still reads back cut.
    execute(layout.path(), "UPDATE OrderInfo SET DealerName = printf('%.200c', 'e')");
    // The UPDATE went past the recordset and left 200 letters in the column, so the 150 found
    // below can only come from the cut on reading.
    const CRecordList orders = readOrders(layout.path(), 4);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(recordAt<CRecset_OrderInfo>(orders, 0).m_DealerName, QString(150, 'e'));
}

TEST(RecordsetBinding, TheOrderDescriptionExistsFromFormatVersionTwo)
{
    struct Case
    {
        int version;
        const char *expectedDescription;
    };
    // writeOrder assigns the description for each version, yet version 1 must read back an empty
    // one. The quantity of 3 shows that the rest of the row survives the missing text.
    for (const Case c : {Case{1, ""}, Case{2, "Deliver by Friday."}, Case{4, "Deliver by Friday."}}) {
        SCOPED_TRACE(c.version);
        ScratchCopy layout(layoutTemplate(), "Order.egr");
        writeOrder(layout.path(), c.version, "Northwind");
        const CRecordList orders = readOrders(layout.path(), c.version);
        ASSERT_EQ(orders.size(), 1u);
        EXPECT_EQ(recordAt<CRecset_OrderInfo>(orders, 0).m_OrderDescription, c.expectedDescription);
        EXPECT_EQ(recordAt<CRecset_OrderInfo>(orders, 0).m_Quantity, 3);
    }
}

TEST(RecordsetBinding, WrittenAreaRowsReadBackThroughTheSavedQuery)
{
    ScratchCopy layout(layoutTemplate(), "Areas.egr");
    {
        // The inner block destroys the writer and its database before the file is opened again for
        // the checks below.
        CDaoDatabase db;
        db.Open(layout.path());
        CRecset_AreasVistrel1 writer(&db);
        writer.Open(CDaoRecordset::dbOpenTable, DaoName("RequestedButton"));
        // The two rows differ so that a mix-up shows: button 1 is not hidden and has 1000 as its
        // right cut path, button 2 is hidden and has 2000.
        for (int i = 1; i <= 2; ++i) {
            writer.AddNew();
            writer.m_PanelButtonNumber = std::int16_t(i);
            writer.m_TextLine1 = QStringLiteral("Line %1").arg(i);
            writer.m_IsHidden = i == 2;
            writer.m_IsVisible = true;
            writer.m_CutPathRight = std::int16_t(1000 * i);
            writer.m_DrawLine3 = true;
            writer.Update();
        }
    }
    // A true value is stored as -1, not 1, so SQL that compares these columns with 1 would find
    // nothing.
    EXPECT_EQ(scalar(layout.path(), "SELECT IsHidden FROM RequestedButton WHERE PanelButtonNumber = 2"), -1);

    CBaseDbObj file(layout.path());
    CRecordList areas;
    runRequest(file, [](CDaoDatabase *db) { return std::make_unique<CRecset_AreasVistrel1>(db); },
               &CVirevevoQueryHolder::GetSavedAreasVistrel1, areas);
    ASSERT_EQ(areas.size(), 2u);
    const auto &second = recordAt<CRecset_AreasVistrel1>(areas, 1);
    EXPECT_EQ(second.m_TextLine1, "Line 2");
    EXPECT_TRUE(second.m_IsHidden);
    EXPECT_TRUE(second.m_DrawLine3);
    EXPECT_EQ(second.m_CutPathRight, 2000);
    // The writer never assigned this member or m_CapRed; -1 and 255 are what unassigned members
    // come back as after a full round trip.
    EXPECT_EQ(second.m_Justification, -1);
    EXPECT_EQ(second.m_CapRed, 255);
}

// The query library's panel records keep their integers in the 32-bit members the
// program's records share, but read them as 16 bits: a wider value is refused as a
// 16-bit member refused it, and the widest 16-bit values read whole.
TEST(RecordsetBinding, PanelRecordsReadTheirIntegersAsSixteenBits)
{
    struct Case
    {
        bool onLayoutFile;
        const char *column;
        const char *change; // sets the column to %1
        RecordsetFactory makeRecordset;
        CBaseDbQuery::Request<CVirevevoQueryHolder> request;
        // Picks the tested member out of the first record and widens it to int, so one comparison
        // serves all the cases.
        std::function<int(const CRecordList &)> read;
    };
    const Case cases[] = {
        {true, "PanelWidth", "UPDATE PanelInfo SET PanelWidth = %1",
         [](CDaoDatabase *db) { return std::make_unique<CRecset_PanelInfo>(db); },
         &CVirevevoQueryHolder::GetSavedPanelInfo,
         [](const CRecordList &l) { return recordAt<CRecset_PanelInfo>(l, 0).m_PanelWidth; }},
        {true, "ButtonCapColorGroupId", "UPDATE PanelInfo SET ButtonCapColorGroupId = %1",
         [](CDaoDatabase *db) { return std::make_unique<CRecset_PanelInfo>(db); },
         &CVirevevoQueryHolder::GetSavedPanelInfo,
         [](const CRecordList &l) { return recordAt<CRecset_PanelInfo>(l, 0).m_ButtonCapColorGroupId; }},
        {false, "TextCapColorGroupId", "UPDATE BezelFinishes SET TextCapColorGroupId = %1",
         [](CDaoDatabase *db) { return std::make_unique<CRecset_PanelBezelFinishes>(db, 10); },
         &CVirevevoQueryHolder::GetPanelBezelFinishes,
         [](const CRecordList &l) { return recordAt<CRecset_PanelBezelFinishes>(l, 0).m_TextCapColorGroupId; }},
    };
    for (const Case &c : cases) {
        // The two ends of the 16-bit range and the first value beyond each: 32767 and -32768 must
        // read whole, 32768 and -32769 must be refused.
        for (const int value : {32767, -32768, 32768, -32769}) {
            SCOPED_TRACE(std::string(c.column) + " = " + std::to_string(value));
            ScratchCopy file(c.onLayoutFile ? sampleLayout() : sampleDeviceDatabase(), "Wide.mdb");
            execute(file.path(), QString::fromUtf8(c.change).arg(value).toUtf8().constData());
            CBaseDbObj db(file.path());
            CRecordList list;
            const bool fits = value >= -32768 && value <= 32767;
            try {
                runRequest(db, c.makeRecordset, c.request, list);
                // ASSERT leaves the whole test function, so a value wrongly accepted also ends the
                // remaining cases.
                ASSERT_TRUE(fits) << "read a value beyond 16 bits";
                ASSERT_FALSE(list.empty());
                EXPECT_EQ(c.read(list), value);
            } catch (const CDaoException &e) {
                EXPECT_FALSE(fits) << e.description().toStdString();
                EXPECT_EQ(e.errorCode(), DaoErrorNumericOverflow);
                EXPECT_TRUE(e.description().contains(QLatin1String(c.column))) << e.description().toStdString();
            }
        }
    }
}
