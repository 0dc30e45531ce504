/*
 * Checks the lookups a document makes in the device database: finishes, panel definitions,
 * colours, flags and the list of models. A test opens the document over the sample database, or
 * over a copy altered by SQL beforehand, puts the keys into an SPanelInfo and reads the results
 * back from the same record. Failed lookups are checked as closely as successful ones: what is
 * returned, which fields stay untouched and whether a message is shown. Where a test opens several
 * copies in turn, it resets the document before the copy it reads from goes out of scope.
 */
#include "DocumentFixture.h"

#include "mervoq/DeviceRecordsets.h"
#include "taskel/RecordAccess.h"

#include <QImage>

namespace {

// Sets the four fields the finish lookups start from and leaves the rest at their defaults. A
// caller that loads a panel definition has to add the PanelName itself.
SPanelInfo finishOfGroup(int group, int finishId, const char *modelId, const char *newModelId)
{
    SPanelInfo info;
    info.BezelFinishGroupId = group;
    info.BezelFinishId = finishId;
    info.ModelId = QString::fromLatin1(modelId);
    info.NewModelId = QString::fromLatin1(newModelId);
    return info;
}

// Compares the exact, case-sensitive m_Panel_Name, not the new name a model is also listed under.
// The result points at the list's own record, so the list has to outlive it; nullptr means that no
// record has the name.
const CRecset_AllPanels *findPanel(const CRecordList &list, const char *name)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CRecset_AllPanels &panel = recordAt<CRecset_AllPanels>(list, i);
        if (panel.m_Panel_Name == QLatin1String(name))
            return &panel;
    }
    return nullptr;
}

