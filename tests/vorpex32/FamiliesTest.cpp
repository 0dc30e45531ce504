// The code tables, the panel family rules and the home versions.
#include "Vorpex32Fixture.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoRecordset.h"

namespace {

// Each text goes through all three parsers, so a row also shows that a name known to one table
// gives 0 in the other two.
TEST(CodeTables, NamesGiveTheirCodesExactly)
{
    // An unknown name gives 0, and so does "COMPILER_UNKNOWN", so a caller cannot tell the two
    // apart. Case counts: "True_Color" gives 10, "true_color" 0. Names may share a code, as the
    // three with type code 10 do.
    const struct
    {
        const char *text;
        int typeCode, yesByte, objectType;
    } cases[] = {
        {"True_Color", 10, 0, 0},
        {"Video_True_Color", 10, 0, 0},
        {"true_color", 0, 0, 0},
        {"PENDREL_Two_Color_Black", 14, 0, 0},
        {"IP_IO", 5, 0, 0},
        {"Real_Feedback", 2, 0, 0},
        {"PANEL_ONDAL", 10, 0, 0},
        {"COMPILER_PENDREL", 12, 0, 0},
        {"COMPILER_UNKNOWN", 0, 0, 0},
        {"Yes", 0, 1, 0},
        {"yes", 0, 0, 0},
        {"Byte", 0, 1, 0},
        {"Bit", 0, 0, 0},
        {"Scroll List", 0, 0, 36},
        {"ScriptObj", 0, 0, 35},
        {"WebAnchor", 0, 0, 96},
        {"", 0, 0, 0},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CVorpex32App::ParseTypeCode(text), c.typeCode) << c.text;
        EXPECT_EQ(CVorpex32App::ParseYesByte(text), c.yesByte) << c.text;
        EXPECT_EQ(CVorpex32App::ParseObjectType(text), c.objectType) << c.text;
    }
}

TEST(PanelFamilies, ModelNamesSelectTheirFamily)
{
    // Class 0 leads to the family panel LORVEX-10 and class 1 to LORVEX-9. Class -1 means neither,
    // yet a family panel may still exist: "DOVREK-1" has DOVREK. The column is chosen separately:
    // "LORVEX-2 Mk II" is in class 1 like "LORVEX-7" but keeps its own name, where the latter
    // reads "WIMBEL".
    const struct
    {
        const char *name;
        int lorvexClass;
        const char *familyPanel;
        const char *familyColumn;
    } cases[] = {
        {"LORVEX-1", 0, "LORVEX-10", "WIMBEL"},
        {"LORVEX-8", 0, "LORVEX-10", "WIMBEL"},
        {"LORVEX-7", 1, "LORVEX-9", "WIMBEL"},
        {"LORVEX-2 Mk II", 1, "LORVEX-9", "LORVEX-2 Mk II"},
        {"LORVEX-10", -1, "", "LORVEX-10"},
        {"LORVEX-11", -1, "", "LORVEX-11"},
        {"DOVREK-1", -1, "DOVREK", "DOVREK"},
        {"LORVEX-5", -1, "", "LORVEX-5"},
        {"", -1, "", ""},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(CVorpex32App::ClassifyLorvexModel(name), c.lorvexClass) << c.name;
        EXPECT_EQ(CVorpex32App::GetFamilyPanelName(name).toStdString(), c.familyPanel) << c.name;
        EXPECT_EQ(CVorpex32App::GetFamilyColumnName(name).toStdString(), c.familyColumn) << c.name;
    }
}

