// The applications a panel can show in a window: in the old format one slot per row of
// the fallback file's "Embedded Apps", in the new format the panel's rows of
// "PanelDef.mdb" found by its panel ID.
#include "Vorpex32Fixture.h"

namespace {

using Codes = std::vector<int>;

// First, then Next until -19 or `limit` answers.
Codes enumerate(const char *panel, int limit = 40)
{
    Codes codes{pnlGetFirstEmbedAppForPanel(panel)};
    while (codes.back() != -19 && int(codes.size()) < limit)
        codes.push_back(pnlGetNextEmbedAppForPanel(panel));
    return codes;
}

// What a panel says of one application: offered, width, height, help topic.
Codes windowOf(const char *panel, int app)
{
    return {pnlIsValidEmbedAppForPanel(panel, app), pnlGetEmbeddedAppWidthForPanel(panel, app),
            pnlGetEmbeddedAppHeightForPanel(panel, app), pnlGetEmbeddedAppHelpIDForPanel(panel, app)};
}

const Codes kNotFound = {0, 320, 240, 0};

TextResult propsOf(int app, int len, const char *panel = "")
{
    return callText([app, panel](char *b, int l) { return pnlGetEmbeddedAppProps(app, b, l, panel); }, len);
}

TEST(EmbeddedAppCode, NamesAreComparedExactly)
{
    const std::pair<const char *, int> cases[] = {{"WordPad", 2}, {"Skype", 26}, {"Microsoft Internet Explorer", 0},
                                                  {"Microsoft Picture Manager", 24}, {"wordpad", -1}, {"", -1}};
    for (const auto &[name, code] : cases)
        EXPECT_EQ(CVorpex32App::GetEmbeddedAppCode(QString::fromLatin1(name)), code) << name;
}

TEST_F(Vorpex32Test, TheOldFormatHandsOutEverySlotOfThePanelsColumn)
{
    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    // WordPad and Skype in rows 0 and 2 of the family column WIMBEL; the other slots
    // of the 27 hold no application.
    Codes expected(28, -1);
    expected[0] = 2;
    expected[2] = 26;
    expected[27] = -19;
    Codes codes{pnlGetFirstEmbedApp()};
    for (int i = 0; i < 27; ++i)
        codes.push_back(pnlGetNextEmbedApp());
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(pnlGetNextEmbedApp(), -1) << "after the end, slot 1 again";
    EXPECT_EQ(pnlGetNextEmbedApp(), 26);

    // An abandoned run (here at slot 3) leaves no trace: a First starts again.
    EXPECT_EQ(pnlGetFirstEmbedApp(), 2);
    EXPECT_EQ(pnlGetNextEmbedApp(), -1);
    EXPECT_EQ(pnlGetNextEmbedApp(), 26);

    EXPECT_EQ(windowOf("", 26), kNotFound) << "the ForPanel forms look up the empty name";
    EXPECT_EQ((Codes{pnlIsValidEmbedApp(26), pnlGetEmbeddedAppWidth(26), pnlGetEmbeddedAppHeight(26),
                     pnlGetEmbeddedAppHelpID(26)}),
              (Codes{1, 800, 600, 5026}));
    EXPECT_EQ(windowOf("LORVEX-1", 13), kNotFound) << "Calibration is not offered";
    EXPECT_EQ(pnlIsValidEmbedApp(-1), 1) << "a slot without application";
    EXPECT_EQ(propsOf(2, 199).result, 0) << "no properties in the old format";
}

TEST_F(Vorpex32Test, TheOldFormatFindsAPanelsColumnByFamilyOrOwnNameOrEquivalent)
{
    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("MERIN-4"), 0);
    const struct
    {
        const char *panel;
        Codes firstThree;
    } cases[] = {
        {"LORVEX-2", {2, -1, 26}},   // a WIMBEL model
        {"DOVREK", {-1, 13, -1}},    // the family column
        {"DOVREK-2", {2, -1, -1}},   // a column of its own
        {"DOVREK-1", {-19}},         // its own name only, and it has no column
        {"MERIN-4", {2, -1, 26}},    // no column: its project equivalent LORVEX-1's
        {"KORVEL", {-1, -1, -1}},    // a column that offers nothing
        {"LORVEX-9", {-19}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(enumerate(c.panel, int(c.firstThree.size())), c.firstThree) << c.panel;
    EXPECT_EQ(windowOf("DOVREK", 21), (Codes{1, 0, 0, 0})) << "Null reads 0";
    EXPECT_EQ(windowOf("DOVREK-2", 2), (Codes{1, 640, 480, 5002}));
    EXPECT_EQ(windowOf("DOVREK-2", 13), kNotFound) << "the family's application is not the panel's";
}

TEST_F(Vorpex32Test, AnOldFormatTableOfMoreThan27RowsKeepsASlotForEveryRow)
{
    ScratchProgramFolder program;
    std::string rows = "INSERT INTO \"Embedded Apps\" VALUES ('Keyboard', 100, 50, 5010, 0, 0, 0, 0)";
    for (int row = 6; row < 30; ++row)
        rows += ", ('Keyboard', 100, 50, 5010, 0, 0, 0, 0)";
    execute(program.path(), rows.c_str());
    execute(program.path(), "UPDATE \"Embedded Apps\" SET \"WIMBEL\" = -1, \"Applications Name\" = 'Real Player' "
                            "WHERE rowid = 30");
    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    const Codes codes = enumerate("LORVEX-1");
    ASSERT_EQ(codes.size(), 31u);
    EXPECT_EQ(codes[29], 22);
    EXPECT_EQ(codes[30], -19);
    EXPECT_EQ(windowOf("LORVEX-1", 22), (Codes{1, 100, 50, 5010}));
}

TEST_F(Vorpex32Test, WithoutEmbeddedAppsEveryQuestionAnswersItsNotFoundValue)
{
    ScratchProgramFolder program;
    ASSERT_EQ(loadNewFormat(), 0);
    EXPECT_EQ(enumerate(""), Codes{-19}) << "no panel named and none current";
    EXPECT_EQ(windowOf("", 2), kNotFound);

    // The old format without the fallback file, or without its table.
    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    program.takeAway();
    EXPECT_EQ(enumerate("LORVEX-1"), Codes{-19});
    program.putBack();
    execute(program.path(), "DROP TABLE \"Embedded Apps\"");
    EXPECT_EQ(windowOf("LORVEX-1", 2), kNotFound);

    // The new format without either of its tables.
    for (const char *table : {"Embedded Apps List", "Embedded App Properties Map"}) {
        ScratchDatabase scratch(newFormatFolder());
        execute(scratch.path(), (std::string("DROP TABLE \"") + table + "\"").c_str());
        CVorpex32App::ResetForTests();
        ASSERT_EQ(loadFrom(scratch.folder()), 0);
        EXPECT_EQ(enumerate("LORVEX-1"), Codes{-19}) << table;
        EXPECT_EQ(windowOf("LORVEX-1", 26), kNotFound) << table;
    }
}

TEST_F(Vorpex32Test, TheNewFormatListsAPanelsApplicationsByItsPanelId)
{
    ASSERT_EQ(loadNewFormat(), 0);
    EXPECT_EQ(enumerate("LORVEX-1"), (Codes{2, 26, 0, -19}));
    EXPECT_EQ(pnlGetNextEmbedAppForPanel("LORVEX-1"), 26) << "after the end, position 1 again";
    EXPECT_EQ(pnlGetFirstEmbedAppForPanel("LORVEX-1"), 2);
    EXPECT_EQ(pnlGetNextEmbedAppForPanel("LORVEX-1"), 26) << "a First starts afresh";

    EXPECT_EQ(windowOf("LORVEX-1", 26), (Codes{1, 800, 600, 5026}));
    EXPECT_EQ(windowOf("LORVEX-1", 0), (Codes{1, 1024, 768, 5000}));
    EXPECT_EQ(windowOf("LORVEX-1", 13), kNotFound);
    EXPECT_EQ(enumerate("LORVEX-8"), Codes{-19}) << "a panel without rows";

    // The ForPanel forms with the empty name read the current panel's rows but look
    // them up under the empty name; the properties take it as the current panel.
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(pnlGetFirstEmbedApp(), 2);
    EXPECT_EQ(pnlGetFirstEmbedAppForPanel(""), -19);
    EXPECT_EQ(pnlGetEmbeddedAppWidth(2), 640);
    EXPECT_EQ(propsOf(2, 199).text, "1;17");
}

TEST_F(Vorpex32Test, ApplicationPropertiesAreWrittenWhenShorterThanTheBuffer)
{
    ASSERT_EQ(loadNewFormat(), 0);
    EXPECT_EQ(propsOf(2, 199, "LORVEX-1").result, 0) << "nothing read yet";
    ASSERT_EQ(pnlIsValidEmbedAppForPanel("LORVEX-1", 2), 1);
    // `len` counts the terminating zero; a refused text leaves the buffer untouched.
    const struct
    {
        int app;
        int len;
        const char *text; // null: refused
    } cases[] = {
        {2, 4, nullptr}, {2, 5, "1;17"}, {26, 2, "4"},
        {0, 1, ""}, // an application without properties
        {0, 0, nullptr},
    };
    for (const auto &c : cases) {
        const TextResult props = propsOf(c.app, c.len, "LORVEX-1");
        EXPECT_EQ(props.result, c.text ? 1 : 0) << c.app << " in " << c.len;
        EXPECT_EQ(props.text, c.text ? c.text : std::string(size_t(c.len) + 7, '#')) << c.app << " in " << c.len;
    }
}

TEST_F(Vorpex32Test, ANewFormatPanelWithoutPropertiesStillListsItsApplications)
{
    // Asked first after a load, when no panel's properties are held yet.
    ASSERT_EQ(loadNewFormat(), 0);
    EXPECT_EQ(enumerate("LORVEX-3"), (Codes{3, -19}));
    EXPECT_EQ(windowOf("LORVEX-3", 3), (Codes{1, 500, 400, 0}));
    EXPECT_EQ(propsOf(3, 199, "LORVEX-3").result, 0);
}

} // namespace
