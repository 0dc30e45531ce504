/*
 * Checks the document's readers of the device database: print options, fonts, button layouts,
 * combinable buttons, bezel images and finishes. The first tests read the sample database as it
 * is; the later ones change a scratch copy first and then open the document on its folder, because
 * the tables present and the release number decide how a reader behaves. Two kinds of failure are
 * kept apart: a missing optional table makes a reader return false silently, while a query the
 * database rejects also shows a warning unless the host is embedded.
 */
#include "DocumentFixture.h"

namespace {

// The optional tables newer device databases carry, with the saved queries over them.
const char *const kDropOptionalTables =
    "DROP VIEW qryPanelButtonLayoutData; DROP VIEW qryGetPanelLayoutPartData;"
    "DROP VIEW qryGetCombinableButtonsVisibilityData; DROP VIEW qryGetBezelPartAreaImageData;"
    "DROP VIEW qryGetBezelDrawingImageData;"
    "DROP TABLE PanelPrintOptions; DROP TABLE PanelFontUsage; DROP TABLE PanelButtonLayoutControlSettings;"
    "DROP TABLE PanelPartData; DROP TABLE ButtonLayout; DROP TABLE BezelPartAreaImages;"
    "DROP TABLE CombinableButtonsVisibility; DROP TABLE BezelDrawingImages; DROP TABLE NewProgrammableButtons;";

// Fills in just the name, the type id and the finish group, so that the other fields keep their
// starting values and a test can see which ones a reader wrote.
SPanelInfo modelRecord(const char *name, int panelId)
{
    SPanelInfo info;
    info.PanelName = QString::fromLatin1(name);
    info.PanelTypeId = panelId;
    info.BezelFinishGroupId = 1;
    return info;
}

TEST_F(DocumentTest, OnlyRealTablesCountAsPresent)
{
    open();
    EXPECT_TRUE(doc->DeviceDbHasTable(QStringLiteral("ButtonLayout")));
    // The name must match in case as well, and a saved query does not count as a table.
    EXPECT_FALSE(doc->DeviceDbHasTable(QStringLiteral("buttonlayout")));
    EXPECT_FALSE(doc->DeviceDbHasTable(QStringLiteral("qryPanelButtonLayoutData")));
    EXPECT_FALSE(doc->DeviceDbHasTable(QStringLiteral("Missing")));
}

TEST_F(DocumentTest, PrintOptionsAndFontUsageOfAModel)
{
    open();
    SPanelInfo paper = modelRecord("PAPER-72", 72);
    ASSERT_TRUE(doc->GetPanelPrintOptions(&paper));
    EXPECT_NE(paper.IsLandscape, 0);
    EXPECT_EQ(paper.ForceOrientation, 0);
    EXPECT_EQ(paper.FirstLineOrderInfoBlockTop, 40);

    SPanelInfo touch = modelRecord("KORVAN-1", 101);
    // KORVAN-1 has no print options to read: the call fails and the field holds 32, where the
    // options of PAPER-72 gave 40.
    EXPECT_FALSE(doc->GetPanelPrintOptions(&touch));
    EXPECT_EQ(touch.FirstLineOrderInfoBlockTop, 32);
    ASSERT_TRUE(doc->GetPanelFontUsage(&touch));
    EXPECT_NE(touch.Arial, 0);
    EXPECT_EQ(touch.TalvorinTransport, 0);
    EXPECT_NE(touch.TalvorinTransportOutline, 0);
}

TEST_F(DocumentTest, ButtonLayoutsOfAFinishComeInLayoutOrder)
{
    open();
    std::vector<SPanelLayoutInfo> layouts;
    ASSERT_TRUE(doc->GetPanelButtonLayouts(&layouts, 5001));
    ASSERT_EQ(layouts.size(), 2u);
    // Layout 2 comes before layout 1, so the position in the list must not be taken for the id,
    // nor the ids for the sort order.
    EXPECT_EQ(layouts[0].LayoutId, 2);
    EXPECT_EQ(layouts[0].LayoutButtonIdVisible, "509,503,504,505,506,507,508");
    EXPECT_EQ(layouts[1].LayoutId, 1);
    EXPECT_EQ(layouts[1].LayoutImageFileName, "combo100-8.png");
    EXPECT_NE(layouts[1].IsDefault, 0);

    int raised = 0;
    doc->ChangePanelLayoutEvent.hook([&] { ++raised; });
    SPanelLayoutInfo chosen;
    // With the last argument true, a layout that is found raises the change event once.
    ASSERT_TRUE(doc->GetPanelButtonLayout(&chosen, 5001, 2, true));
    EXPECT_EQ(chosen.LayoutConfiguration, 6);
    EXPECT_EQ(raised, 1);
    // 42 marks the record: the search for layout 7 fails, and the mark shows that a failed search
    // neither overwrites the caller's record nor raises the event again.
    chosen.LayoutConfiguration = 42;
    EXPECT_FALSE(doc->GetPanelButtonLayout(&chosen, 5001, 7, true));
    EXPECT_EQ(chosen.LayoutConfiguration, 42);
    EXPECT_EQ(raised, 1);

    std::vector<SPanelLayoutPartData> parts;
    ASSERT_TRUE(doc->GetPanelLayoutPartData(&parts, 2, 5001));
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].PartNumber, "CB-KEY-2");
    EXPECT_EQ(parts[1].PartCount, 1);
    EXPECT_EQ(parts[1].AreaIds, "509");
    EXPECT_TRUE(parts[1].IsAreaGrouped);
    EXPECT_EQ(parts[1].Reserved, 0);
    // Layout ids repeat across finishes: layout 1 of finish 5002 has no parts.
    std::vector<SPanelLayoutPartData> otherFinish;
    ASSERT_TRUE(doc->GetPanelLayoutPartData(&otherFinish, 1, 5001));
    EXPECT_EQ(otherFinish.size(), 1u);
    // Emptied first, so that the check below proves the failing call added nothing.
    otherFinish.clear();
    EXPECT_FALSE(doc->GetPanelLayoutPartData(&otherFinish, 1, 5002));
    EXPECT_TRUE(otherFinish.empty());

    SLayoutControlSettings settings;
    ASSERT_TRUE(doc->GetPanelButtonLayoutControlSettings(&settings, 100));
    EXPECT_EQ(settings.Placement, "Bottom");
    EXPECT_EQ(settings.ColumnCount, 2);
    EXPECT_EQ(settings.ForcePanelHeight, 0);
    EXPECT_NE(settings.ForcePanelWidth, 0);
    EXPECT_EQ(settings.PanelLayoutSelectedBackgroundColor, "200,220,255");
    EXPECT_EQ(settings.LabelFontHeight, 90);
    EXPECT_TRUE(settings.Visible);
}