TEST(PanelFamilies, TheFirstColumnNamingThePanelOrItsFamilyDecides)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("joins.mdb"));
    // The order of the columns is what the first two tables differ in. No table gets a row, so the
    // answers can come from the field names alone.
    execute(path, "CREATE TABLE \"WimbelFirst\" (\"Join\" INTEGER, \"WIMBEL(Public)\" TEXT, \"LORVEX-2(Public)\" TEXT);"
                  "CREATE TABLE \"Own\" (\"Join\" INTEGER, \"LORVEX-2(Public)\" TEXT, \"WIMBEL(Public)\" TEXT);"
                  "CREATE TABLE \"Containing\" (\"Join\" INTEGER, \"LORVEX-8(Public) Old\" TEXT);");
    CDaoDatabase database;
    database.Open(path, false, true);
    const auto columnFor = [&](DaoName table, const char *panel) {
        CDaoRecordset recordset(&database);
        recordset.Open(CDaoRecordset::dbOpenSnapshot, table);
        return CVorpex32App::GetReservedJoinColumn(recordset, QString::fromUtf8(panel)).toStdString();
    };
    // Both columns suit LORVEX-2, so the leftmost wins, and the answer comes without its
    // "(Public)" ending.
    EXPECT_EQ(columnFor("WimbelFirst", "LORVEX-2"), "WIMBEL");
    EXPECT_EQ(columnFor("Own", "LORVEX-2"), "LORVEX-2");
    EXPECT_EQ(columnFor("Containing", "LORVEX-8"), "LORVEX-10") << "passed over: the family panel";
    // No column names DOVREK-1 or its family, so the answer is the family panel's name although
    // the table has no such column.
    EXPECT_EQ(columnFor("Containing", "DOVREK-1"), "DOVREK");
}

TEST_F(Vorpex32Test, TheJoinNameColumnFollowsTheCurrentPanel)
{
    CVorpex32App &app = CVorpex32App::instance();
    // Without a current panel the column name is empty, the same answer that BROWSER gives below.
    EXPECT_EQ(app.GetJoinNameColumn(), QString());
    ASSERT_EQ(loadNewFormat(), 0);
    const struct
    {
        const char *panel;
        const char *column;
    } cases[] = {{"LORVEX-1", "WIMBEL Join Name"}, {"DOVREK-1", "DOVREK Join Name"}, {"BROWSER", ""}};
    for (const auto &c : cases) {
        ASSERT_EQ(pnlSetCurrentPanelType(c.panel), 0);
        EXPECT_EQ(app.GetJoinNameColumn().toStdString(), c.column) << c.panel;
    }
}

TEST_F(Vorpex32Test, HomeVersionsAreKnownByTheirSuffix)
{
    EXPECT_EQ(pnlIsHomeVersion(), -1);
    // "-CH" gives 0, "-HULVAN" gives 1 and anything else -1. The hyphen and the case belong to the
    // suffix: "CH" and "KORVEL-ch" give -1, while the bare "-CH" is enough.
    const struct
    {
        const char *name;
        int home;
    } cases[] = {{"KORVEL-CH", 0}, {"-CH", 0}, {"CH", -1}, {"KORVEL-HULVAN", 1}, {"KORVEL-ch", -1}, {"", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(pnlPanelIsHomeVersion(c.name), c.home) << c.name;
    // A null name is accepted and answers like an unknown one.
    EXPECT_EQ(pnlPanelIsHomeVersion(nullptr), -1);
    ASSERT_EQ(loadNewFormat(), 0);
    // The question without a name follows the current panel, so its answer moves from -1 to 1 once
    // this panel is chosen.
    ASSERT_EQ(pnlSetCurrentPanelType("KORVEL-HULVAN"), 0);
    EXPECT_EQ(pnlIsHomeVersion(), 1);
}

// No fixture and no load come first: these answers hold without a database and do not depend on
// the arguments given here, null included.
TEST(FixedAnswers, KeptExportsAnswerTheirConstants)
{
    EXPECT_EQ(pnlGetFirstFont("x"), 0);
    EXPECT_EQ(pnlGetNextFont(nullptr), 0);
    EXPECT_EQ(pnlAllowSetDataBits("x"), 0);
    EXPECT_EQ(pnlAllowSetStopBits("x"), 0);
    EXPECT_EQ(pnlAllowSetHandshake("x"), 0);
    EXPECT_EQ(pnlAllowSetParity("x"), 0);
    EXPECT_EQ(pnlClipText(), 0);
    EXPECT_EQ(pnlGetNumBuiltInFonts(), 0);
    EXPECT_EQ(pnlGetNumFeatureButtons(), 0);
    EXPECT_EQ(pnlHasPageTitle(), 0);
    EXPECT_EQ(pnlCreateReservedJoinList(), 1);
    EXPECT_EQ(pnlCreateVideoRgbList(), 1);
    EXPECT_EQ(pnlAllowSetBaud(9600, 0), 1);
    EXPECT_EQ(pnlAllowSetPort(1, 0), 1);
}

} // namespace
