// What a panel offers at its video output (resolutions, rates, page sizes) and inputs
// (mother and daughter card inputs), in both formats.
#include "Vorpex32Fixture.h"

namespace {

std::string firstResolution(const char *panel)
{
    // Only the text is returned, so a test that expects a refusal calls the export directly.
    return callText([panel](char *b, int l) { return pnlGetFirstResolution(b, l, panel); }).text;
}

TextResult nextResolution(int len = 199)
{
    // Next goes on in the list that the last First read, so the panel name is left empty here.
    return callText([](char *b, int l) { return pnlGetNextResolution(b, l, ""); }, len);
}

// A card export without a capacity, into a buffer that holds any sample card name.
TextResult card(const std::function<int(char *)> &getter)
{
    // The length from callText is dropped because these exports take none. They cannot refuse a
    // buffer that is too small, so the caller has to provide enough room.
    return callText([&getter](char *b, int) { return getter(b); });
}

// The new format must stay last: the resolution test goes on after its loop with whatever the
// final pass loaded.
const struct Format
{
    QString (*folder)();
    const char *equivalentsFirstCard; // MERIN-4's equivalent: LORVEX-3 (new), LORVEX-1 (old)
} kFormats[] = {{oldFormatFolder, "Composite 1"}, {newFormatFolder, "Composite 2"}};

TEST_F(Vorpex32Test, ResolutionsAreThoseAPanelsColumnOffers)
{
    for (const Format &format : kFormats) {
        CVorpex32App::ResetForTests();
        ASSERT_EQ(loadFrom(format.folder()), 0);
        ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
        // A panel is current, but without a First there is no list to step through.
        EXPECT_EQ(nextResolution().result, 0) << "Next reads nothing";
        EXPECT_EQ(firstResolution(""), "800x600");
        EXPECT_EQ(nextResolution().text, "1920x1080");
        EXPECT_EQ(nextResolution().result, 0);
        EXPECT_EQ(nextResolution().text, "1920x1080") << "after the end, position 1";
        EXPECT_EQ(firstResolution(""), "800x600");
        // "1920x1080" has nine characters and passes with 9, so this length does not count the
        // terminating zero. Unlike the join names, a refusal here keeps the position, and the call
        // can be repeated with more room.
        EXPECT_EQ(nextResolution(8).result, 0) << "does not fit";
        EXPECT_EQ(nextResolution(9).text, "1920x1080") << "the position stayed";

        EXPECT_EQ(callText([](char *b, int l) { return pnlGetRefreshRate("800x600", b, l); }).text, "60;75");
        // The page size is a value of its own and may differ from the resolution, here 1088 lines
        // for 1080.
        EXPECT_EQ(card([](char *b) { return pnlGetRealPageSize("1920x1080", b); }).text, "1920x1088");
        // Another panel's list by name; the rates always of the current panel.
        EXPECT_EQ(firstResolution("LORVEX-3"), "640x480");
        // LORVEX-3's list was just read, but LORVEX-1 is still current and does not offer this
        // resolution.
        EXPECT_EQ(callText([](char *b, int l) { return pnlGetRefreshRate("640x480", b, l); }).result, 0);
        // No project equivalent steps in for resolutions, although it does for the video inputs of
        // the same panel.
        EXPECT_EQ(callText([](char *b, int l) { return pnlGetFirstResolution(b, l, "MERIN-4"); }).result, 0)
            << "a panel without a column";
    }
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0) << "the new format's panel";
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetRefreshRate("640x480", b, l); }).text, "60")
        << "the first of two rows";
    // Resolutions compare exactly, so a capital X finds nothing.
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetRefreshRate("640X480", b, l); }).result, 0);
    EXPECT_EQ(card([](char *b) { return pnlGetRealPageSize("640x480", b); }).text, "640x480");
}

TEST_F(Vorpex32Test, VideoInputsAreTheCardsAPanelsColumnOffers)
{
    // Without a load the count is 0 and no error is raised.
    EXPECT_EQ(pnlGetVideoSources(), 0);
    for (const Format &format : kFormats) {
        CVorpex32App::ResetForTests();
        ASSERT_EQ(loadFrom(format.folder()), 0);
        ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
        EXPECT_EQ(card(pnlGetFirstMotherVideoInput).text, "Composite 1");
        EXPECT_EQ(card(pnlGetNextMotherVideoInput).text, "RGB 1");
        EXPECT_EQ(card(pnlGetNextMotherVideoInput).text, "RGB 2");
        EXPECT_EQ(card(pnlGetNextMotherVideoInput).result, 0);
        EXPECT_EQ(card(pnlGetNextMotherVideoInput).text, "RGB 1") << "after the end, position 1";
        // A First starts afresh after an abandoned run.
        EXPECT_EQ(card(pnlGetFirstMotherVideoInput).text, "Composite 1");
        EXPECT_EQ(card(pnlGetNextMotherVideoInput).text, "RGB 1");
        // Mother and daughter cards have separate lists, so the mother run begun above does not
        // disturb this one.
        EXPECT_EQ(card(pnlGetFirstDaughterVideoInput).text, "S-Video 1");
        EXPECT_EQ(card(pnlGetNextDaughterVideoInput).text, "Component 1");

        EXPECT_EQ(card([](char *b) { return pnlGetMotherInputName(3, b); }).text, "RGB 1");
        EXPECT_EQ(card([](char *b) { return pnlGetDaughterInputName(4, b); }).text, "Component 2");
        // Numbers run over the whole card table: input 2 exists, but this panel's column does not
        // offer it, so it has no name here.
        EXPECT_EQ(card([](char *b) { return pnlGetMotherInputName(2, b); }).result, 0) << "not offered";
        EXPECT_EQ(pnlGetMotherInputValue("RGB 2"), 4);
        EXPECT_EQ(pnlGetDaughterInputValue("S-Video 1"), 1);
        // A card that is not offered gives -1, where an unknown join name gives 0.
        EXPECT_EQ(pnlGetMotherInputValue("Composite 2"), -1);

        ASSERT_EQ(pnlSetCurrentPanelType("MERIN-4"), 0);
        EXPECT_EQ(card(pnlGetFirstMotherVideoInput).text, format.equivalentsFirstCard) << "its equivalent's cards";
    }
    ASSERT_EQ(loadNewFormat(), 0);
    // The loop ended with MERIN-4 as the current panel, so LORVEX-1 has to be chosen again before
    // its sources are counted.
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    EXPECT_EQ(pnlGetVideoSources(), 4);
}

} // namespace