TEST_F(DocumentTest, TheDefaultFinishOfAGroupFillsThePanelInformation)
{
    open();
    SPanelInfo info;
    // The group is the only key given; the finish id and the fields checked below are filled in
    // from the group's default finish.
    info.BezelFinishGroupId = 10;
    doc->FillFinishFromGroup(&info);
    EXPECT_EQ(info.BezelFinishId, 1001);
    EXPECT_EQ(info.ModelId, "KV1-B2");
    EXPECT_EQ(info.NewModelId, "KV1-B2");
    EXPECT_EQ(info.BezelFinishName, "Black Smooth");
    EXPECT_EQ(info.NumButtons, 6);
    EXPECT_EQ(info.ButtonGroupId, 10);
    EXPECT_EQ(info.BezelImageFileName, "korvan1-black.png");
    EXPECT_EQ(info.TextCapColorGroupName, "Text Colors");
    EXPECT_EQ(info.ButtonCapColorGroupName, "Cap Colors");

    // A record without a finish group is left alone by every finish query.
    SPanelInfo none;
    // The 77 is a marker: without a group it comes back unchanged, even from the lookup by name,
    // which answers 0 when a group is given but no name fits.
    none.BezelFinishId = 77;
    doc->FillFinishFromGroup(&none);
    EXPECT_FALSE(doc->LoadBezelFinishDetails(&none));
    EXPECT_FALSE(doc->LoadPanelDefinition(&none));
    EXPECT_EQ(doc->FindBezelFinishIdByName(&none), 77);
    EXPECT_EQ(none.ModelId, "");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DocumentTest, APanelDefinitionIsReadByNameAndASidewaysFinishTurnsThePanel)
{
    open();
    // The group is needed although the definition is found by name, since LoadPanelDefinition
    // answers false for a record without one.
    SPanelInfo info = finishOfGroup(20, 2001, "BX7-A", "BX7-A2");
    info.PanelName = QStringLiteral("BEXOL-7");
    ASSERT_TRUE(doc->LoadPanelDefinition(&info));
    EXPECT_EQ(info.PanelTypeId, 5);
    EXPECT_EQ(info.ClassID, 5);
    EXPECT_EQ(info.PanelWidth, 2750);
    EXPECT_EQ(info.PanelHeight, 4500);

    // -1 is how the database writes a yes. The stored 2750 by 4500 then comes out as 4500 by 2750.
    info.IsSideway = -1;
    ASSERT_TRUE(doc->LoadPanelDefinition(&info));
    EXPECT_EQ(info.PanelWidth, 4500);
    EXPECT_EQ(info.PanelHeight, 2750);

    // The name is a value of the statement, never part of its text.
    info.PanelName = QStringLiteral("BEXOL-7' OR '1'='1");
    // Joined into the statement, this text would make the condition true and find a row; as a
    // value it matches no panel name, and the miss is answered without a message.
    EXPECT_FALSE(doc->LoadPanelDefinition(&info));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DocumentTest, FinishDetailsAndNamesAreLookedUp)
{
    open();
    SPanelInfo info = finishOfGroup(10, 1002, "KV1-W", "KV1-W2");
    ASSERT_TRUE(doc->LoadBezelFinishDetails(&info));
    EXPECT_EQ(info.BezelImageFileName, "korvan1-white.png");
    EXPECT_EQ(info.BezelPrintImageFileName, "korvan1-white-print.png");
    EXPECT_EQ(info.NewBezelFinishName, "White Smooth");
    info.BezelFinishId = 9999;
    EXPECT_FALSE(doc->LoadBezelFinishDetails(&info));

    // The id is cleared so that the answer below can come only from the name.
    info.BezelFinishId = 0;
    info.BezelFinishName = QStringLiteral("White Smooth");
    EXPECT_EQ(doc->FindBezelFinishIdByName(&info), 1002);
    info.BezelFinishName = QStringLiteral("white smooth");
    // Names match by exact case, and a name that is not found gives 0.
    EXPECT_EQ(doc->FindBezelFinishIdByName(&info), 0);

    QString finish = QStringLiteral("unchanged");
    QString model = QStringLiteral("unchanged");
    int raised = 0;
    doc->ChangeBezelEvent.hook([&] { ++raised; });
    // The two flags choose between the new name and model id, as here, and the older pair "White"
    // and "KV1-W" below.
    EXPECT_EQ(doc->GetBezelFinishById(&finish, &model, 1002, false, false), 1);
    EXPECT_EQ(finish, "White Smooth");
    EXPECT_EQ(model, "KV1-W2");
    EXPECT_EQ(doc->GetBezelFinishById(&finish, &model, 1002, true, true), 1);
    EXPECT_EQ(finish, "White");
    EXPECT_EQ(model, "KV1-W");
    // The return value is 1 even for an id without a row, so it does not tell whether a finish was
    // found; both strings keep what they held before the call.
    EXPECT_EQ(doc->GetBezelFinishById(&finish, &model, 9999, true, false), 1);
    EXPECT_EQ(finish, "White");
    // Three lookups raise the event twice, so a caller cannot count on it after each one.
    EXPECT_EQ(raised, 2);

    // The old entry shows that the list is emptied before it is filled. Each name is followed by
    // its model id in brackets.
    QStringList names{QStringLiteral("old")};
    doc->GetBezelFinishNameList(&names, 10, false);
    EXPECT_EQ(names, (QStringList{"Black Smooth (KV1-B2)", "White Smooth (KV1-W2)"}));
}

