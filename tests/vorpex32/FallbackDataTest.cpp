// What the fallback file beside the program answers: the fonts of the current panel's
// family and the current panel's help topics.
#include "ScriptedMessageService.h"
#include "Vorpex32Fixture.h"

namespace {

using Names = std::vector<std::string>;

Names fontsOfCurrentPanel()
{
    return indexedTexts(pnlGetFirstFontName, pnlGetNextFontName);
}

// The help topics of the current panel, in the order of the exports.
std::vector<int> helpTopics()
{
    return {pnlGetProjectHelpID(),  pnlGetProjectPropHelpID(), pnlGetPagePropHelpID(), pnlGetPopupWinHelpID(),
            pnlGetSubpapePropHelpID(), pnlGetObjectsHelpID(),   pnlGetSystemHelpID(),   pnlGetHardButtonMgrPropHelpID()};
}

TEST_F(Vorpex32Test, TheFontListIsReadForTheCurrentPanelsFamily)
{
    ScratchProgramFolder program;
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    // Read from the column "WIMBEL"; an empty name and a No are not listed.
    EXPECT_EQ(fontsOfCurrentPanel(), (Names{"arial", "Courier", "Times"}));
    EXPECT_EQ(pnlIsFontInSystem("arial"), 1);
    EXPECT_EQ(pnlIsFontInSystem("Arial"), 0) << "names compare exactly";
    EXPECT_EQ(pnlIsFontInSystem("Symbol"), 0);
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetNextFontName(b, l, 3); }).result, 0) << "past the end";
    EXPECT_EQ(callText(pnlGetFirstFontName, 4).result, 0) << "does not fit";

    // The same family needs no read.
    program.takeAway();
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0);
    EXPECT_EQ(callText(pnlGetFirstFontName).text, "arial");
    program.putBack();

    ASSERT_EQ(pnlSetCurrentPanelType("DOVREK"), 0);
    EXPECT_EQ(fontsOfCurrentPanel(), (Names{"Courier", "Symbol"}));
    // Without a column of its own: the family of its project equivalent, LORVEX-3.
    ASSERT_EQ(pnlSetCurrentPanelType("MERIN-4"), 0);
    EXPECT_EQ(pnlIsFontInSystem("Times"), 1);
}

TEST_F(Vorpex32Test, AFamilyWithoutAFontColumnHasNoFontsUntilTheNextLoad)
{
    ScratchProgramFolder program;
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("BROWSER"), 0);
    EXPECT_EQ(fontsOfCurrentPanel(), Names{});
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(pnlIsFontInSystem("arial"), 0) << "the empty list is not read again";
    ASSERT_EQ(loadNewFormat(), 0);
    EXPECT_EQ(pnlIsFontInSystem("arial"), 1);
}

TEST_F(Vorpex32Test, HelpTopicsAreReadPerPanelAndKept)
{
    ScratchProgramFolder program;
    EXPECT_EQ(helpTopics(), std::vector<int>(8, 0)) << "no current panel";
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(helpTopics(), (std::vector<int>{-1, 4101, 4102, 4103, 4104, 4120, 4106, 4107}));
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0);
    EXPECT_EQ(helpTopics(), std::vector<int>(8, 0)) << "a panel without a row";
    program.takeAway();
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(pnlGetObjectsHelpID(), 4120) << "held, not read again";
    program.putBack();
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-8"), 0);
    EXPECT_EQ(helpTopics(), (std::vector<int>{8, 0, 0, 0, 0, 8120, 0, 0})) << "Null reads 0";
}

TEST_F(Vorpex32Test, AFallbackFileTheEngineCannotOpenIsReportedForHelpTopics)
{
    ScriptedMessageService messages;
    ScratchProgramFolder program;
    QFile broken(program.path());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write(QByteArray(4096, 'x'));
    broken.close();
    ASSERT_EQ(loadNewFormat(), 0);
    CVorpex32App::instance().SetMessageService(&messages);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(pnlGetObjectsHelpID(), 0);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(pnlIsFontInSystem("arial"), 0);
    EXPECT_EQ(messages.shown.size(), 1u) << "the font list reports nothing";
}

} // namespace
