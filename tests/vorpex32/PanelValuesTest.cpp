// The getter family: every value export against the sample's LORVEX-1, asked as the
// current panel and by name, and its answer for a panel without a record.
#include "Vorpex32Fixture.h"

namespace {

// Checks the exports that return one integer, using a table that pairs each export with its value
// for LORVEX-1 and its answer when no record is found. Where an export has both a current-panel
// form and a named form, both must agree. expectAll runs the whole table for one situation, and
// the tests set that situation up: no database, a loaded one, an unlisted name or a failed load.
// The last two tests leave the table aside, for null names and for Null or absent columns.
struct ValueCase
{
    const char *name;
    std::function<int()> current;         // empty when the export has no current form
    std::function<int(const char *)> named; // empty when it has no named form
    int lorvex1;                          // the sample's value for LORVEX-1
    int missing;                          // the answer without a record
};

// A row with {} for one form leaves that std::function empty. The missing answer is not always 0:
// a system bar and a key click are reported as 1 without a record, while LORVEX-1 answers 0. Rows
// where both numbers are equal, such as FixedFunction with 0 and 0, cannot show whether a record
// was read.
const std::vector<ValueCase> &valueCases()
{
    static const std::vector<ValueCase> cases = {
        {"AllowChangePageSize", pnlAllowChangePageSize, pnlAllowChangePageSizeForPanel, 1, 0},
        {"LogicEnabled", pnlLogicEnabled, pnlLogicEnabledforPanel, 1, 0},
        {"FixedFunction", pnlFixedFunctionPanel, pnlFixedFunction, 0, 0},
        {"IOType IP_IO", pnlGetIOType, pnlGetIOTypeForPanel, 5, 0},
        {"FeedbackType", pnlGetFeedbackType, pnlGetFeedbackTypeForPanel, 2, 0},
        {"BitsPerPixel", pnlGetBitsPerPixel, pnlGetBitsPerPixelForPanel, 16, 0},
        {"PanelCode", pnlGetPanelCode, pnlGetPanelCodeForPanel, 3, -5},
        {"MaxHardKeys", pnlGetMaxHardKeys, pnlGetMaxHardKeysForPanel, 12, 0},
        {"PopupWindows", pnlGetPopupWindows, pnlGetPopupWindowsForPanel, 8, 0},
        {"CompilerType", pnlGetCompilerType, pnlGetCompilerTypeForPanel, 3, 0},
        {"SystemBar No", pnlHasSystemBar, pnlHasSystemBarForPanel, 0, 1},
        {"16BitsGraphic", pnlIsSupport16BitsGraphic, pnlIsSupport16BitsGraphicForPanel, 1, 0},
        {"DynamicGraphic", pnlHasDynamicGraphic, pnlHasDynamicGraphicForPanel, 1, 0},
        {"PNGFormat", pnlIsSupportPNGFormat, pnlIsSupportPNGFormatForPanel, 1, 0},
        {"VideoSourceType", pnlGetVideoSourceType, pnlGetVideoSourceTypeForPanel, 2, -1},
        {"HardButtonJoin", pnlIsSupportHardButtonJoin, pnlIsSupportHardButtonJoinForPanel, 1, 0},
        {"PanelSizeType", pnlGetPanelSizeType, pnlGetPanelSizeTypeForPanel, 3, -1},
        {"PanelID", pnlGetPanelID, pnlGetPanelIDForPanel, 101, 0},
        {"HardKeysForPage", pnlGetHardKeysForPage, pnlGetHardKeysForPageForPanel, 6, 0},
        {"HoriScrolling", pnlIsSupportHoriScrolling, pnlIsSupportHoriScrollingForPanel, 1, 0},
        {"Widget", pnlIsSupportWidget, pnlIsSupportWidgetForPanel, 1, 0},
        {"MaxDisplayListSize 32-bit", pnlGetMaxDisplayListSize, {}, 4194304, 0},
        {"NumFirmwareFiles", pnlGetNumFirmwareFiles, {}, 3, 0},
        {"MaxAllowedNumFonts", pnlGetMaxAllowedNumFonts, {}, 200, 0},
        {"MaxDigitalJoin", pnlGetMaxDigitalJoin, {}, 4000, 0},
        {"MinDigitalJoin", pnlGetMinDigitalJoin, {}, 1, 0},
        {"MaxAnalogJoin", pnlGetMaxAnalogJoin, {}, 1000, 0},
        {"MinAnalogJoin", pnlGetMinAnalogJoin, {}, 1, 0},
        {"MaxSerialJoin", pnlGetMaxSerialJoin, {}, 500, 0},
        {"MinSerialJoin", pnlGetMinSerialJoin, {}, 1, 0},
        {"VideoEnabled", pnlVideoEnabled, {}, 1, 0},
        {"VideoObjHasSourceSelect No", pnlVideoObjHasSourceSelect, {}, 0, 0},
        {"RGBEnabled lower-case yes", pnlRGBEnabled, {}, 0, 0},
        {"SoundOnly", pnlIsSoundOnlyPanel, {}, 0, 0},
        {"KeyClick No", pnlHasKeyClick, {}, 0, 1},
        {"Alignment Byte", {}, pnlGetAlignmentForPanel, 1, 0},
        {"Annotation", {}, pnlIsSupportAnnotation, 1, 0},
        {"LocalLogic", {}, pnlIsSupportLocalLogic, 1, 0},
        {"ZOrder", {}, pnlIsSupportZOrder, 1, 0},
        {"PreRender", {}, pnlIsNeedPreRender, 1, 0},
        {"EffectType", {}, pnlGetEffectType, 2, 0},
        {"FontScaleLevel", {}, pnlGetFontScaleLevel, 3, 0},
        {"JepDvcCode", {}, pnlGetJepDvcCode, 12, -16},
        {"RequiresAuxDvc", {}, pnlGetRequiresAuxDvc, 1, -15},
        {"JepSymbolCode sign-extended", {}, pnlGetJepSymbolCode, -2, -17},
        {"PadArea Yes then Num 0", {}, pnlHasPadArea, 0, -15},
        {"DisplayType True_Color", pnlGetCurrentDisplayType, pnlGetDisplayType, 10, -3},
    };
    return cases;
}

// The panel name reaches the named forms alone. The current forms depend on what the test chose
// beforehand, so with withRecord set, both must point at LORVEX-1, whose values the table holds.
void expectAll(const char *situation, const char *panel, bool withRecord)
{
    for (const ValueCase &c : valueCases()) {
        const int expected = withRecord ? c.lorvex1 : c.missing;
        // Calling an empty std::function throws std::bad_function_call, so both forms are tested
        // before use.
        if (c.current) {
            EXPECT_EQ(c.current(), expected) << situation << ": current " << c.name;
        }
        if (c.named) {
            EXPECT_EQ(c.named(panel), expected) << situation << ": " << panel << " " << c.name;
        }
    }
}

TEST_F(Vorpex32Test, ValueGettersAnswerTheirMissingValueWithoutADatabase)
{
    // Neither a load nor a choice of panel has happened, so both forms have to fall back on the
    // missing answer.
    expectAll("no database", "LORVEX-1", false);
}

TEST_F(Vorpex32Test, ValueGettersReadTheRecordOfTheCurrentAndOfANamedPanel)
{
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    expectAll("loaded", "LORVEX-1", true);
}

TEST_F(Vorpex32Test, ValueGettersFindNoRecordForAnUnlistedOrUnknownPanel)
{
    // No current panel either.
    ASSERT_EQ(loadNewFormat(), 0);
    // The three names fail for different reasons: a row that is not listed, a wrong case, and no
    // row at all. The answer is the same for all three.
    for (const char *panel : {"LORVEX-5", "lorvex-1", "NO-SUCH-PANEL"})
        expectAll("not listed", panel, false);
}

TEST_F(Vorpex32Test, ValueGettersFindNoRecordWhileTheLastLoadFailed)
{
    // The folders are temporary and belong to this object, so it must outlive the loop that opens
    // them.
    const FailingDatabaseFolders failing;
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    for (const FailingDatabaseFolders::Folder &failure : failing.all()) {
        // The export returns the load state, here 1, 2 and 5 in turn. LORVEX-1 stays the chosen
        // panel throughout, so the missing answers below come from the failed load and not from a
        // lost choice.
        ASSERT_EQ(pnlOpenNewDatabase(failure.path.toUtf8().constData()), failure.state);
        expectAll("failed load", "LORVEX-1", false);
    }
    // The panel is not chosen again after this load, yet the current forms answer for LORVEX-1.
    // The choice therefore survives failed loads and a new database.
    ASSERT_EQ(pnlOpenNewDatabase(newFormatFolder().toUtf8().constData()), 0);
    expectAll("loaded again", "LORVEX-1", true);
}

TEST_F(Vorpex32Test, ANullNameAsksAboutTheCurrentPanelExceptWhereItHasACode)
{
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    // For exports without a code of their own for this, null and the empty name both mean the
    // current panel, so LORVEX-1 answers with 101 and 5.
    EXPECT_EQ(pnlGetPanelIDForPanel(nullptr), 101);
    EXPECT_EQ(pnlGetIOTypeForPanel(""), 5);
    // These exports return their missing code for a null name even though a current panel is set.
    // The display type does the same for an empty name.
    EXPECT_EQ(pnlGetJepDvcCode(nullptr), -16);
    EXPECT_EQ(pnlGetRequiresAuxDvc(nullptr), -15);
    EXPECT_EQ(pnlGetJepSymbolCode(nullptr), -17);
    EXPECT_EQ(pnlGetDisplayType(nullptr), -3);
    EXPECT_EQ(pnlGetDisplayType(""), -3);
}

TEST_F(Vorpex32Test, ANullValueReadsAsZeroAndAMissingColumnKeepsItsDefault)
{
    // Dropping columns changes the file, hence the copy. It has to happen before the load, so that
    // the record is read from the changed table.
    ScratchDatabase scratch(newFormatFolder());
    // Without its columns, a record keeps the defaults: 123 fonts, 8 bits per pixel,
    // video source type -1.
    execute(scratch.path(), "ALTER TABLE \"Panel Definitions\" DROP COLUMN \"maxAllowedNumFonts\";"
                            "ALTER TABLE \"Panel Definitions\" DROP COLUMN \"BitsPerPixel\";"
                            "ALTER TABLE \"Panel Definitions\" DROP COLUMN \"Video Source Type\";");
    ASSERT_EQ(loadFrom(scratch.folder()), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0);
    // The default of a held record is not the answer without a record: 123 fonts here against 0
    // there, and 8 bits per pixel against 0.
    EXPECT_EQ(pnlGetMaxAllowedNumFonts(), 123);
    EXPECT_EQ(pnlGetBitsPerPixel(), 8);
    EXPECT_EQ(pnlGetVideoSourceType(), -1);
    // Present but Null: 0.
    EXPECT_EQ(pnlGetMaxDigitalJoin(), 0);
    // A Null gives 0 where a panel without a record gives -1, so the two cases stay
    // distinguishable for this export.
    EXPECT_EQ(pnlGetPanelSizeType(), 0);
}

} // namespace
