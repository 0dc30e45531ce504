/*
 * Checks the texts an Orbel panel derives from its six positions: the configuration and cue
 * strings, the lookup of areas by cue, the part list and bill of materials, and the printed order
 * form. Each test loads a layout, changes heights, types, spacers or exclusions, and compares the
 * text the panel then builds. Programming area ids are the front ids plus 90, so front area 37 and
 * programming area 127 both belong to position 3. The part counts also pass through the document,
 * which holds the finish, the order quantity and the last total.
 */
#include "OrbelFixture.h"

namespace {

using OrbelPartsTest = OrbelFixture;

// Both strings come from one GetCurrentConfiguration call, so they describe the same state; the
// cues are handed out only when a pointer is given.
QString configuration(CPanelOrbelBase &k, QString *cues = nullptr)
{
    const CPanelVirevevo::Configuration configuration = k.GetCurrentConfiguration();
    if (cues)
        *cues = configuration.cues;
    return configuration.settings;
}

// The cues of the programming areas shown, and per position its rocker modes and
// whether it is merged into the button above, without a final comma.
TEST_F(OrbelPartsTest, TheConfigurationStringsDescribeEachPosition)
{
    CPanelOrbel &k = loadOrbel();
    QString cues;
    const QString six = configuration(k, &cues);
    EXPECT_EQ(cues, "Key91-1S:Led91,Key109-2S:Led109,Key127-3S:Led127,Key145-4S:Led145,Key163-5S:Led163,"
                    "Key175-6S:Led175");
    // Position 1 has no merge entry because no button lies above it.
    EXPECT_TRUE(six.startsWith("Btn1-RockerMode=0,Btn1-PressHldMode=0,Btn2-RockerMode=0,Btn2-PressHldMode=0,"
                               "Btn2-MergeWBtn1=0,"))
        << six.toStdString();
    EXPECT_TRUE(six.endsWith("Btn6-MergeWBtn5=0")) << six.toStdString();

    setHeights({2, 0, 2, 0, 2, 0});
    k.Position(3).ProgramConfigType = 2;
    k.Position(4).ProgramConfigType = 1;
    // The types were changed after the heights were laid out, so the layout is rebuilt before the
    // strings are read.
    k.RebuildLayout();
    const QString doubles = configuration(k, &cues);
    for (const char *part : {"Btn2-MergeWBtn1=1", "Btn3-MergeWBtn2=0", "Btn4-MergeWBtn3=1", "Btn5-MergeWBtn4=0",
                             "Btn6-MergeWBtn5=1", "Btn3-RockerMode=1,Btn3-PressHldMode=1,Btn3-MergeWBtn2=0",
                             "Btn4-RockerMode=1,Btn4-PressHldMode=0,Btn4-MergeWBtn3=1"})
        EXPECT_TRUE(doubles.contains(QLatin1String(part))) << part;
    // Covered position 4 adds no cue although its rocker mode is still reported above; position 3,
    // a double of type 2, gives three cues, ending in L, C and R.
    EXPECT_EQ(cues, "Key97-1S:Led97,Key136-3L:Led136,Key137-3C:Led137,Key138-3R:Led138,Key169-5S:Led169");
}

TEST_F(OrbelPartsTest, RelatedProgrammingAreasFollowTheType)
{
    CPanelOrbel &k = loadOrbel();
    k.Position(3).ProgramConfigType = 2;
    k.Position(4).ProgramConfigType = 1;
    // 127 and 144 are the first and last programming ids of position 3, so either gives the same
    // group. A front area (37) and an id past the last area (181) give an empty text.
    const std::pair<int, const char *> cases[] = {{127, "130,131,132"}, {144, "130,131,132"}, {145, "146,147"},
                                                  {109, "109"},         {37, ""},            {181, ""}};
    for (const auto &[id, text] : cases)
        EXPECT_EQ(k.GetRelatedProgrammableAreas(id), QLatin1String(text)) << id;
}

// Only active programming areas answer to their cues.
TEST_F(OrbelPartsTest, CuesFindTheShownProgrammingArea)
{
    CPanelOrbel &k = loadOrbel();
    EXPECT_EQ(k.FindAreaByCues(QStringLiteral("Led127"), QString()), 127);
    EXPECT_EQ(k.FindAreaByCues(QString(), QStringLiteral("Key127-3S")), 127);
    // When both cues are given they must name the same area.
    EXPECT_EQ(k.FindAreaByCues(QStringLiteral("Led127"), QStringLiteral("Key109-2S")), 0);
    // Area 128 belongs to position 3 too, but that position shows 127.
    EXPECT_EQ(k.FindAreaByCues(QStringLiteral("Led128"), QString()), 0);
    EXPECT_EQ(k.FindAreaByCues(QString(), QString()), 0);
}

// The part list counts the positions not excluded by height, buttons apart from spacers,
// times the quantity; the bill of materials names a button part up to its first blank.
TEST_F(OrbelPartsTest, PartsComeFromTheFinishsRow)
{
    struct Case
    {
        const char *name;
        const char *model;
        int finish;
        std::array<int, 6> heights;
        // A position from 1 to 6, or 0 for no spacer.
        int spacer;
        // An area id, not a position: 19 excludes position 2, leaving 4 single caps, which at
        // quantity 2 makes 8.
        int excluded;
        int quantity;
        const char *parts;
        int total;
        const char *bom;
    };
    const Case cases[] = {
        {"singles and a spacer", "BEXOL-7", 2001, {1, 1, 1, 1, 1, 1}, 6, 0, 2, "10 : BX7-S\r\n2 : BX7-SS", 12,
         "BX7-S:5,BX7-SS:1"},
        {"an excluded position", "BEXOL-7", 2001, {1, 1, 1, 1, 1, 1}, 6, 19, 2, "8 : BX7-S\r\n2 : BX7-SS", 10,
         "BX7-S:4,BX7-SS:1"},
        {"heights", "BEXOL-8", 5701, {2, 0, 1, 3, 0, 0}, 0, 0, 1,
         "1 : BX8-S Single cap\r\n1 : BX8-D Double cap\r\n1 : BX8-T Triple cap", 3, "BX8-S:1, BX8-D:1, BX8-T:1"},
        {"a double spacer", "BEXOL-8", 5701, {2, 0, 1, 1, 1, 1}, 1, 0, 1,
         "4 : BX8-S Single cap\r\n1 : BX8-DS Double spacer", 5, "BX8-S:4,BX8-DS Double spacer:1"},
        {"a finish without a row", "BEXOL-7", 2002, {1, 1, 1, 1, 1, 1}, 0, 0, 1, "", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CPanelOrbelBase &k = loadOrbel(QString::fromLatin1(c.model));
        doc->m_PanelInfo.BezelFinishId = c.finish;
        setHeights(c.heights);
        if (c.spacer)
            k.Position(c.spacer).IsSpacer = 1;
        if (c.excluded)
            k.SetAreaState(c.excluded, 1);
        // A value no case expects, so a total left unwritten shows up, even for the finish without
        // a row.
        doc->m_nTotalParts = 77;
        EXPECT_EQ(k.BuildLayoutParts(c.quantity), QLatin1String(c.parts));
        EXPECT_EQ(doc->m_nTotalParts, c.total);

        // The summary counts one panel whatever the quantity: the first case still gives 5 and 1.
        // It must leave the order's quantity and the total as they were.
        doc->m_OrderInfo.Quantity = 4;
        EXPECT_EQ(k.GetPartsSummary(), QLatin1String(c.bom));
        EXPECT_EQ(doc->m_OrderInfo.Quantity, 4);
        EXPECT_EQ(doc->m_nTotalParts, c.total);

        // An empty list never carries the total of the list before it.
        EXPECT_EQ(k.BuildLayoutParts(0), QString());
        EXPECT_EQ(doc->m_nTotalParts, 0);
    }
}

// Every finish of the tall housing names its caps: the order form of a new layout
// lists them and their total.
TEST_F(OrbelPartsTest, EveryTallHousingFinishPrintsItsCaps)
{
    struct Case
    {
        const char *model;
        int finish;
        const char *total;
        // Null where the new layout has no double cap to look for.
        const char *doubles;
    };
    const Case cases[] = {
        {"BEXOL-8", 5701, "Total Number of Parts: 6", nullptr},
        {"BEXOL-8", 5702, "Total Number of Parts: 6", nullptr},
        {"WEMBOR-1", 5721, "Total Number of Parts: 5", "1 : WB1-D Double cap"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.finish);
        loadOrbel(QString::fromLatin1(c.model));
        doc->m_PanelInfo.BezelFinishId = c.finish;
        // With one panel ordered, the total equals the caps of the starting layout: six singles,
        // or a double and four singles for WEMBOR-1.
        doc->m_OrderInfo.Quantity = 1;
        const QString pdf = folder.filePath(QStringLiteral("form.pdf"));
        printPdfPage(pdf, [&](PaintContext &dc) { panel().DrawPanelPrint(dc, 1, 1); });
        const QString form = pdfText(pdf);
        EXPECT_TRUE(form.contains(QLatin1String(c.total))) << form.toStdString();
        if (c.doubles) {
            EXPECT_TRUE(form.contains(QLatin1String(c.doubles))) << form.toStdString();
        }
    }
}

} // namespace
