/*
 * Checks the document's requests, which read rows from the layout file or the device database into
 * a caller's CRecordList or strings. Each request answers with a number, and several also show a
 * message when they find nothing. The tests pin down both for each kind of request, because they
 * differ: some stay silent in an embedded run and some do not, and some answer 1 even without
 * rows. A test calls open() first and, for layout requests, then openLayout().
 */
#include "DocumentFixture.h"

#include "mervoq/DeviceRecordsets.h"
#include "mervoq/LayoutRecordsets.h"
#include "mervoq/OrderInfoRecordset.h"
#include "virevevo/document/devicedb/DeviceDbRecordsets.h"
#include "taskel/RecordAccess.h"

namespace {

class RequestsTest : public DocumentTest
{
protected:
    // Puts a database object for the file straight into the document, which owns it from then on.
    // This skips OpenLayoutFile, so nothing else about the layout is loaded.
    void openLayout(const QString &path) { doc->m_pLayoutDb = std::make_unique<CBaseDbObj>(path); }
};

TEST_F(RequestsTest, LayoutFileRequestsReadTheSavedRows)
{
    open();
    openLayout(sampleLayout());
    // The format version is set by hand because openLayout leaves it alone.
    doc->m_nLayoutFormatVersion = 4;
    CRecordList info, buttons, order, fonts, versions;
    EXPECT_EQ(doc->GetSavedPanelInfo(&info), 1);
    EXPECT_EQ(recordAt<CRecset_PanelInfo>(info, 0).m_PanelTypeId, 101);
    // The answer 1 means success and is no row count: six buttons are read here and the answer is
    // still 1.
    EXPECT_EQ(doc->GetSavedRequestedButtons(&buttons), 1);
    EXPECT_EQ(buttons.size(), 6u);
    EXPECT_EQ(doc->GetSavedOrderInfo(&order), 1);
    EXPECT_EQ(recordAt<CRecset_OrderInfo>(order, 0).m_OrderDescription, "Engrave in white on black.");
    EXPECT_EQ(doc->GetSavedLogfont(&fonts), 1);
    EXPECT_EQ(fonts.size(), 12u);
    EXPECT_EQ(doc->GetSaveDBVersion(&versions), 1);
    EXPECT_EQ(recordAt<CRecset_SaveDBVersion>(versions, 0).m_Version, 4);

    // Requests append to what the caller's list holds.
    EXPECT_EQ(doc->GetSavedPanelInfo(&info), 1);
    EXPECT_EQ(info.size(), 2u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RequestsTest, ARequestWithoutRowsReportsItsOwnMessageUnlessEmbedded)
{
    ScratchCopy layout(layoutTemplate(), QStringLiteral("Empty.egr"));
    open();
    openLayout(layout.path());
    // The texts are compared in full, so the blank some of them have before the line break
    // matters. The last request reads the device database and not the empty layout, and puts the
    // id it was asked for into its message.
    const std::pair<const char *, std::function<int(CRecordList *)>> requests[] = {
        {"Get Saved Panel Information Error! \n", [&](CRecordList *l) { return doc->GetSavedPanelInfo(l); }},
        {"Get Saved Requested Buttons Error!\n", [&](CRecordList *l) { return doc->GetSavedRequestedButtons(l); }},
        {"Get Saved Order Information Error! \n", [&](CRecordList *l) { return doc->GetSavedOrderInfo(l); }},
        {"Get Saved Log Font Error! \n", [&](CRecordList *l) { return doc->GetSavedLogfont(l); }},
        {"Get Saved Areas QUAVIN3 Error! \n", [&](CRecordList *l) { return doc->GetSavedAreasQuavin3(l); }},
        {"Get Saved Areas VISTREL1 Error! \n", [&](CRecordList *l) { return doc->GetSavedAreasVistrel1(l); }},
        {"Get Save Database Version Error! \n", [&](CRecordList *l) { return doc->GetSaveDBVersion(l); }},
        {"Get ORBEL Physical Button Information Error! \n", [&](CRecordList *l) { return doc->GetSavedAreasOrbel(l); }},
        {"Get Color Error! - ColorId 99 \n", [&](CRecordList *l) { return doc->GetColors(l, 99); }},
    };
    for (const bool embedded : {false, true}) {
        host.embedded = embedded;
        for (const auto &[message, request] : requests) {
            messages.shown.clear();
            CRecordList list;
            EXPECT_EQ(request(&list), 0) << message;
            // Being embedded only silences the message; the answer is 0 either way.
            EXPECT_EQ(shownTexts(), embedded ? QStringList() : QStringList{QString::fromLatin1(message)});
        }
    }
}

TEST_F(RequestsTest, DeviceRequestsReadColoursAreasAndProgrammableButtons)
{
    open();
    CRecordList colors, areas, programmable, none;
    EXPECT_EQ(doc->GetColors(&colors, 6), 1);
    EXPECT_EQ(recordAt<CRecset_GetColors>(colors, 0).m_Name, "Red Text");
    EXPECT_EQ(doc->GetVistrelAreas(&areas), 1);
    EXPECT_EQ(areas.size(), 41u);
    EXPECT_EQ(doc->GetProgButtons(&programmable, 101), 1);
    EXPECT_EQ(programmable.size(), 2u);
    // A panel without programmable buttons is no error.
    EXPECT_EQ(doc->GetProgButtons(&none, 4242), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RequestsTest, ADeviceDatabaseWithoutProgrammableButtonsAsksForAnUpgradeEvenWhenEmbedded)
{
    // The copy bears the device database's own file name, so the document finds it when given only
    // the folder.
    ScratchCopy old(sampleDeviceDatabase(), QStringLiteral("ZizadiviRed.mdb"));
    execute(old.path(), "DROP TABLE NewProgrammableButtons");
    open(old.folder());
    host.embedded = true;
    CRecordList list;
    // Missing rows and a missing table both answer 0, but only the missing table brings up a
    // message, and it does so in an embedded run too.
    EXPECT_EQ(doc->GetProgButtons(&list, 101), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "ZizadiviRed.mdb NewProgrammableButtons Table Error.\r\nPlease upgrade to Device Database 20.04 or later!");
    EXPECT_EQ(messages.shown[0].caption, "Dovizero");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
}

TEST_F(RequestsTest, ButtonsOfAGroupAreDetachedCopies)
{
    open();
    CRecordList buttons;
    EXPECT_EQ(doc->GetButtons(&buttons, 50), 1);
    ASSERT_EQ(buttons.size(), 9u);
    const auto &third = recordAt<PanelButtonRecset>(buttons, 2);
    EXPECT_EQ(third.m_ButtonId, 503);
    EXPECT_EQ(third.m_XTopLeft, 300);
    EXPECT_EQ(third.m_YTopLeft, -1300);
    EXPECT_EQ(third.m_CombineGroupId, 2);
    EXPECT_EQ(third.m_ButtonNameInReport, "Key 3");
    // The record still holds its values although no recordset is open behind it, so the list can
    // be used after the request has finished.
    EXPECT_FALSE(third.IsOpen());
    // The legacy-font flag keeps its constructor value.
    EXPECT_FALSE(third.m_IsOriginalLF);

    // A group without buttons is reported, even to an embedding host, and still answers 1.
    host.embedded = true;
    CRecordList empty;
    EXPECT_EQ(doc->GetButtons(&empty, 999), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Get Buttons Error! \n");
    EXPECT_EQ(messages.shown[0].caption, "");
}

TEST_F(RequestsTest, FinishListsCarryTheNewerNamesAndSkipDiscontinuedFinishes)
{
    open();
    CRecordList finishes;
    // The last argument says whether discontinued finishes are wanted too.
    EXPECT_EQ(doc->GetPanelBezelFinishes(&finishes, 20, false), 1);
    ASSERT_EQ(finishes.size(), 2u);
    const auto &sideways = recordAt<CRecset_PanelBezelFinishes>(finishes, 1);
    EXPECT_EQ(sideways.m_ModelId, "BX7-AS2");
    EXPECT_EQ(sideways.m_BezelFinishName, "Almond Sideways");
    EXPECT_EQ(sideways.m_BezelFinishId, 2002);
    EXPECT_TRUE(sideways.m_IsSideway);

    CRecordList discontinued;
    // Both finishes of this panel are discontinued, so without them the request finds nothing,
    // reports that and answers 0. Requests append, so the size of 2 below also shows that this
    // first call added nothing to the list.
    EXPECT_EQ(doc->GetPanelBezelFinishes(&discontinued, 60, false), 0);
    EXPECT_EQ(shownTexts(), QStringList{"No Bezels were found for this panel!"});
    EXPECT_EQ(doc->GetPanelBezelFinishes(&discontinued, 60, true), 1);
    EXPECT_EQ(discontinued.size(), 2u);
}

TEST_F(RequestsTest, AColourGroupNameIsEmptyWithoutItsRow)
{
    open();
    QString name = QStringLiteral("old");
    EXPECT_EQ(doc->GetColorGroupName(&name, 2), 1);
    EXPECT_EQ(name, "Cap Colors");
    // A missing group still answers 1 and clears the string. The name left by the call before
    // would otherwise pass for the name of group 99.
    EXPECT_EQ(doc->GetColorGroupName(&name, 99), 1);
    EXPECT_EQ(name, "");
}

TEST_F(RequestsTest, TheDeviceDatabaseVersionIsItsHighestVersionRow)
{
    const auto copy = deviceCopy();
    // The added row is the newest but has the lower number, 60 against 75, so picking the last row
    // instead of the highest would fail below.
    execute(copy->path(), "INSERT INTO \"Database Versions\" VALUES (60, '18.0.0', 0)");
    open(copy->folder());
    QString text;
    EXPECT_EQ(doc->GetDeviceDbVersion(&text), 75);
    // The text joins the number and the version name and begins with a blank.
    EXPECT_EQ(text, " 75, 20.00.000");

    // Without a readable version table the database counts as version 0.
    doc->m_pDeviceDb->DeInit();
    execute(copy->path(), "DROP TABLE \"Database Versions\"");
    EXPECT_EQ(doc->GetDeviceDbVersion(&text), 0);
    EXPECT_EQ(text, " 0, 0");
    doc->m_PanelInfo.BezelColorId = doc->m_PanelInfo.InlayColorId = 1;
    doc->m_PanelInfo.CapColorId = doc->m_PanelInfo.TextColorId = 1;
    // Colour 6 exists in this database, as "Red Text", yet at version 0 the print text still comes
    // out as the default colour, and no message is shown.
    doc->m_PanelInfo.PrintTextColorId = 6;
    doc->LoadPanelColors();
    EXPECT_EQ(doc->m_rgbPrintText, RgbColor{});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RequestsTest, TheSavedVersionsOfALayoutFile)
{
    open();
    ScratchCopy layout(sampleLayout(), QStringLiteral("Sample.egr"));
    execute(layout.path(), "DELETE FROM ApplicationVersion WHERE \"Version Name\" = 'PanelDefDB Version'");
    openLayout(layout.path());
    // The device string starts with a text of its own, to show that a version without a row leaves
    // the caller's string untouched, while the request as a whole still answers 1.
    QString program, device = QStringLiteral("caller's"), format;
    EXPECT_EQ(doc->GetSavedEgrVersion(&program, &device, &format), 1);
    EXPECT_EQ(program, "5.04.020");
    EXPECT_EQ(device, "caller's");

    doc->m_pLayoutDb->DeInit();
    execute(layout.path(), "DROP TABLE ApplicationVersion");
    // Without the table the answer is 0, and the program version keeps the text from the call
    // before. A caller has to look at the answer, since the strings do not show the failure and no
    // message does.
    EXPECT_EQ(doc->GetSavedEgrVersion(&program, &device, &format), 0);
    EXPECT_EQ(program, "5.04.020");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