TEST_F(DocumentTest, ModelNamesAndIdsTranslate)
{
    open();
    QString name;
    EXPECT_TRUE(doc->GetPanelDefinitionById(&name, 101));
    EXPECT_EQ(name, "KORVAN-1");
    name = QStringLiteral("KORVAN-1 Touch");
    EXPECT_TRUE(doc->GetPanelNameFromNewName(&name));
    EXPECT_EQ(name, "KORVAN-1");
    name = QStringLiteral("NOPE");
    EXPECT_FALSE(doc->GetPanelNameFromNewName(&name));
    // A miss leaves the caller's string alone, so the name passed in can still be used.
    EXPECT_EQ(name, "NOPE");

    // Both arguments are written on success: the name is replaced by the new one and the -5 by the
    // model's id.
    int panelId = -5;
    name = QStringLiteral("VISTREL-1");
    doc->GetNewPanelNameAndId(&name, &panelId);
    EXPECT_EQ(name, "VISTREL-1 Caps");
    EXPECT_EQ(panelId, 20);
    name = QStringLiteral("NOPE");
    doc->GetNewPanelNameAndId(&name, &panelId);
    EXPECT_EQ(name, "NOPE");
    // The 20 is left from the lookup before: a miss changes neither the name nor the id, and a
    // caller has to set the id beforehand to notice it.
    EXPECT_EQ(panelId, 20);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DocumentTest, DefinitionFlagsFallBackToTheirDefaultsWithoutARow)
{
    open();
    // Panel 31 differs from the default in all three flags, so these answers must come from its
    // row. Panel 4242 has no row and shows the defaults: true, false, false.
    EXPECT_FALSE(doc->HasIndividualPhysicalButtons(31));
    EXPECT_TRUE(doc->IsProgrammableOnlyPanel(31));
    EXPECT_TRUE(doc->CanExcludeAreas(31));
    EXPECT_TRUE(doc->HasIndividualPhysicalButtons(630));
    EXPECT_FALSE(doc->CanExcludeAreas(630));
    EXPECT_TRUE(doc->HasIndividualPhysicalButtons(4242));
    EXPECT_FALSE(doc->IsProgrammableOnlyPanel(4242));
    EXPECT_FALSE(doc->CanExcludeAreas(4242));
}

TEST_F(DocumentTest, TheCurrentFinishIsPaperCutOrEngravedOnTheBezelOnly)
{
    // Jet writes a yes as -1; a database that writes 1 says yes as well.
    const char *const yesWrittenAs[] = {nullptr, "UPDATE BezelFinishes SET IsPaperCut = 1 WHERE IsPaperCut <> 0;"
                                                 "UPDATE BezelFinishes SET IsEngraveOnBezelOnly = 1"
                                                 " WHERE IsEngraveOnBezelOnly <> 0"};
    // Each finish id is paired with the expected answers for paper cut and for engraving on the
    // bezel only. Id 0 stands for no finish and gives false for both.
    const std::pair<int, std::pair<bool, bool>> cases[] = {
        {4001, {true, false}}, {3002, {false, true}}, {1001, {false, false}}, {0, {false, false}}};
    for (const char *update : yesWrittenAs) {
        SCOPED_TRACE(update ? "yes as 1" : "yes as -1");
        const auto copy = deviceCopy();
        // The update runs before the document opens the copy, so what the document reads already
        // has the changed values.
        if (update)
            execute(copy->path(), update);
        open(copy->folder());
        for (const auto &[finishId, expected] : cases) {
            doc->m_PanelInfo.BezelFinishId = finishId;
            // The id is written straight into the record, so the reload has to come after it and
            // before the two questions.
            doc->ReloadDeviceFacts();
            EXPECT_EQ(doc->IsPaperCutFinish(), expected.first) << finishId;
            EXPECT_EQ(doc->IsEngraveOnBezelOnlyFinish(), expected.second) << finishId;
        }
        // The document goes before its copy does at the end of the pass, and the next pass opens a
        // new one.
        doc.reset();
    }
}

TEST_F(DocumentTest, TypingOnABlankFinishSwitchesToTheLastEngravedCounterpartAndBack)
{
    open();
    // A base name without the colour fits both engraved finishes: the last one wins.
    SPanelInfo info = finishOfGroup(50, 5001, "CB100 BLANK (WH)", "CB100-N BLANK (WH)");

    // Text in either argument is enough: here only the second has any, and in the next call only
    // the first.
    doc->FindBlankOrEngravedCounterpart(QString(), QStringLiteral("Lobby"), &info);
    EXPECT_EQ(info.BezelFinishId, 5003);
    // The new model id goes into both fields here, whereas FindCounterpartForLayoutText keeps the
    // older "CB100 WH ..." form in ModelId.
    EXPECT_EQ(info.ModelId, "CB100-N BK ENGRAVED (BK)");
    EXPECT_EQ(info.NewModelId, "CB100-N BK ENGRAVED (BK)");
    EXPECT_EQ(info.BezelFinishName, "Black Engraved");

    // Text left on the engraved finish changes nothing; clearing both lines goes back.
    doc->FindBlankOrEngravedCounterpart(QStringLiteral("On"), QString(), &info);
    EXPECT_EQ(info.BezelFinishId, 5003);
    doc->FindBlankOrEngravedCounterpart(QString(), QString(), &info);
    // The way back does not lead to the 5001 it started from: the last blank finish that fits wins
    // too, so the colour stays black.
    EXPECT_EQ(info.BezelFinishId, 5004);
    EXPECT_EQ(info.ModelId, "CB100-N BK BLANK (BK)");

    // Without "(" there is no base name and so no search.
    SPanelInfo plain = finishOfGroup(50, 5001, "CB100 BLANK", "CB100 BLANK");
    doc->FindBlankOrEngravedCounterpart(QStringLiteral("x"), QString(), &plain);
    EXPECT_EQ(plain.BezelFinishId, 5001);
}