TEST_F(DocumentTest, CombinableRulesAreReadForThePanelsButtons)
{
    open();
    std::list<SCombinableButtonInfo> rules;
    ASSERT_TRUE(doc->GetCombinableButtonsVisibility(&rules, {501, 502, 509}));
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules.front().CombinableWithButtonAreaId, "502");
    // This rule joins two keys: 509 becomes visible, takes two spaces and hides 501 and 502, and
    // it can be split again.
    EXPECT_EQ(rules.back().VisibleButtonAreaId, 509);
    EXPECT_EQ(rules.back().SpacesTaken, 2);
    EXPECT_TRUE(rules.back().CanSplit);
    EXPECT_EQ(rules.back().NonVisibleButtonAreaId, "501,502");

    // A panel without buttons sends no "IN ( )" to the database.
    rules.clear();
    EXPECT_TRUE(doc->GetCombinableButtonsVisibility(&rules, {}));
    EXPECT_TRUE(rules.empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DocumentTest, BezelImagesAreDrawnInZOrderFromRelease4004001)
{
    // The wide key is stored before the eight single keys.
    const QList<int> singles(8, 1);
    // The added version row alone decides the order: with 4.004.000 the wide key, at 3, comes
    // first as stored; with 4.004.001 the eight ones come before it.
    const std::pair<const char *, QList<int>> cases[] = {
        {"INSERT INTO \"Database Versions\" VALUES (75, '4.004.000', -1)", QList<int>{3} + singles},
        {"INSERT INTO \"Database Versions\" VALUES (75, '4.004.001', -1)", singles + QList<int>{3}},
    };
    for (const auto &[versions, order] : cases) {
        SCOPED_TRACE(versions);
        const auto copy = deviceCopy(versions);
        open(copy->folder());
        std::list<SBezelPartAreaImage> parts;
        ASSERT_TRUE(doc->GetBezelPartAreaImageData(&parts, 5001));
        QList<int> zOrder;
        for (const SBezelPartAreaImage &part : parts)
            zOrder << part.ZOrder;
        EXPECT_EQ(zOrder, order);
        EXPECT_EQ(parts.front().PartNumber, order.front() == 3 ? "CB-KEY-2" : "CB-KEY-1");
        // The document was opened on the folder of `copy`, so it is destroyed while that copy
        // still exists.
        doc.reset();
    }

    open();
    std::list<SBezelPartAreaImage> parts;
    ASSERT_TRUE(doc->GetBezelPartAreaImageData(&parts, 5001));
    EXPECT_EQ(parts.back().SingleAreaId, 509);
    EXPECT_FALSE(parts.back().IsAreaGrouped);
    EXPECT_EQ(parts.back().PartImageWidth, 2420);

    std::list<SBezelDrawingImage> drawings;
    ASSERT_TRUE(doc->GetBezelDrawingImageData(&drawings, 1001));
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings.front().ImageFileName, "korvan1-sensor.png");
    EXPECT_EQ(drawings.back().ImageFileName, "korvan1-logo.png");
    EXPECT_EQ(drawings.back().DrawOnPrint, 0);
    // An id without drawings is no failure, and the reader does not empty the list it is given:
    // the two drawings read before are still there.
    EXPECT_TRUE(doc->GetBezelDrawingImageData(&drawings, 9999));
    EXPECT_EQ(drawings.size(), 2u);
}