TEST_F(DocumentTest, OpeningALayoutTakesTheFirstFinishThatFitsItsText)
{
    open();
    // The panel is asked whether the file holds button text.
    makePanel({1});
    // A scratch copy, because the test empties the layout's texts further down.
    ScratchCopy layout(sampleLayout(), QStringLiteral("Sample.egr"));
    doc->m_pLayoutDb = std::make_unique<CBaseDbObj>(layout.path());

    // The sample layout has text: a blank finish moves to the first one without "BLANK".
    SPanelInfo info = finishOfGroup(50, 5004, "CB100 BLANK (BK)", "CB100-N BLANK (BK)");
    doc->FindCounterpartForLayoutText(&info);
    // The first match wins here, unlike when typing, so the black blank finish 5004 becomes the
    // white engraved 5002.
    EXPECT_EQ(info.BezelFinishId, 5002);
    EXPECT_EQ(info.ModelId, "CB100 WH ENGRAVED (WH)");
    EXPECT_EQ(info.NewModelId, "CB100-N WH ENGRAVED (WH)");

    // Without text an engraved finish moves to the first one without "ENGRAVED".
    doc->m_pLayoutDb->DeInit();
    // The document's connection is closed before the file is changed from outside; the next lookup
    // still goes through the same database object.
    execute(layout.path(), "UPDATE RequestedButton SET TextLine1 = ''");
    doc->FindCounterpartForLayoutText(&info);
    EXPECT_EQ(info.BezelFinishId, 5001);
    EXPECT_EQ(info.ModelId, "CB100 WH BLANK (WH)");
    // A finish that already fits the missing text stays as it is, so repeating the call is
    // harmless to the choice.
    doc->FindCounterpartForLayoutText(&info);
    EXPECT_EQ(info.BezelFinishId, 5001);
}

TEST_F(DocumentTest, AButtonLayoutMarksItsAreasByButtonId)
{
    open();
    makePanel({3, 5, 7, 9});
    // Marked beforehand to show that the list replaces earlier marks rather than adding to them.
    doc->m_pPanel->Area(0)->IsVisible = 1;

    // The empty field is skipped, since area 0 ends up unmarked, and the blank before the 7 does
    // not matter. Ids 3, 5 and 7 belong to areas 1 to 3, so area 4 with id 9 stays unmarked.
    doc->MarkAreasFromIdList(QStringLiteral("3,,5, 7"));
    const auto visible = [&] {
        QList<int> flags;
        for (int i = 0; i <= 4; ++i)
            flags << doc->m_pPanel->Area(i)->IsVisible;
        return flags;
    };
    EXPECT_EQ(visible(), (QList<int>{0, 1, 1, 1, 0}));
    // A field without digits is id 0, the spare entry's.
    doc->MarkAreasFromIdList(QStringLiteral("x"));
    EXPECT_EQ(visible(), (QList<int>{1, 0, 0, 0, 0}));
    // An empty list is not a request to leave things alone: it clears each mark, the spare entry's
    // included.
    doc->MarkAreasFromIdList(QString());
    EXPECT_EQ(visible(), (QList<int>{0, 0, 0, 0, 0}));
}

TEST_F(DocumentTest, PanelColoursFollowTheDeviceDatabaseVersion)
{
    // The two flags say which colours the version provides. The limits are inclusive: the print
    // text colour is read from 2.007.003 on and the area colour from 3.000.001 on.
    struct Case
    {
        const char *versions;
        bool printText;
        bool area;
    };
    const Case cases[] = {
        {"INSERT INTO \"Database Versions\" VALUES (75, '2.007.002', -1)", false, false},
        {"INSERT INTO \"Database Versions\" VALUES (75, '2.007.003', -1)", true, false},
        {"INSERT INTO \"Database Versions\" VALUES (75, '3.000.000', -1)", true, false},
        {"INSERT INTO \"Database Versions\" VALUES (75, '3.000.001', -1)", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.versions);
        const auto copy = deviceCopy(c.versions);
        open(copy->folder());
        doc->m_PanelInfo.BezelColorId = 1;
        doc->m_PanelInfo.InlayColorId = 2;
        doc->m_PanelInfo.CapColorId = 3;
        doc->m_PanelInfo.TextColorId = 6;
        doc->m_PanelInfo.PrintTextColorId = 5;
        doc->m_PanelInfo.AreaColorId = 4;
        // A colour no entry in this test uses, so a value still at 9, 9, 9 shows that the version
        // kept it from being loaded.
        doc->m_rgbPrintText = doc->m_rgbArea = {9, 9, 9};
        doc->LoadPanelColors();
        EXPECT_EQ(doc->m_rgbBezel, (RgbColor{0, 0, 0}));
        EXPECT_EQ(doc->m_rgbInlay, (RgbColor{255, 255, 255}));
        EXPECT_EQ(doc->m_rgbCap, (RgbColor{239, 222, 205}));
        EXPECT_EQ(doc->m_rgbText, (RgbColor{200, 16, 46}));
        EXPECT_EQ(doc->m_rgbPrintText, (c.printText ? RgbColor{0, 0, 0} : RgbColor{9, 9, 9}));
        EXPECT_EQ(doc->m_rgbArea, (c.area ? RgbColor{128, 128, 128} : RgbColor{9, 9, 9}));
        doc.reset();
    }
}

TEST_F(DocumentTest, AMissingColourStopsTheColourChain)
{
    open();
    doc->m_PanelInfo.BezelColorId = 1;
    // No colour has this id, so the lookup for the inlay is the one that fails.
    doc->m_PanelInfo.InlayColorId = 99;
    doc->m_PanelInfo.CapColorId = 3;
    doc->m_PanelInfo.PrintTextColorId = 5;
    doc->m_PanelInfo.AreaColorId = 4;
    doc->m_rgbCap = doc->m_rgbText = {9, 9, 9};
    doc->LoadPanelColors();
    // The area colour is loaded in spite of the missing inlay colour, while cap and text, which
    // depend on the chain going on, keep their markers.
    EXPECT_EQ(doc->m_rgbArea, (RgbColor{128, 128, 128}));
    EXPECT_EQ(doc->m_rgbCap, (RgbColor{9, 9, 9}));
    EXPECT_EQ(doc->m_rgbText, (RgbColor{9, 9, 9}));
    // One message only: once the chain has stopped, the text colour, whose id is not set here, is
    // not looked up and adds no second error.
    EXPECT_EQ(shownTexts(), QStringList{"Get Color Error! - ColorId 99 \n"});
}

// The sample's models, counted in its definitions table: every one, or the current
// engravable ones, as each model family adds its own.
std::size_t sampleModels(bool currentAndEngravable)
{
    const char *all = "SELECT COUNT(*) FROM \"Dovizero Definitions\"";
    // Comparing with <> 0 accepts a yes written as -1 or as 1.
    const char *current = "SELECT COUNT(*) FROM \"Dovizero Definitions\" WHERE IsDiscontinued = 0 AND IsEngravable <> 0";
    return std::size_t(scalar(sampleDeviceDatabase(), currentAndEngravable ? current : all));
}