TEST_F(DocumentTest, WithoutTheOptionalTablesEveryReaderGoesWithoutItsFeature)
{
    ScratchCopy bare(sampleDeviceDatabase(), QStringLiteral("ZizadiviRed.mdb"));
    // The tables must be gone before open(), so that the document meets the database without them
    // from the start.
    execute(bare.path(), kDropOptionalTables);
    open(bare.folder());
    makePanel({501, 502});
    // Starts as set, so that the checks below can see which readers switch the layout feature off.
    doc->m_PanelInfo.HasPanelLayout = -1;

    SPanelInfo paper = modelRecord("PAPER-72", 72);
    const SPanelInfo before = paper;
    EXPECT_FALSE(doc->GetPanelPrintOptions(&paper));
    EXPECT_EQ(paper.IsLandscape, before.IsLandscape);
    EXPECT_FALSE(doc->GetPanelFontUsage(&paper));
    // Reading fails, yet the three font flags still add up to 3, one for each font, as no fixed
    // rule names this model.
    EXPECT_EQ(paper.TalvorinTransport + paper.TalvorinTransportOutline + paper.Arial, 3);

    std::vector<SPanelLayoutInfo> layouts;
    EXPECT_FALSE(doc->GetPanelButtonLayouts(&layouts, 5001));
    // Failing to list the layouts leaves the flag alone, while failing to load a single layout
    // clears it.
    EXPECT_NE(doc->m_PanelInfo.HasPanelLayout, 0);
    SPanelLayoutInfo layout;
    EXPECT_FALSE(doc->GetPanelButtonLayout(&layout, 5001, 1, true));
    EXPECT_EQ(doc->m_PanelInfo.HasPanelLayout, 0);
    // Set again because the call above cleared it; otherwise the next check would pass whatever
    // the settings reader did.
    doc->m_PanelInfo.HasPanelLayout = -1;
    SLayoutControlSettings settings;
    EXPECT_FALSE(doc->GetPanelButtonLayoutControlSettings(&settings, 100));
    EXPECT_EQ(doc->m_PanelInfo.HasPanelLayout, 0);

    std::vector<SPanelLayoutPartData> parts;
    std::list<SCombinableButtonInfo> rules;
    std::list<SBezelPartAreaImage> images;
    std::list<SBezelDrawingImage> drawings;
    EXPECT_FALSE(doc->GetPanelLayoutPartData(&parts, 1, 5001));
    EXPECT_FALSE(doc->GetCombinableButtonsVisibility(&rules, {501}));
    EXPECT_FALSE(doc->GetBezelPartAreaImageData(&images, 5001));
    EXPECT_FALSE(doc->GetBezelDrawingImageData(&drawings, 1001));
    EXPECT_TRUE(layouts.empty() && parts.empty() && rules.empty() && images.empty() && drawings.empty());
    // A database without these tables is an ordinary one, so going without them shows the user
    // nothing.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DocumentTest, FixedFontRulesApplyOnlyWithoutTheFontUsageTable)
{
    ScratchCopy bare(sampleDeviceDatabase(), QStringLiteral("ZizadiviRed.mdb"));
    execute(bare.path(), "DROP TABLE PanelFontUsage");
    open(bare.folder());
    // The flags are in the order Arial, TalvorinTransport, TalvorinTransportOutline: VISTREL-1
    // loses the second and the next three models lose the third. The lower-case "vistrel-1" keeps
    // all three, so the rules compare names exactly.
    const std::pair<const char *, std::array<int, 3>> cases[] = {
        {"VISTREL-1", {1, 0, 1}}, {"BEXOL-9", {1, 1, 0}}, {"HULVAN-8", {1, 1, 0}},
        {"MERIN-11", {1, 1, 0}},  {"KORVAN-1", {1, 1, 1}}, {"vistrel-1", {1, 1, 1}},
    };
    for (const auto &[name, fonts] : cases) {
        SPanelInfo info = modelRecord(name, 1);
        // The result is false even where a fixed rule has changed the flags, so a caller cannot
        // take false to mean an untouched record.
        EXPECT_FALSE(doc->GetPanelFontUsage(&info));
        EXPECT_EQ((std::array<int, 3>{info.Arial, info.TalvorinTransport, info.TalvorinTransportOutline}), fonts)
            << name;
    }
}

TEST_F(DocumentTest, ADatabaseErrorInAQueryIsShownUnlessEmbeddedAndFailsTheQuery)
{
    // The combinable-buttons table without the part-image query over it.
    ScratchCopy broken(sampleDeviceDatabase(), QStringLiteral("ZizadiviRed.mdb"));
    // Only the query over the part images goes, not the optional tables, so the reader gets as far
    // as a database error instead of skipping the feature silently.
    execute(broken.path(), "DROP VIEW qryGetBezelPartAreaImageData; DROP TABLE BezelFinishes;"
                           "DROP TABLE ColorGroups; DROP TABLE \"Dovizero Definitions\"");
    open(broken.folder());

    struct Query
    {
        const char *name;
        // The readers report failure in different ways, some with false and some with 0; each
        // wrapper turns its own into true so that one loop can check them all.
        std::function<bool()> run; // true when the query reported failure
    };
    std::list<SBezelPartAreaImage> images;
    const Query queries[] = {
        {"part images", [&] { return !doc->GetBezelPartAreaImageData(&images, 5001); }},
        {"finish facts",
         [&] {
             // The finish id is set before the reload, and a paper-cut answer of false then counts
             // as the failure, since ReloadDeviceFacts gives no result here to test.
             doc->m_PanelInfo.BezelFinishId = 4001;
             doc->ReloadDeviceFacts();
             return !doc->IsPaperCutFinish();
         }},
        {"finish list",
         [&] {
             CRecordList list;
             return doc->GetPanelBezelFinishes(&list, 10, true) == 0;
         }},
        {"colour group",
         [&] {
             QString name;
             return doc->GetColorGroupName(&name, 1) == 0;
         }},
        {"model list",
         [&] {
             CRecordList list;
             return !doc->GetAllPanelDefinitions(&list, 1);
         }},
        {"finish by id",
         [&] {
             QString finish, model;
             return doc->GetBezelFinishById(&finish, &model, 1001, true, false) == 0;
         }},
    };
    for (const bool embedded : {false, true}) {
        // One document serves both passes: being embedded silences the warning but must not turn a
        // failed query into a success.
        host.embedded = embedded;
        for (const Query &q : queries) {
            SCOPED_TRACE(q.name);
            messages.shown.clear();
            EXPECT_TRUE(q.run());
            if (embedded) {
                EXPECT_TRUE(messages.shown.empty());
            } else {
                // Has to be an ASSERT, as the lines below index the first message.
                ASSERT_EQ(messages.shown.size(), 1u);
                EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("Cannot find the input table")))
                    << messages.shown[0].text.toStdString();
                EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
            }
        }
    }
}

} // namespace