TEST_F(DocumentTest, TheModelListNeedsVersionId75AndFiltersByModeAndEngravability)
{
    {
        const auto old = deviceCopy("INSERT INTO \"Database Versions\" VALUES (74, '19.0.5.3', -1)");
        open(old->folder());
        host.embedded = true;
        CRecordList list;
        EXPECT_FALSE(doc->GetAllPanelDefinitions(&list, 1));
        EXPECT_TRUE(list.empty());
        ASSERT_EQ(messages.shown.size(), 1u);
        // The refusal leaves the list empty and tells the user once, even with an embedded host.
        EXPECT_EQ(messages.shown[0].text, "Please update the Device Database to version 20.00.000 or above!");
        doc.reset();
    }
    // Host and messages belong to the fixture and outlast the block above, so both are put back
    // before the next document opens.
    host.embedded = false;
    messages.shown.clear();
    open();
    CRecordList current;
    ASSERT_TRUE(doc->GetAllPanelDefinitions(&current, 0));
    EXPECT_EQ(current.size(), sampleModels(true));
    // Makes sure the sample has models for the filter to drop; without any, the equality above
    // would prove nothing.
    EXPECT_LT(current.size(), sampleModels(false));
    EXPECT_EQ(findPanel(current, "QUAVIN-3"), nullptr);
    EXPECT_EQ(findPanel(current, "HULVAN-7"), nullptr);
    const CRecset_AllPanels *korvan = findPanel(current, "KORVAN-1");
    ASSERT_NE(korvan, nullptr);
    EXPECT_EQ(korvan->m_ClassID, 99);
    EXPECT_EQ(korvan->m_Panel_ID, 101);
    EXPECT_EQ(korvan->m_New_Panel_Name, "KORVAN-1 Touch");
    EXPECT_EQ(korvan->m_PanelWidth, 5200);
    EXPECT_EQ(korvan->m_BezelFinishGroupId, 10);

    CRecordList all;
    ASSERT_TRUE(doc->GetAllPanelDefinitions(&all, 1));
    // Passing 1 instead of 0 brings QUAVIN-3 back, but HULVAN-7 stays out until the host is
    // embedded, when the count equals the whole table.
    EXPECT_NE(findPanel(all, "QUAVIN-3"), nullptr);
    EXPECT_EQ(findPanel(all, "HULVAN-7"), nullptr);

    host.embedded = true;
    CRecordList embedded;
    ASSERT_TRUE(doc->GetAllPanelDefinitions(&embedded, 1));
    EXPECT_EQ(embedded.size(), sampleModels(false));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DocumentTest, BeforeRelease19053EveryModelCountsAsCurrentAndEngravable)
{
    const std::pair<const char *, std::size_t> cases[] = {
        {"19.0.5.2", sampleModels(false)}, {"19.0.5.3", sampleModels(true)}, {"20.00.000", sampleModels(true)}};
    for (const auto &[installed, expected] : cases) {
        registerDeviceDatabase(sampleFolder(), QString::fromLatin1(installed));
        // Built after the registration and apart from the fixture's document, so that each pass
        // starts with the version just registered.
        CVirevevoDoc document(&host, &messages);
        CRecordList list;
        ASSERT_TRUE(document.GetAllPanelDefinitions(&list, 0));
        EXPECT_EQ(list.size(), expected) << installed;
    }
}

} // namespace

namespace {

TEST_F(DocumentTest, TheTouchPanelsPicturesLieInTheImagesFolderAtItsSize)
{
    open();
    for (const int finishId : {1001, 1002}) {
        SPanelInfo info;
        info.BezelFinishGroupId = 10;
        info.BezelFinishId = finishId;
        info.PanelName = QStringLiteral("KORVAN-1");
        // The two loads fill different parts of the record: this one the picture file names, the
        // next one the panel's size.
        ASSERT_TRUE(doc->LoadBezelFinishDetails(&info));
        ASSERT_TRUE(doc->LoadPanelDefinition(&info));
        for (const QString &name : {info.BezelImageFileName, info.BezelPrintImageFileName}) {
            // The name is appended directly, so the folder has to end with a separator.
            const QImage picture(doc->m_strImagesFolder + name);
            ASSERT_FALSE(picture.isNull()) << name.toStdString();
            // Ten panel units make one pixel, so a width of 5200 asks for a picture 520 pixels
            // wide.
            EXPECT_EQ(picture.size(), QSize(info.PanelWidth / 10, info.PanelHeight / 10));
        }
    }
}

} // namespace
